// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/leitner.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vardelume {

// The learner's record as the progress file holds it: the decks, and the top-level fields of a newer
// trainer that this one does not know, written back as they were found.
struct ProgressRecord
{
    QMap<QString, LeitnerDeck> decks;
    QJsonObject others;
};

// What reading a progress file found. A damaged file still gives the decks that could be read.
struct ProgressRead
{
    enum Kind { Read, Damaged, Newer } kind = Damaged;
    ProgressRecord record;
    // The days that did not read and were left out of a record read otherwise whole, each as "deck: card",
    // "deck" (its days all) or "days" (the field); their cards stand undated, due at once.
    QStringList daysDropped;
};

namespace progress_format {

// A file of a newer major version is not read. Within a major version, a newer minor version adds fields
// only where an older trainer keeps them unread (top-level fields), so either trainer reads the other's.
constexpr int Version = 1;
// 1: the days each card was seen and comes due, in "days" beside the decks.
constexpr int MinorVersion = 1;
// No file larger is read; what the store writes stays far below it.
constexpr qint64 LargestFile = 64 * 1024 * 1024;
// Cards of a deck that the trainer no longer asks (a changed list of lights, a garbled name) are kept up to
// this many, the most recently answered.
constexpr int UnknownCardsKept = 1000;

ProgressRead read(const QByteArray &bytes);
// Compact JSON: the file stays a small multiple of what it holds.
QByteArray write(const ProgressRecord &record);

// Drops the unknown cards of a deck beyond UnknownCardsKept; `known` are the deck's own cards.
void dropStaleCards(LeitnerDeck &deck, const QSet<QString> &known);

} // namespace progress_format

} // namespace vardelume

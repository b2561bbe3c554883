// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/leitner.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace vardelume {

// The learner's quiz progress, kept across runs in one versioned JSON file. Answers are journalled in
// memory and replayed onto whatever the file holds at save time, under a lock file, so two trainers open at
// once never lose each other's answers. A file that cannot be read as progress is kept aside, never
// overwritten.
class ProgressStore
{
public:
    static constexpr int Version = 1;

    // What the learner is told once about the file found at start.
    struct Notice
    {
        enum Kind { Damaged, Newer, NotKeptAside } kind;
        QString keptAs; // where the old file now lies; empty for NotKeptAside
    };

    explicit ProgressStore(QString filePath);
    // The progress file in the user's data folder.
    static QString defaultPath();
    QString filePath() const { return path_; }

    // Reads the file; a missing file is a fresh record.
    void load();
    // Writes the journal onto the file as it is now; false when the lock or the write failed (the journal
    // is kept for the next try).
    bool save();

    const LeitnerDeck &deck(const QString &name) const;
    void answer(const QString &deck, const QString &card, bool right);
    void resetDeck(const QString &deck);
    bool hasUnsavedAnswers() const { return !journal_.isEmpty(); }

    // The notice of the last load or save, once.
    std::optional<Notice> takeNotice();

private:
    struct Entry
    {
        QString deck;
        QString card; // empty: the deck was reset
        bool right = false;
    };
    enum class ReadResult { Missing, Read, KeptAside, Refused };

    ReadResult readFile(QMap<QString, LeitnerDeck> &decks, bool mayKeepAside);
    bool keepAside(Notice::Kind kind);
    static void apply(QMap<QString, LeitnerDeck> &decks, const Entry &entry);

    QString path_;
    QMap<QString, LeitnerDeck> decks_;
    QList<Entry> journal_;
    std::optional<Notice> notice_;
    bool readOnly_ = false;
};

} // namespace vardelume

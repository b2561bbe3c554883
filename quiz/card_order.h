// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "quiz/decks.h"
#include "quiz/leitner.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <utility>

class QRandomGenerator;

namespace vardelume {

// A plain fixed light: steady in one colour, however many lamps stand together ("F.R", "2 F.G (vert)").
// Lists hold many of them and they teach little after the first, so they are asked sparingly.
bool plainLight(const chart::ChartEntry &light);

// The order in which one run asks the cards of one deck: the cards that came due on an earlier day first,
// the longest due first; then missed cards come back as LeitnerDeck says, in or out of the round; then
// the cards never answered; then the rest of the round by box. Every card comes once before any comes
// again (a round); at most one question in PlainEvery is a plain fixed light, while the deck has others
// to ask.
class CardOrder
{
public:
    static constexpr int PlainEvery = 10;

    // The next card of `deck`, and whether it is a missed card coming back.
    std::pair<QString, bool> next(const Deck &deck, const LeitnerDeck &boxes, const LeitnerDeck::Run &run,
                                  QDate today, QRandomGenerator &random);
    // Tells the order which card was asked, and its light.
    void asked(const QString &card, const chart::ChartEntry &light);

private:
    bool plain(const Deck &deck, const QString &card);
    // A draw by box among `pool`, passing over plain cards while they are held back; empty when none is left.
    QString draw(const Deck &deck, const LeitnerDeck &boxes, QStringList pool, QRandomGenerator &random);

    QSet<QString> drawn_;       // the cards of this round asked so far
    QHash<QString, bool> plain_; // which cards are plain, learnt as they are met
    int sincePlain_ = PlainEvery; // questions asked since the last plain one
};

} // namespace vardelume

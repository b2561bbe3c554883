// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QRandomGenerator;

namespace vardelume {

// Where one card of a deck stands: its box and when it was last answered, wrong or right.
struct CardRecord
{
    int box = 1;             // 1 (asked most often) to 5 (asked least often)
    qint64 lastAnswered = 0; // answer count of the deck when it was last answered; 0 never
    bool lastWrong = false;
};

// One deck's Leitner boxes and the record of its recent answers.
class LeitnerDeck
{
public:
    static constexpr int Boxes = 5;
    static constexpr int HistoryLength = 50;

    // A right answer moves the card up one box; a wrong one sends it back to the first.
    void answer(const QString &card, bool right);
    void reset();

    CardRecord card(const QString &card) const { return cards_.value(card); }
    const QHash<QString, CardRecord> &cards() const { return cards_; }
    // The last answers, oldest first, at most HistoryLength.
    const QList<bool> &history() const { return history_; }
    qint64 answers() const { return answers_; }
    // The share right over the recent answers, or nothing before the first answer.
    std::optional<double> shareRight() const;

    // What one run of the quiz has asked so far from this deck, oldest first.
    struct Run
    {
        QStringList asked;
        bool lastWasReturn = false; // the last question brought back a missed card
    };
    // A card missed comes back once this many other questions have been asked since.
    static constexpr int ReturnGap = 2;

    // The next card to ask among `candidates`, and whether it is a missed card coming back. Missed cards
    // come back first, the most recently missed first: those missed before this run at once, those missed
    // in it after ReturnGap other questions, and never two returns in a row, so that new cards still
    // come. Otherwise a draw weighted towards the lower boxes, never the card just asked when another is
    // there.
    std::pair<QString, bool> next(const QStringList &candidates, const Run &run, QRandomGenerator &random) const;
    // The parts of next(): the missed card that comes back now among `candidates`, if any (never right
    // after another return); and a draw among `candidates` weighted towards the lower boxes.
    std::optional<QString> missedToAsk(const QStringList &candidates, const Run &run) const;
    QString drawByBox(const QStringList &candidates, QRandomGenerator &random) const;

    // Restores a deck from its saved form; the store validates the values before.
    void restore(QHash<QString, CardRecord> cards, QList<bool> history, qint64 answers);

private:
    QHash<QString, CardRecord> cards_;
    QList<bool> history_;
    qint64 answers_ = 0;
};

} // namespace vardelume

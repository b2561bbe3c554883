// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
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
    // The day it was last answered and the day it comes due; both unknown for a card answered before
    // days were kept, which is due at once.
    QDate seen;
    QDate due;

    bool answered() const { return lastAnswered > 0; }
    bool dueOn(QDate today) const { return answered() && (!due.isValid() || due <= today); }
};

// The days a card waits in each box after it was answered. The project's own choice: each box waits
// about twice as long as the one below, from the same day (a miss is asked again today) to two weeks.
constexpr int DaysOfBox[] = {0, 1, 3, 7, 14};
int daysOfBox(int box);

// One deck's Leitner boxes and the record of its recent answers.
class LeitnerDeck
{
public:
    static constexpr int Boxes = 5;
    static constexpr int HistoryLength = 50;
    // The answers a deck counts, on reading and writing alike: a count at the bound stays there, so no
    // record written is one that a later read refuses.
    static constexpr qint64 MostAnswers = qint64(1) << 50;

    // A right answer moves the card up one box; a wrong one sends it back to the first. The card is seen
    // on `day` and comes due the days of its new box later; an answer without a day leaves it undated.
    void answer(const QString &card, bool right, QDate day = QDate());
    void reset();

    CardRecord card(const QString &card) const { return cards_.value(card); }
    const QHash<QString, CardRecord> &cards() const { return cards_; }
    // The last answers, oldest first, at most HistoryLength.
    const QList<bool> &history() const { return history_; }
    qint64 answers() const { return answers_; }
    // The share right over the recent answers, or nothing before the first answer.
    std::optional<double> shareRight() const;

    // Where the cards of a deck stand on one day. New, learning and known share the cards out; due
    // counts the answered cards that wait for today, of either of the last two.
    struct Counts
    {
        int dueToday = 0;
        int fresh = 0;    // never answered
        int learning = 0; // answered, below the top box
        int known = 0;    // in the top box
        friend bool operator==(const Counts &, const Counts &) = default;
    };
    Counts counts(const QStringList &cards, QDate today) const;
    // The cards among `candidates` answered before today and due by today, or answered on no known day:
    // the longest due first, then the lower box, then as `candidates` are ordered.
    QStringList dueBefore(const QStringList &candidates, QDate today) const;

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

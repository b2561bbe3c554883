// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

    // The next card to ask among `candidates`: the missed ones first, the most recently missed first; then
    // a draw weighted towards the lower boxes, never the card just asked when another is there.
    QString next(const QStringList &candidates, const QString &justAsked, QRandomGenerator &random) const;

    // Restores a deck from its saved form; the store validates the values before.
    void restore(QHash<QString, CardRecord> cards, QList<bool> history, qint64 answers);

private:
    QHash<QString, CardRecord> cards_;
    QList<bool> history_;
    qint64 answers_ = 0;
};

} // namespace vardelume

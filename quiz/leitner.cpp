// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/leitner.h"

#include <QRandomGenerator>

#include <algorithm>

namespace vardelume {

namespace {

// Each box down is asked twice as often as the one above it.
int weightOfBox(int box)
{
    return 1 << (LeitnerDeck::Boxes - std::clamp(box, 1, LeitnerDeck::Boxes));
}

} // namespace

void LeitnerDeck::answer(const QString &card, bool right)
{
    CardRecord &record = cards_[card];
    record.box = right ? std::min(record.box + 1, Boxes) : 1;
    record.lastAnswered = ++answers_;
    record.lastWrong = !right;
    history_.append(right);
    if (history_.size() > HistoryLength)
        history_.remove(0, history_.size() - HistoryLength);
}

void LeitnerDeck::reset()
{
    cards_.clear();
    history_.clear();
    answers_ = 0;
}

std::optional<double> LeitnerDeck::shareRight() const
{
    if (history_.isEmpty())
        return std::nullopt;
    return double(std::count(history_.begin(), history_.end(), true)) / double(history_.size());
}

QString LeitnerDeck::next(const QStringList &candidates, const QString &justAsked, QRandomGenerator &random) const
{
    QStringList pool = candidates;
    if (pool.size() > 1)
        pool.removeAll(justAsked);
    if (pool.isEmpty())
        return {};

    const QString *missed = nullptr;
    qint64 missedWhen = 0;
    for (const QString &card : pool) {
        const auto it = cards_.constFind(card);
        if (it != cards_.cend() && it->lastWrong && it->lastAnswered > missedWhen) {
            missed = &card;
            missedWhen = it->lastAnswered;
        }
    }
    if (missed)
        return *missed;

    qint64 total = 0;
    for (const QString &card : pool)
        total += weightOfBox(cards_.value(card).box);
    qint64 draw = qint64(random.bounded(quint64(total)));
    for (const QString &card : pool) {
        draw -= weightOfBox(cards_.value(card).box);
        if (draw < 0)
            return card;
    }
    return pool.last();
}

void LeitnerDeck::restore(QHash<QString, CardRecord> cards, QList<bool> history, qint64 answers)
{
    cards_ = std::move(cards);
    history_ = std::move(history);
    if (history_.size() > HistoryLength)
        history_.remove(0, history_.size() - HistoryLength);
    answers_ = answers;
}

} // namespace vardelume

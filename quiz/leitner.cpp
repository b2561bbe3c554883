// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/leitner.h"

#include <QRandomGenerator>

#include <algorithm>
#include <tuple>

namespace vardelume {

namespace {

// Each box down is asked twice as often as the one above it.
int weightOfBox(int box)
{
    return 1 << (LeitnerDeck::Boxes - std::clamp(box, 1, LeitnerDeck::Boxes));
}

} // namespace

int daysOfBox(int box)
{
    return DaysOfBox[std::clamp(box, 1, LeitnerDeck::Boxes) - 1];
}

void LeitnerDeck::answer(const QString &card, bool right, QDate day)
{
    CardRecord &record = cards_[card];
    record.box = right ? std::min(record.box + 1, Boxes) : 1;
    answers_ = std::min(answers_ + 1, MostAnswers);
    record.lastAnswered = answers_;
    record.lastWrong = !right;
    record.seen = day;
    record.due = day.isValid() ? day.addDays(daysOfBox(record.box)) : QDate();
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

LeitnerDeck::Counts LeitnerDeck::counts(const QStringList &cards, QDate today) const
{
    Counts counts;
    for (const QString &card : cards) {
        const CardRecord record = cards_.value(card);
        if (!record.answered())
            ++counts.fresh;
        else if (record.box == Boxes)
            ++counts.known;
        else
            ++counts.learning;
        counts.dueToday += record.dueOn(today) ? 1 : 0;
    }
    return counts;
}

QStringList LeitnerDeck::dueBefore(const QStringList &candidates, QDate today) const
{
    QList<std::pair<CardRecord, QString>> due;
    for (const QString &card : candidates) {
        const CardRecord record = cards_.value(card);
        // A card seen today is today's: a miss comes back after its gap, as next() says.
        if (record.dueOn(today) && !(record.seen.isValid() && record.seen >= today))
            due.append({record, card});
    }
    // An undated card sorts first, as the longest due.
    const auto key = [](const CardRecord &r) { return std::tuple(r.due.isValid(), r.due.toJulianDay(), r.box); };
    std::stable_sort(due.begin(), due.end(), [&key](const auto &a, const auto &b) { return key(a.first) < key(b.first); });
    QStringList cards;
    for (const auto &entry : std::as_const(due))
        cards << entry.second;
    return cards;
}

std::pair<QString, bool> LeitnerDeck::next(const QStringList &candidates, const Run &run, QRandomGenerator &random) const
{
    QStringList pool = candidates;
    if (pool.size() > 1 && !run.asked.isEmpty())
        pool.removeAll(run.asked.last());
    if (pool.isEmpty())
        return {};
    if (const auto missed = missedToAsk(pool, run))
        return {*missed, true};
    return {drawByBox(pool, random), false};
}

std::optional<QString> LeitnerDeck::missedToAsk(const QStringList &candidates, const Run &run) const
{
    if (run.lastWasReturn)
        return std::nullopt;
    // A card missed in this run waits until ReturnGap other questions have been asked after it.
    const auto waiting = [&run](const QString &card) {
        const qsizetype at = run.asked.lastIndexOf(card);
        return at >= 0 && run.asked.size() - 1 - at < ReturnGap;
    };
    std::optional<QString> missed;
    qint64 missedWhen = 0;
    for (const QString &card : candidates) {
        const auto it = cards_.constFind(card);
        if (it != cards_.cend() && it->lastWrong && it->lastAnswered > missedWhen && !waiting(card)) {
            missed = card;
            missedWhen = it->lastAnswered;
        }
    }
    return missed;
}

QString LeitnerDeck::drawByBox(const QStringList &candidates, QRandomGenerator &random) const
{
    if (candidates.isEmpty())
        return {};
    qint64 total = 0;
    for (const QString &card : candidates)
        total += weightOfBox(cards_.value(card).box);
    qint64 draw = qint64(random.bounded(quint64(total)));
    for (const QString &card : candidates) {
        draw -= weightOfBox(cards_.value(card).box);
        if (draw < 0)
            return card;
    }
    return candidates.last();
}

void LeitnerDeck::restore(QHash<QString, CardRecord> cards, QList<bool> history, qint64 answers)
{
    cards_ = std::move(cards);
    history_ = std::move(history);
    if (history_.size() > HistoryLength)
        history_.remove(0, history_.size() - HistoryLength);
    answers_ = std::clamp(answers, qint64(0), MostAnswers);
}

} // namespace vardelume

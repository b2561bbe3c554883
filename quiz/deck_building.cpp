// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/deck_building.h"
#include "chart/entry_reader.h"

#include <algorithm>

namespace vardelume::decks {

using chart::ChartEntry;

ChartEntry mustRead(const QString &text)
{
    const chart::ReadResult read = chart::readChartEntry(text);
    Q_ASSERT_X(read.ok(), "quiz deck", qPrintable(text));
    return read.ok() ? *read.entry : ChartEntry{};
}


int placeAnswer(QList<Choice> &choices, Choice answer, QRandomGenerator &random)
{
    const int at = int(random.bounded(quint32(choices.size() + 1)));
    choices.insert(at, std::move(answer));
    return at;
}

void addDistinct(QList<Choice> &choices, const QList<Choice> &candidates, const Choice &answer, AnswerDepth depth,
                 int sector)
{
    Choice answerSeen = answer;
    if (answerSeen.light)
        answerSeen.light = seenInSector(*answerSeen.light, sector);
    for (const Choice &candidate : candidates) {
        if (choices.size() == 3)
            return;
        const auto alike = [&](const Choice &other) {
            if (other.text == candidate.text)
                return true;
            return other.light && candidate.light && lookAlike(*other.light, *candidate.light, depth);
        };
        if (!alike(answerSeen) && std::none_of(choices.begin(), choices.end(), alike))
            choices.append(candidate);
    }
}

} // namespace vardelume::decks

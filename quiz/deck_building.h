// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/question.h"

#include <QRandomGenerator>

namespace vardelume::decks {

// What the decks share in making their questions and choices.

// A light the deck writes itself: it always reads.
chart::ChartEntry mustRead(const QString &text);

template<typename T> const T &pick(const QList<T> &values, QRandomGenerator &random)
{
    return values.at(int(random.bounded(quint32(values.size()))));
}

template<typename T> void shuffle(QList<T> &values, QRandomGenerator &random)
{
    for (qsizetype i = values.size() - 1; i > 0; --i)
        values.swapItemsAt(i, qsizetype(random.bounded(quint32(i + 1))));
}

// Puts the right choice among the others at a random place; returns its index.
int placeAnswer(QList<Choice> &choices, Choice answer, QRandomGenerator &random);

// Adds the first candidates that look different from every choice so far, until there are three. The
// answer is seen from `sector` only; a sector light among the others may be seen from any of its sectors.
void addDistinct(QList<Choice> &choices, const QList<Choice> &candidates, const Choice &answer, AnswerDepth depth,
                 int sector = 0);

} // namespace vardelume::decks

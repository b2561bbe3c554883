// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/leitner.h"

#include <QDate>
#include <QStringList>

namespace vardelume::testing {

// Answers cards of `deck` in order, each written "card R|W days" with days from `today` (-2: two days
// before); "card R" answers on no known day, as a trainer that kept no days.
inline void answerOnDays(LeitnerDeck &deck, const QStringList &answers, QDate today)
{
    for (const QString &answer : answers) {
        const QStringList parts = answer.split(u' ');
        deck.answer(parts.at(0), parts.at(1) == u"R", parts.size() > 2 ? today.addDays(parts.at(2).toInt()) : QDate());
    }
}

} // namespace vardelume::testing

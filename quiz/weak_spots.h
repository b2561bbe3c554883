// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/mistake_kind.h"

#include <QList>
#include <QString>

#include <optional>

namespace vardelume {

class QuizSession;

// A card the learner missed: in this run with what they said, or when it was last asked in an earlier one.
struct WeakSpot
{
    int deck = 0;  // an index of the session's decks
    QString card;
    QString prompt;        // empty for a card missed in an earlier run
    QString rightAnswer;
    QString learnerAnswer;
    int misses = 0;
    bool rightSince = false;
};

struct WeakSpotGroup
{
    MistakeKind kind = MistakeKind::Other;
    QList<WeakSpot> spots; // the most missed first
};

// The cards most missed across every deck, grouped by what was mistaken, the groups of most misses first;
// at most `most` cards in all. A card right since its last miss is left out.
QList<WeakSpotGroup> weakSpots(const QuizSession &session, int most = 30);

} // namespace vardelume

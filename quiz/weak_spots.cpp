// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/weak_spots.h"

#include "quiz/decks.h"
#include "quiz/judging.h"
#include "quiz/quiz_session.h"

#include <algorithm>

namespace vardelume {

QList<WeakSpotGroup> weakSpots(const QuizSession &session, int most)
{
    QList<std::pair<MistakeKind, WeakSpot>> all;
    for (int d = 0; d < session.deckCount(); ++d) {
        const QList<QuizSession::MissedCard> missed = session.missedCards(d);
        for (const QuizSession::MissedCard &card : missed)
            if (!card.rightSince)
                all.append({card.kind, {d, card.card, card.prompt, card.rightAnswer, card.learnerAnswer, card.misses, false}});
        // What earlier runs left wrong, and this run has not asked again.
        const LeitnerDeck &boxes = session.boxes(d);
        for (const QString &card : session.deck(d).cards()) {
            const bool thisRun = std::any_of(missed.begin(), missed.end(), [&](const auto &m) { return m.card == card; });
            if (!thisRun && boxes.card(card).lastWrong)
                all.append({MistakeKind::Earlier, {d, card, {}, {}, {}, 1, false}});
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.second.misses > b.second.misses; });
    all = all.mid(0, most);
    QList<WeakSpotGroup> groups;
    for (const auto &[kind, spot] : std::as_const(all)) {
        auto group = std::find_if(groups.begin(), groups.end(), [kind = kind](const WeakSpotGroup &g) { return g.kind == kind; });
        if (group == groups.end())
            group = groups.insert(groups.end(), WeakSpotGroup{kind, {}});
        group->spots.append(spot);
    }
    const auto misses = [](const WeakSpotGroup &g) {
        int sum = 0;
        for (const WeakSpot &spot : g.spots)
            sum += spot.misses;
        return sum;
    };
    // The earlier runs' cards, whose mistake is not known, come last.
    std::stable_sort(groups.begin(), groups.end(), [&](const WeakSpotGroup &a, const WeakSpotGroup &b) {
        if ((a.kind == MistakeKind::Earlier) != (b.kind == MistakeKind::Earlier))
            return b.kind == MistakeKind::Earlier;
        return misses(a) > misses(b);
    });
    return groups;
}

} // namespace vardelume

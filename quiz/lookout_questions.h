// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "quiz/decks.h"

class QRandomGenerator;

namespace vardelume {

// The lookout's eye for questions of rising: a small vessel's, the default of the lookout.
inline constexpr double RisingEyeMetres = 3;

// Whether the physics decides where a light is first seen when standing in toward it on a night of the
// nominal visibility: its elevation is listed and its nominal range reaches at least a mile beyond its
// geographic range, so that it is first seen as it rises above the horizon, not as it comes within range.
bool risesIntoSight(const chart::ChartedLight &light);

// "At what distance does it rise?": the geographic range from RisingEyeMetres among three distances a
// learner gets by a usual slip (the light's horizon alone, the feet coefficient on metres, the nominal
// range), none within half a mile of another. Fills the prompt, choices, answer and details.
void askRising(Question &q, const chart::ChartedLight &light, QRandomGenerator &random);

} // namespace vardelume

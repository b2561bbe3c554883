// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QString>

namespace vardelume {

// The light the learner named, drawn beside the right one so that only what the learner mistook differs:
// the learner's class and count, with the right light's colours (as seen from `sector`) where the learner
// named the right ones or none (`coloursNamed` false), and the right period where the learner gave none or
// one within the judging's tenth. Where the right period cannot time the learner's class, the learner's own
// period or the class's usual one. Always a light that plays.
chart::ChartEntry asTheLearnerNamedIt(const chart::ChartEntry &right, int sector, const chart::ChartEntry &given,
                                      bool coloursNamed = true);

// Whether a typed light names its colours: one typed without any reads as white.
bool namesColours(const QString &typed, const chart::ChartEntry &given);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

namespace vardelume {

// Whether a learner watching the lamp could tell two lights apart: they play the same when they show as
// many lamps and one period of each has the same lit and dark lengths in the same colours, whichever
// phase either begins with. `sector` picks the colour in which the sector light `a` is seen; `b`, when it
// is a sector light too, is seen in that colour where it has it.
bool playsTheSame(const chart::ChartEntry &a, const chart::ChartEntry &b, int sector = 0);

} // namespace vardelume

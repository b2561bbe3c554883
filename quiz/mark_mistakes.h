// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "marks/marks.h"

#include <QString>

namespace vardelume {

// What rules the mark out for this light, by the buoyage system's rules (IALA R1001), in one sentence: the
// colour first where the mark never shows it, else the rhythm, group or period the mark does not show.
// Empty when the mark may show the light.
QString whyMarkShowsNot(const Mark &mark, const chart::ChartEntry &light);

} // namespace vardelume

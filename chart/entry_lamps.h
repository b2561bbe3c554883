// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>

namespace vardelume::chart {

// How many lamps `entry` charts: "2 F.R (vert)" two, "F.GRG (vert)" a lamp of each colour (INT 1, P 15).
int lampsShown(const ChartEntry &entry);

// The lamps of an entry, each its own phases: one list per colour for lamps of several colours, else the
// entry's phases (seen from `sector`) for every lamp.
QList<QList<Phase>> phasesOfLamps(const ChartEntry &entry, int sector = 0);

} // namespace vardelume::chart

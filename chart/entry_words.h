// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QString>

namespace vardelume::chart {

// The entry written the INT 1 way: "Fl(2)W.10s15m7M", "Q(6)+LFl.W.15s", "Racon(T)".
QString int1Form(const ChartEntry &entry);

// The class as a chart writes it, without period and, but for an alternating light, without colours:
// "Fl(2+1)", "Q(6)+LFl", "Mo(U)", "Al.WR", "Al.Fl.WG", "Racon(T)".
QString classForm(const ChartEntry &entry);

// The entry in plain English: "Group flashing (2+1), green, every 10 seconds; 15 m above the chart
// datum of heights; nominal range 7 nautical miles".
QString readingInWords(const ChartEntry &entry);

// The phases in words, a repeated group folded: "W 0.5 s, brighter, W 4.5 s",
// "3 × (W 0.5 s, dark 1 s), dark 6.5 s".
QString phasesInWords(const QList<Phase> &phases);

} // namespace vardelume::chart

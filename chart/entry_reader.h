// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QString>

#include <optional>

namespace vardelume::chart {

// What the reader refuses, and where: position is the 1-based character where reading stopped.
struct Refusal
{
    int position = 1;
    QString message;                    // "cannot read 'Xq' at 5: expected a rhythm such as Fl, Oc, Q"
};

struct ReadResult
{
    std::optional<ChartEntry> entry;
    std::optional<Refusal> refusal;
    bool ok() const { return entry.has_value(); }
};

// Reads a light as charts print it (INT 1: "Fl(2+1)G.10s15m7M") or as a list of lights does
// ("Fl.(2)W. period 10s fl. 0.5s, ec. 1.0s"). Case, spaces, newlines and missing dots are forgiven.
// An entry that reads always plays: its phases fit its period.
ReadResult readChartEntry(const QString &text);

} // namespace vardelume::chart

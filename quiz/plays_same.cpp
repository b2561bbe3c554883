// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/plays_same.h"
#include "chart/timing_rules.h"

#include <algorithm>

namespace vardelume {

using chart::ChartEntry;
using chart::Phase;

namespace {

// One period as the eye sees it: phases of one look run together, across the end of the period too.
QList<Phase> seenPhases(const ChartEntry &entry, int sector)
{
    QList<Phase> seen;
    for (const Phase &phase : chart::phasesOfOnePeriod(entry, sector)) {
        if (!seen.isEmpty() && seen.last().colour == phase.colour && seen.last().brighter == phase.brighter)
            seen.last().ms += phase.ms;
        else
            seen << phase;
    }
    if (seen.size() > 1 && seen.first().colour == seen.last().colour && seen.first().brighter == seen.last().brighter) {
        seen.first().ms += seen.last().ms;
        seen.removeLast();
    }
    return seen;
}

bool sameCycle(const QList<Phase> &a, const QList<Phase> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype start = 0; start < b.size() || start == 0; ++start) {
        bool same = true;
        for (qsizetype i = 0; i < a.size() && same; ++i)
            same = a.at(i) == b.at((start + i) % b.size());
        if (same)
            return true;
    }
    return false;
}

int sectorOfColour(const ChartEntry &entry, std::optional<chart::Colour> colour)
{
    if (!entry.sectorLight() || !colour)
        return 0;
    return std::max(0, int(entry.colours.indexOf(*colour)));
}

} // namespace

bool playsTheSame(const ChartEntry &a, const ChartEntry &b, int sector)
{
    if (a.racon || b.racon)
        return a.racon && b.racon && a.raconMorse == b.raconMorse && chart::playedPeriodMs(a) == chart::playedPeriodMs(b);
    if (a.lampCount != b.lampCount)
        return false;
    // A rhythmic light's phases add up to its played period (chart::phasesOfOnePeriod): lights of two
    // periods never play alike, and their phases need not be worked out to say so.
    if (!a.steady() && !b.steady()) {
        const std::optional<int> periodA = chart::playedPeriodMs(a), periodB = chart::playedPeriodMs(b);
        if (periodA && periodB && *periodA != *periodB)
            return false;
    }
    const int aSector = a.sectorLight() ? std::clamp(sector, 0, int(a.colours.size()) - 1) : 0;
    const std::optional<chart::Colour> seen = a.alternating || a.colours.isEmpty() ? std::nullopt : std::optional(a.colours.at(aSector));
    return sameCycle(seenPhases(a, aSector), seenPhases(b, sectorOfColour(b, seen)));
}

} // namespace vardelume

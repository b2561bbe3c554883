// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_lamps.h"

#include "chart/timing_rules.h"

#include <algorithm>

namespace vardelume::chart {

int lampsShown(const ChartEntry &entry)
{
    return entry.lampsOfColours() ? int(std::max<qsizetype>(entry.lampCount, entry.colours.size())) : entry.lampCount;
}

QList<QList<Phase>> phasesOfLamps(const ChartEntry &entry, int sector)
{
    if (!entry.lampsOfColours())
        return {phasesOfOnePeriod(entry, sector)};
    QList<QList<Phase>> lamps;
    for (qsizetype k = 0; k < entry.colours.size(); ++k)
        lamps << phasesOfOnePeriod(entry, int(k));
    return lamps;
}

} // namespace vardelume::chart

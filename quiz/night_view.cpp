// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/night_view.h"

#include "quiz/judging.h"
#include "quiz/plays_same.h"

#include <algorithm>

namespace vardelume {

using chart::ChartEntry;

namespace {

// What the light may show from here: the colour of the vessel's sector, or any where it is not known.
QList<ChartEntry> mayShow(const chart::Sighting &sighting)
{
    if (sighting.sectorUnknown)
        return viewsOf(sighting.entry);
    return {seenInSector(sighting.entry, sighting.colourIndex)};
}

} // namespace

bool lookAlikeFromVessel(const chart::Sighting &a, const chart::Sighting &b)
{
    const QList<ChartEntry> shownA = mayShow(a);
    const QList<ChartEntry> shownB = mayShow(b);
    return std::any_of(shownA.begin(), shownA.end(), [&](const ChartEntry &x) {
        return std::any_of(shownB.begin(), shownB.end(), [&](const ChartEntry &y) {
            return playsTheSame(x, y) || sameMeaning(x, y, AnswerDepth::WholeLight);
        });
    });
}

QList<SeenFromVessel> seenFrom(const QList<chart::ChartedLight> &lights, const QList<int> &near,
                               const chart::GeoPosition &vessel)
{
    QList<SeenFromVessel> seen;
    for (const int index : near) {
        chart::Sighting sighting = chart::whatIsSeen(lights.at(index), vessel);
        if (sighting.seen())
            seen.append({index, std::move(sighting)});
    }
    std::stable_sort(seen.begin(), seen.end(), [](const SeenFromVessel &a, const SeenFromVessel &b) {
        return a.sighting.distanceMiles < b.sighting.distanceMiles;
    });
    return seen;
}

} // namespace vardelume

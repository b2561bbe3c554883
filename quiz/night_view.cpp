// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/night_view.h"

#include "quiz/judging.h"
#include "quiz/plays_same.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// Whether the light can reach the vessel at all: no light is seen beyond the longest of its ranges (a
// sector's own, the listed, or the range assumed where none is listed), and no two places are nearer
// than their difference of latitude. Most of a list lies beyond that, without a bearing worked out.
bool mayReach(const chart::ChartedLight &light, const chart::GeoPosition &vessel)
{
    double reach = std::max(light.longestRange().value_or(0.0), chart::AssumedRangeMiles);
    for (const chart::LightArc &arc : light.arcs)
        reach = std::max(reach, arc.rangeMiles.value_or(0.0));
    // A degree of latitude is 60.04 miles on the sphere of chart::distanceMiles: 60 keeps the test safe.
    return std::abs(light.position.latitude - vessel.latitude) * 60.0 <= reach
        && chart::distanceMiles(vessel, light.position) <= reach;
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
        if (!mayReach(lights.at(index), vessel))
            continue;
        chart::Sighting sighting = chart::whatIsSeen(lights.at(index), vessel);
        if (sighting.seen())
            seen.append({index, std::move(sighting)});
    }
    // Sorted by index, each sighting moved once into its place.
    QList<qsizetype> order(seen.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&seen](qsizetype a, qsizetype b) {
        return seen.at(a).sighting.distanceMiles < seen.at(b).sighting.distanceMiles;
    });
    QList<SeenFromVessel> nearestFirst;
    nearestFirst.reserve(seen.size());
    for (const qsizetype i : std::as_const(order))
        nearestFirst.append(std::move(seen[i]));
    return nearestFirst;
}

} // namespace vardelume

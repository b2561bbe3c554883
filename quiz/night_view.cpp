// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/night_view.h"

#include "quiz/decks.h"
#include "quiz/judging.h"

#include <algorithm>
#include <cstdlib>

namespace vardelume {

using chart::Phase;

namespace {

// One period with adjacent phases of the same look run together, also across the end of the period, so
// that a fixed light is one phase whatever period it is played at.
QList<Phase> merged(const QList<Phase> &phases)
{
    const auto sameLook = [](const Phase &a, const Phase &b) { return a.colour == b.colour && a.brighter == b.brighter; };
    QList<Phase> out;
    for (const Phase &phase : phases) {
        if (!out.isEmpty() && sameLook(out.back(), phase))
            out.back().ms += phase.ms;
        else
            out.append(phase);
    }
    if (out.size() > 1 && sameLook(out.front(), out.back())) {
        out.front().ms += out.back().ms;
        out.removeLast();
    }
    return out;
}

bool withinATenth(int a, int b)
{
    return std::abs(a - b) * 10 <= std::max(a, b);
}

int periodOf(const QList<Phase> &phases)
{
    int ms = 0;
    for (const Phase &phase : phases)
        ms += phase.ms;
    return ms;
}

// Flashes keep their own length (it tells a flash from a long flash); an eclipse may differ by what the
// periods may, a tenth of the period.
bool sameLength(const Phase &a, const Phase &b, int period)
{
    return a.lit() ? withinATenth(a.ms, b.ms) : std::abs(a.ms - b.ms) * 10 <= period;
}

bool samePhases(const QList<Phase> &a, const QList<Phase> &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    const int period = std::max(periodOf(a), periodOf(b));
    if (!withinATenth(periodOf(a), periodOf(b)) && a.size() > 1)
        return false;
    if (a.size() == 1)
        return a.front().colour == b.front().colour && a.front().brighter == b.front().brighter;
    for (qsizetype shift = 0; shift < a.size(); ++shift) {
        bool all = true;
        for (qsizetype i = 0; i < a.size() && all; ++i) {
            const Phase &p = a.at(i);
            const Phase &q = b.at((i + shift) % b.size());
            all = p.colour == q.colour && p.brighter == q.brighter && sameLength(p, q, period);
        }
        if (all)
            return true;
    }
    return false;
}

// What the light may show from here: the light narrowed to the colour seen and one period of it; one for
// each colour where its sector is not known.
struct Shown
{
    chart::ChartEntry entry;
    QList<Phase> period;
};

QList<Shown> mayShow(const chart::Sighting &sighting)
{
    QList<Shown> shown;
    const int colours = sighting.sectorUnknown ? int(sighting.entry.colours.size()) : 1;
    for (int c = 0; c < colours; ++c) {
        chart::Sighting one = sighting;
        if (sighting.sectorUnknown)
            one.colourIndex = c;
        shown.append({withoutDetails(seenEntry(one)), merged(chart::phasesOfOnePeriod(one.entry, one.colourIndex))});
    }
    return shown;
}

} // namespace

chart::ChartEntry seenEntry(const chart::Sighting &sighting)
{
    chart::ChartEntry entry = sighting.entry;
    if (entry.sectorLight() && sighting.colourIndex >= 0 && sighting.colourIndex < entry.colours.size())
        entry.colours = {entry.colours.at(sighting.colourIndex)};
    return entry;
}

bool lookAlike(const chart::Sighting &a, const chart::Sighting &b)
{
    const QList<Shown> shownA = mayShow(a);
    const QList<Shown> shownB = mayShow(b);
    return std::any_of(shownA.begin(), shownA.end(), [&](const Shown &p) {
        return std::any_of(shownB.begin(), shownB.end(), [&](const Shown &q) {
            return samePhases(p.period, q.period) || sameMeaning(p.entry, q.entry, AnswerDepth::WholeLight);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/judging.h"
#include "chart/timing_rules.h"

#include "quiz/plays_same.h"

#include <algorithm>
#include <cmath>

namespace vardelume {

using chart::ChartEntry;
using chart::Colour;

namespace {

constexpr double PeriodTolerance = 0.10;

// An alternating light's colours are part of its class: Al.WR is not Al.WG.
bool sameClass(const ChartEntry &a, const ChartEntry &b)
{
    return a.lampCount == b.lampCount && a.arrangement == b.arrangement && a.racon == b.racon
        && a.rhythm == b.rhythm && a.groups == b.groups && a.plusLongFlash == b.plusLongFlash
        && a.alternating == b.alternating && a.morseLetters.compare(b.morseLetters, Qt::CaseInsensitive) == 0
        && (!a.racon || a.raconLetters.compare(b.raconLetters, Qt::CaseInsensitive) == 0)
        && (!a.alternating || sameColours(a, b));
}

} // namespace

// The colours of a sector light may be named in any order; an alternating one's cycle has no first colour.
bool sameColours(const ChartEntry &a, const ChartEntry &b)
{
    QList<Colour> x = a.colours;
    QList<Colour> y = b.colours;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    y.erase(std::unique(y.begin(), y.end()), y.end());
    return x == y;
}

bool samePeriod(const ChartEntry &a, const ChartEntry &b)
{
    // A steady light has no period: two of them agree.
    const int pa = chart::playedPeriodMs(a).value_or(0);
    const int pb = chart::playedPeriodMs(b).value_or(0);
    return std::abs(pa - pb) <= PeriodTolerance * pa;
}

bool sameMeaning(const ChartEntry &answer, const ChartEntry &given, AnswerDepth depth)
{
    if (!sameClass(answer, given))
        return false;
    return depth == AnswerDepth::ClassAndGroup || (sameColours(answer, given) && samePeriod(answer, given));
}

ChartEntry seenInSector(ChartEntry entry, int sector)
{
    if (entry.sectorLight() && sector >= 0 && sector < entry.colours.size())
        entry.colours = {entry.colours.at(sector)};
    return entry;
}

QList<ChartEntry> viewsOf(const ChartEntry &entry)
{
    if (!entry.sectorLight())
        return {entry};
    QList<ChartEntry> views;
    for (int sector = 0; sector < entry.colours.size(); ++sector)
        if (entry.colours.indexOf(entry.colours.at(sector)) == sector)
            views << seenInSector(entry, sector);
    return views;
}

int sectorFacing(const ChartEntry &light, const ChartEntry &seen, int sector)
{
    if (sector < 0 || sector >= seen.colours.size())
        return 0;
    return int(std::max<qsizetype>(0, light.colours.indexOf(seen.colours.at(sector))));
}

bool lookAlike(const ChartEntry &a, const ChartEntry &b, AnswerDepth depth)
{
    const QList<ChartEntry> seenA = viewsOf(a);
    const QList<ChartEntry> seenB = viewsOf(b);
    return std::any_of(seenA.begin(), seenA.end(), [&](const ChartEntry &x) {
        // Two lights that play the same phases on the lamp cannot be told apart, whatever the chart calls them.
        return std::any_of(seenB.begin(), seenB.end(),
                           [&](const ChartEntry &y) { return sameMeaning(x, y, depth) || playsTheSame(x, y); });
    });
}

bool namesLightSeen(const ChartEntry &answer, int sector, const ChartEntry &given, AnswerDepth depth)
{
    return sameMeaning(answer, given, depth) || sameMeaning(seenInSector(answer, sector), given, depth)
           // A light named by what the lamp shows: a sector light typed with only some of its colours names
           // neither the view nor the whole entry.
           || (!given.sectorLight() && playsTheSame(answer, given, sector));
}

} // namespace vardelume

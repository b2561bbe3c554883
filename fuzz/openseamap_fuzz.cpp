// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the OpenSeaMap readers: text that opens with '{' as an Overpass export, any other as
// the tags of one element, a "key=value" a line. Every light read must play and be seen or not from
// anywhere: its phases fill its period, its arcs and ranges are numbers.
#include "chart/entry_words.h"
#include "chart/openseamap.h"
#include "chart/timing_rules.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vardelume::chart;

namespace {

[[noreturn]] void fail(const char *what, const ChartedLight &light)
{
    std::fprintf(stderr, "%s: %s %s\n", what, qPrintable(light.id), qPrintable(int1Form(light.entry)));
    std::abort();
}

void checkPlays(const ChartedLight &light, const ChartEntry &entry)
{
    const qsizetype sectors = entry.sectorLight() || entry.lampsOfColours() ? entry.colours.size() : 1;
    const std::optional<int> period = playedPeriodMs(entry);
    for (int sector = 0; sector < sectors; ++sector) {
        qint64 total = 0;
        for (const Phase &phase : phasesOfOnePeriod(entry, sector)) {
            if (phase.ms <= 0)
                fail("phase of no length", light);
            total += phase.ms;
        }
        if (period && total != *period)
            fail("phases do not fill the period", light);
    }
}

void check(const ChartedLight &light)
{
    if (light.entry.colours.isEmpty() || int1Form(light.entry).isEmpty())
        fail("a light without colour or form", light);
    checkPlays(light, light.entry);
    for (const ChartEntry &other : light.entry.otherLights)
        checkPlays(light, other);
    for (const LightArc &arc : light.arcs)
        if (!std::isfinite(arc.arc.from) || !std::isfinite(arc.arc.to) || arc.arc.width() <= 0)
            fail("an arc that is no arc", light);
    for (const ListedRange &range : light.ranges)
        if (!(range.miles > 0 && range.miles < 1000))
            fail("a range out of bounds", light);
    // Seen or not from all round, each sector's entry plays too.
    for (double bearing = 0; bearing < 360; bearing += 45) {
        const Sighting seen = whatIsSeen(light, destination(light.position, bearing, 1));
        checkPlays(light, seen.entry);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.startsWith('{')) {
        for (const ChartedLight &light : readOverpassJson(bytes).lights)
            check(light);
        return 0;
    }
    OsmTags tags;
    for (const QByteArray &line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            tags.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    if (const auto light = seamarkLight(tags, GeoPosition{50, -5}, QStringLiteral("node/1")))
        check(*light);
    return 0;
}

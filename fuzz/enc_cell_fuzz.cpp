// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the ENC reader as a cell held in GDAL's memory files: a cell is read or refused on
// one line, and every light it reads plays.
#include "chart/enc_cells.h"
#include "chart/timing_rules.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vardelume::chart;

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(text));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const EncCells cells = readEncCellBytes(bytes, QStringLiteral("FUZZ.000"));
    if (cells.error.contains(u'\n') || (!cells.error.isEmpty() && !cells.error.startsWith(u"FUZZ.000 ")))
        fail("refusal not on one line naming the cell", cells.error);
    for (const ChartedLight &light : cells.lights.lights) {
        if (light.source != LightSource::Enc || light.entry.colours.isEmpty())
            fail("light without its source or colour", light.id);
        // Each sector's colour (or the light's one) plays for its whole period.
        const qsizetype sectors = light.entry.sectorLight() || light.entry.lampsOfColours() ? light.entry.colours.size() : 1;
        const std::optional<int> period = playedPeriodMs(light.entry);
        for (int sector = 0; sector < sectors; ++sector) {
            const qint64 total = lengthMs(phasesOfOnePeriod(light.entry, sector));
            if (period ? total != *period : total <= 0)
                fail("phases do not fill the period", light.listed.characteristic);
        }
        for (const LightArc &arc : light.arcs) {
            if (!(arc.arc.width() > 0 && arc.arc.width() <= 360))
                fail("arc of no width", arc.text);
        }
        whatIsSeen(light, light.position);
    }
    return 0;
}

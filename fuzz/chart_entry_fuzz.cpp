// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any text to the chart-entry reader; what it accepts is written back and played for one period.
#include "chart/chart_entry.h"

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
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReadResult read = readChartEntry(text);
    if (!read.ok())
        return 0;
    const ChartEntry &entry = *read.entry;
    // An entry that reads is written in a form that reads again and writes the same.
    const QString written = int1Form(entry);
    const ReadResult again = readChartEntry(written);
    if (!again.ok() || int1Form(*again.entry) != written)
        fail("written form does not read back", text + QStringLiteral(" -> ") + written);
    // An entry that reads always plays: each colour's phases fill the played period.
    const qsizetype sectors = entry.sectorLight() ? entry.colours.size() : 1;
    for (int sector = 0; sector < sectors; ++sector) {
        qint64 total = 0;
        for (const Phase &phase : phasesOfOnePeriod(entry, sector)) {
            if (phase.ms <= 0)
                fail("phase of no length", text);
            total += phase.ms;
        }
        if (!entry.racon && total != playedPeriodMs(entry))
            fail("phases do not fill the period", text);
    }
    return 0;
}

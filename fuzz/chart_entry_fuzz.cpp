// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any text to the chart-entry reader; what it accepts is written back and played for one period.
#include "chart/chart_entry.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"

#include <algorithm>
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
    // An entry that reads is written in a form that reads again and writes the same. INT 1 has no words
    // for a list's phase details: timed by them, a light may read where its INT 1 form, timed by the
    // rules of its class, does not.
    const QString written = int1Form(entry);
    const ReadResult again = readChartEntry(written);
    const bool listed = !entry.listedPhases.isEmpty()
                        || std::any_of(entry.otherLights.begin(), entry.otherLights.end(),
                                       [](const ChartEntry &other) { return !other.listedPhases.isEmpty(); });
    if (again.ok() ? int1Form(*again.entry) != written : !listed)
        fail("written form does not read back", text + QStringLiteral(" -> ") + written);
    // An entry that reads always plays: each colour's phases (or each lamp's) fill the played period; a
    // steady light has no period and shows one steady phase.
    const qsizetype sectors = entry.sectorLight() || entry.lampsOfColours() ? entry.colours.size() : 1;
    const std::optional<int> period = playedPeriodMs(entry);
    for (int sector = 0; sector < sectors; ++sector) {
        const QList<Phase> phases = phasesOfOnePeriod(entry, sector);
        qint64 total = 0;
        for (const Phase &phase : phases) {
            if (phase.ms <= 0)
                fail("phase of no length", text);
            total += phase.ms;
        }
        if (entry.racon)
            continue;
        if (period ? total != *period : !(entry.steady() && phases.size() == 1 && phases.front().lit()))
            fail("phases do not fill the period",
                 text + QStringLiteral(" (%1 of %2 ms, lamp or sector %3)").arg(total).arg(period.value_or(0)).arg(sector));
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every entry of the list of lights as a chart entry and times one period of each, over and
// over, and prints how many entries it reads a second and how long the whole list takes.
//
//   bench_chart_entries [ROUNDS]     (default 200 rounds of the whole list)

#include "chart/chart_entry.h"
#include "chart/light_list.h"
#include "chart/entry_reader.h"
#include "chart/timing_rules.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vardelume::chart;

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QFile file(QStringLiteral(VARDELUME_DATA_DIR "/light-list-england-wales.csv"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QElapsedTimer csvTimer;
    csvTimer.start();
    const QList<LightListEntry> list = readLightList(file);
    const double csvMs = double(csvTimer.nsecsElapsed()) / 1e6;

    QList<LightListEntry> lights;
    for (const LightListEntry &entry : list)
        if (entry.hasLight())
            lights << entry;

    std::vector<double> roundMs;
    qint64 phases = 0;
    int refused = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        refused = 0;
        for (const LightListEntry &entry : lights) {
            const ReadResult read = readListEntry(entry);
            if (!read.ok()) {
                ++refused;
                continue;
            }
            for (int sector = 0; sector < read.entry->colours.size(); ++sector)
                phases += phasesOfOnePeriod(*read.entry, sector).size();
        }
        roundMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(roundMs.begin(), roundMs.end());
    const double median = roundMs[roundMs.size() / 2];
    const double worst = roundMs.back();
    std::printf("list of lights: %lld entries with a light (%d refused), CSV read in %.2f ms\n",
                static_cast<long long>(lights.size()), refused, csvMs);
    std::printf("whole list read and timed: median %.2f ms, best %.2f ms, worst %.2f ms over %d rounds (goal: under 50 ms)\n",
                median, roundMs.front(), worst, rounds);
    std::printf("entries read a second: %.0f (median round)\n", double(lights.size()) / (median / 1000.0));
    std::printf("phases built: %lld\n", static_cast<long long>(phases));
    return median < 50.0 ? 0 : 1;
}

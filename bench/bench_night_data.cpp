// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every light of the list at its place with its ranges and arcs, over and over, and asks what
// is seen of every light from a grid of places over the list's region; prints lights read a second,
// sightings a second, what the remarks hold that stays text, and the time of a whole
// `vardelume --lights-from` run beside that of the program's start alone.
//
//   bench_night_data [ROUNDS] [PROGRAM]     (default 50 rounds, the program built beside the bench)

#include "chart/charted_light.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vardelume::chart;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

ChartedLights readList()
{
    QFile file(QStringLiteral(VARDELUME_DATA_DIR "/light-list-england-wales.csv"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    return readChartedLights(file);
}

// What the unread parts of the remarks are about, by their first words.
QString topic(const QString &text)
{
    static const QList<std::pair<QString, QString>> topics{
        {QStringLiteral("^(Horn|Siren|Diaphone|Bell|Whistle|Explosive|Reed|Gong)"), QStringLiteral("fog signal")},
        {QStringLiteral("Auxiliary light"), QStringLiteral("auxiliary light")},
        {QStringLiteral("^Shown|^Occasional|^Sounded"), QStringLiteral("when shown or sounded")},
        {QStringLiteral("AIS|DGPS|Racon|RACON|MMSI|Radar"), QStringLiteral("radio aids")},
        {QStringLiteral("shown in fog|Shown in fog"), QStringLiteral("a light shown in fog")},
        {QStringLiteral("by day"), QStringLiteral("ranges or arcs by day")},
        {QStringLiteral("^\\(?bl\\.|^Horn points|\\(bl\\."), QStringLiteral("fog signal")},
        {QStringLiteral("[Oo]bscured|[Ii]ntensified|[Vv]isible|°"), QStringLiteral("arcs and bearings not read")},
    };
    for (const auto &[pattern, name] : topics) {
        if (text.contains(QRegularExpression(pattern)))
            return name;
    }
    return QStringLiteral("other notes");
}

// The median time of ten whole runs of the program.
double medianRunMs(const QString &program, const QStringList &arguments)
{
    std::vector<double> runMs;
    for (int r = 0; r < 10; ++r) {
        QElapsedTimer run;
        run.start();
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished();
        runMs.push_back(double(run.nsecsElapsed()) / 1e6);
    }
    return median(runMs);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    std::vector<double> readMs;
    ChartedLights list;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        list = readList();
        readMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double readMedian = median(readMs);
    std::printf("list read at its places: %lld lights, %lld entries left out; median %.2f ms a list, %.0f lights a second\n",
                static_cast<long long>(list.lights.size()), static_cast<long long>(list.skipped.size()), readMedian,
                double(list.lights.size()) / readMedian * 1000.0);
    for (const QString &why : list.skipped)
        std::printf("  left out: %s\n", qPrintable(why));

    // A grid of places over the region of the list: every light asked from each.
    std::vector<GeoPosition> places;
    for (double lat = 49.5; lat <= 55.5; lat += 0.25)
        for (double lon = -6.5; lon <= 2.0; lon += 0.25)
            places.push_back({lat, lon});
    QElapsedTimer timer;
    timer.start();
    qint64 reaching = 0;
    for (const GeoPosition &place : places)
        reaching += lightsReaching(list.lights, place).size();
    const double seenMs = double(timer.nsecsElapsed()) / 1e6;
    const double sightings = double(places.size()) * double(list.lights.size());
    std::printf("what is seen: %.0f sightings in %.1f ms, %.0f a second; %.1f ms for all lights from one place; "
                "%.1f lights reach a place on average\n",
                sightings, seenMs, sightings / seenMs * 1000.0, seenMs / double(places.size()),
                double(reaching) / double(places.size()));

    int sectorLights = 0, withArcs = 0, sectors = 0, otherArcs = 0, unreadSectorLights = 0, withUnread = 0;
    QMap<QString, int> topics;
    for (const ChartedLight &light : list.lights) {
        const int own = int(light.sectorIndexes().size());
        sectors += own;
        otherArcs += int(light.arcs.size()) - own;
        sectorLights += own > 0 ? 1 : 0;
        withArcs += light.arcs.isEmpty() ? 0 : 1;
        if (light.entry.sectorLight() && own == 0)
            ++unreadSectorLights;
        withUnread += light.unreadRemarks.isEmpty() ? 0 : 1;
        for (const QString &text : light.unreadRemarks)
            ++topics[topic(text)];
    }
    std::printf("arcs: %d lights with sectors (%d sectors), %d with arcs of any kind, %d visible/obscured/intensified arcs; "
                "%d lights of several colours without Al whose sectors did not read\n",
                sectorLights, sectors, withArcs, otherArcs, unreadSectorLights);
    std::printf("remarks kept as text: %d lights; parts by topic:\n", withUnread);
    for (auto it = topics.cbegin(); it != topics.cend(); ++it)
        std::printf("  %4d  %s\n", it.value(), qPrintable(it.key()));
    if (qEnvironmentVariableIsSet("VARDELUME_BENCH_SHOW_UNREAD")) {
        for (const ChartedLight &light : list.lights) {
            for (const QString &text : light.unreadRemarks)
                std::printf("    line %d [%s] %s\n", light.listed.line, qPrintable(topic(text)), qPrintable(text));
            if (light.entry.sectorLight() && light.sectorIndexes().isEmpty())
                std::printf("    line %d: sectors not read: %s | %s\n", light.listed.line,
                            qPrintable(light.listed.characteristic.simplified()), qPrintable(light.listed.remarks.simplified()));
        }
    }

    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(VARDELUME_PROGRAM_DIR "/vardelume");
    if (QFile::exists(program)) {
        const double lightsFrom = medianRunMs(program, {QStringLiteral("--lights-from"), QStringLiteral("50°08.3'N 4°59.8'W")});
        const double version = medianRunMs(program, {QStringLiteral("--version")});
        std::printf("vardelume --lights-from: median %.1f ms a run over 10 runs (the program started, the list read, every "
                    "light asked); --version, the start alone: %.1f ms\n",
                    lightsFrom, version);
    }
    return 0;
}

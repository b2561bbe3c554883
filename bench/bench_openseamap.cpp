// SPDX-License-Identifier: GPL-3.0-or-later
// Reads OpenSeaMap lights: the Great Britain export (Overpass JSON) several times, and a PBF extract of
// 1,000,000 nodes of which 5,000 carry lights (with 500 lit ways among them), made here with
// osmium-tool from an OPL file. Each PBF read runs in a child process of its own, so that its peak
// memory is its own. Then the time each bad file takes to be refused.
//
//   bench_openseamap [ROUNDS]           (default 20 reads of the export, 3 of the PBF)
//   bench_openseamap --read FILE        (the child: reads FILE once and prints what it read)

#include "bench/bench_figures.h"
#include "chart/openseamap.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

using namespace vardelume::chart;
using vardelume::bench::ms;
using vardelume::bench::percentile;

extern char **environ;

namespace {

constexpr int Nodes = 1'000'000;
constexpr int LitNodes = 5'000;
constexpr int LitWays = 500;

double readOnceMs(const QString &path, ChartedLights *read = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    ChartedLights lights = readOpenSeaMap(path);
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    if (read)
        *read = std::move(lights);
    return elapsed;
}

// OPL, one element a line: nodes scattered over the British Isles (so that the PBF is as large as a real
// extract of as many nodes), every 200th a light, and ways of four untagged nodes each at the end.
bool writeOpl(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    quint32 random = 12345;
    const auto next = [&random] {
        random = random * 1664525u + 1013904223u;
        return double(random >> 8) / double(1u << 24);
    };
    for (int id = 1; id <= Nodes; ++id) {
        const double lon = -8 + 10 * next(), lat = 49 + 10 * next();
        chunk += "n" + QByteArray::number(id) + " v1 x" + QByteArray::number(lon, 'f', 7) + " y" + QByteArray::number(lat, 'f', 7);
        if (id % (Nodes / LitNodes) == 0)
            chunk += " Tseamark:type=light_minor,seamark:light:character=Fl,seamark:light:group=2,"
                     "seamark:light:colour=white,seamark:light:period=10,seamark:light:sequence=0.5+(1.5)+0.5+(7.5),"
                     "seamark:light:range=12,seamark:name=Light%20%" + QByteArray::number(id);
        chunk += '\n';
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    for (int w = 0; w < LitWays; ++w) {
        const int first = 1 + w * 4 * 97; // untagged nodes spread over the file
        chunk += "w" + QByteArray::number(w + 1) + " v1 Tman_made=lighthouse,seamark:light:character=Oc,"
                 "seamark:light:colour=red,seamark:light:period=6 N";
        for (int k = 0; k < 4; ++k)
            chunk += (k ? "," : "") + QByteArray("n") + QByteArray::number(first + k);
        chunk += ",n" + QByteArray::number(first) + '\n';
    }
    file.write(chunk);
    return file.error() == QFile::NoError;
}

struct ChildRun
{
    bool ok = false;
    double peakMb = 0;
};

// This program again, reading `path` once; its peak resident memory from wait4.
ChildRun readInChild(const char *self, const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    char *arguments[] = {const_cast<char *>(self), const_cast<char *>("--read"), const_cast<char *>(file.constData()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, arguments, environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {true, double(usage.ru_maxrss) / 1024.0};
}

int readAndPrint(const QString &path)
{
    ChartedLights lights;
    const double elapsed = readOnceMs(path, &lights);
    std::printf("    read %lld lights, %lld skipped, in %s ms%s%s\n", qlonglong(lights.lights.size()),
                qlonglong(lights.skipped.size()), qPrintable(ms(elapsed)), lights.error.isEmpty() ? "" : ": ",
                qPrintable(lights.error));
    return lights.error.isEmpty() ? 0 : 1;
}

void benchExport(int rounds)
{
    const QString path = QStringLiteral(VARDELUME_DATA_DIR "/openseamap-great-britain.json");
    std::vector<double> times;
    ChartedLights lights;
    for (int r = 0; r < rounds; ++r)
        times.push_back(readOnceMs(path, &lights));
    std::printf("Great Britain export: %lld lights, %lld skipped; median %s ms, slowest %s ms of %d reads (goal: under 50 ms)\n",
                qlonglong(lights.lights.size()), qlonglong(lights.skipped.size()), qPrintable(ms(percentile(times, 0.5))),
                qPrintable(ms(percentile(times, 1.0))), rounds);
}

// The time until each bad file is refused, with its reason.
void benchRefusals(const QTemporaryDir &dir, const QString &pbf)
{
    const QString cut = dir.filePath(QStringLiteral("cut.osm.pbf"));
    QFile::copy(pbf, cut);
    QFile(cut).resize(QFile(pbf).size() / 2);
    const QString zeros = dir.filePath(QStringLiteral("zeros.bin"));
    QFile(zeros).open(QIODevice::WriteOnly);
    QFile(zeros).resize(2LL << 30);
    const QString headed = dir.filePath(QStringLiteral("headed.osm.pbf"));
    {
        QFile file(headed);
        file.open(QIODevice::WriteOnly);
        QFile whole(pbf);
        whole.open(QIODevice::ReadOnly);
        file.write(whole.read(64)); // the header blob's start, then 2 GB of zeros
        file.resize(2LL << 30);
    }
    std::printf("Refusals:\n");
    for (const QString &path : {cut, zeros, headed}) {
        ChartedLights lights;
        const double elapsed = readOnceMs(path, &lights);
        std::printf("  %-16s %9s ms, %lld lights kept: %s\n", qPrintable(path.section(u'/', -1)), qPrintable(ms(elapsed)),
                    qlonglong(lights.lights.size()), qPrintable(lights.error));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--read")
        return readAndPrint(QFile::decodeName(argv[2]));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    benchExport(rounds);

    QTemporaryDir dir;
    const QString opl = dir.filePath(QStringLiteral("extract.opl"));
    const QString pbf = dir.filePath(QStringLiteral("extract.osm.pbf"));
    if (!writeOpl(opl) || QProcess::execute(QStringLiteral("osmium"), {QStringLiteral("cat"), opl, QStringLiteral("-o"), pbf,
                                                                      QStringLiteral("--overwrite")})
                             != 0) {
        std::fprintf(stderr, "cannot make the PBF with osmium-tool (Debian osmium-tool)\n");
        return 1;
    }
    std::printf("PBF of %d nodes, %d with lights, and %d lit ways: %.1f MB\n", Nodes, LitNodes, LitWays,
                double(QFile(pbf).size()) / 1e6);
    double peak = 0;
    std::fflush(stdout);
    for (int r = 0; r < 3; ++r) {
        const ChildRun run = readInChild(argv[0], pbf);
        if (!run.ok) {
            std::fprintf(stderr, "the child read failed\n");
            return 1;
        }
        peak = std::max(peak, run.peakMb);
    }
    std::printf("  peak memory of a read: %.1f MB (goal: under 3 s and under 100 MB)\n", peak);
    benchRefusals(dir, pbf);
    return 0;
}

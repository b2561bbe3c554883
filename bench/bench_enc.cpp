// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the test ENC cell with its three updates, over and over, and prints the median time to its
// charted lights, land and coastline; then the same for its folder and for the base cell alone.
//
//   bench_enc [ROUNDS] [CELL-OR-FOLDER]     (default 20 rounds of tests/data/enc/US4MD81M/US4MD81M.000)

#include "bench/bench_figures.h"
#include "chart/enc_cells.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vardelume::chart;

namespace {

struct Figures
{
    double medianMs = 0, bestMs = 0, worstMs = 0;
    EncCells cells;
};

template<typename Read>
Figures timed(int rounds, Read read)
{
    Figures figures;
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        figures.cells = read();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    figures.medianMs = vardelume::bench::percentile(ms, 0.5);
    figures.bestMs = vardelume::bench::percentile(ms, 0.0);
    figures.worstMs = vardelume::bench::percentile(ms, 1.0);
    return figures;
}

void print(const char *what, const Figures &f, int rounds)
{
    std::printf("%s: median %.1f ms, best %.1f ms, worst %.1f ms over %d rounds; %lld lights, %lld land rings, "
                "%lld coastlines; %s%s\n",
                what, f.medianMs, f.bestMs, f.worstMs, rounds, static_cast<long long>(f.cells.lights.lights.size()),
                static_cast<long long>(f.cells.land.size()), static_cast<long long>(f.cells.coastline.size()),
                qPrintable(f.cells.edition), f.cells.error.isEmpty() ? "" : qPrintable(u" ERROR "_qs + f.cells.error));
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(VARDELUME_ENC_DIR "/US4MD81M/US4MD81M.000");
    const Figures cell = timed(rounds, [&] { return readEncCells(path); });
    print("cell with its updates", cell, rounds);
    if (QFileInfo(path).isFile()) {
        const QString folder = QFileInfo(path).absolutePath();
        print("its folder", timed(rounds, [&] { return readEncCells(folder); }), rounds);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            print("base cell alone, from memory", timed(rounds, [&] { return readEncCellBytes(bytes); }), rounds);
        }
    }
    std::printf("goal: the cell with its updates under 300 ms (median)\n");
    return cell.medianMs < 300.0 && cell.cells.error.isEmpty() ? 0 : 1;
}

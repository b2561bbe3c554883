// SPDX-License-Identifier: GPL-3.0-or-later
// The lookout off Plymouth with every light of the list, on the real clock in a real window 1920 x 1080: the
// processor time of a core and the wake-ups a second, at rest and under way at 60 times real time, and the
// lights on the horizon. The night chart stands beside it, hidden, as in the learning window.
//
//   bench_lookout [SECONDS]   each phase runs SECONDS (10)
//
// Run it on xcb under an X server (QT_QPA_PLATFORM=xcb), once as it is and once with QT_SCALE_FACTOR=1.5.

#include "bench/bench_figures.h"
#include "engine/real_clock.h"
#include "ui/lookout/lookout_page.h"
#include "ui/lookout/panorama.h"
#include "ui/lookout/track_overlay.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"
#include "ui/night_chart/night_chart_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTextStream>
#include <QTimer>

using namespace vardelume;
using namespace vardelume::bench;
using namespace vardelume::chart;

namespace {

QTextStream out(stdout);

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void measure(const QString &what, LookoutPage &page, NightChart &chart, PaintCounter &paints, double seconds)
{
    const qint64 wakesBefore = chart.scene().wakeUps();
    const int paintsBefore = paints.paints;
    const double cpuBefore = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = processorSeconds() - cpuBefore;
    out << QStringLiteral("%1\n").arg(what);
    out << QStringLiteral("  processor           %1 % of a core over %2 s\n").arg(100.0 * cpu / elapsed, 0, 'f', 2).arg(elapsed, 0, 'f', 1);
    out << QStringLiteral("  scene wake-ups      %1 a second\n").arg(double(chart.scene().wakeUps() - wakesBefore) / elapsed, 0, 'f', 1);
    out << QStringLiteral("  horizon paints      %1 a second\n").arg(double(paints.paints - paintsBefore) / elapsed, 0, 'f', 1);
    out << QStringLiteral("  lights on it        %1 (of %2 in the list)\n").arg(page.panorama().lightsShown().size()).arg(chart.count());
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("vardelume-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_lookout"));
    QSettings().clear();
    const double seconds = argc > 1 ? std::max(1.0, QString::fromLocal8Bit(argv[1]).toDouble()) : 10.0;

    RealClock clock;
    NightChartWindow window(clock, storedLights());
    new TrackOverlay(window.chart(), window.view());
    LookoutPage page(window.chart(), clock, [] { return std::unique_ptr<ToneSink>(); });
    window.chart().setVessel(*readPosition(QStringLiteral("50°14'N 4°11'W")));
    page.setHeading(270);
    page.setSpeed(10);
    page.setConditions({3, 10});
    page.setField(360);
    page.resize(1920, 1080);
    page.show();
    PaintCounter paints;
    page.panorama().installEventFilter(&paints);
    runFor(1.0); // shown and settled
    out << QStringLiteral("Lookout off Plymouth, scale %1, panorama %2 x %3\n")
               .arg(page.devicePixelRatioF())
               .arg(page.panorama().width())
               .arg(page.panorama().height());
    measure(QStringLiteral("At rest"), page, window.chart(), paints, seconds);
    page.setRate(2);
    page.setUnderWay(true);
    measure(QStringLiteral("Under way at 60 times, 10 knots"), page, window.chart(), paints, seconds);
    out << QStringLiteral("  track               %1 places\n").arg(window.chart().track().size());
    page.setUnderWay(false);
    return 0;
}

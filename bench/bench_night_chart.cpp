// SPDX-License-Identifier: GPL-3.0-or-later
// The night chart with 100, 951 and 10,000 lights in view (the list repeated over a wider area), on the
// real clock in a real window: the processor time of a core, wake-ups a second, how late each change comes
// after its deadline (when it reaches the view, and when it is painted), the resident memory, the time to
// the first drawn chart, and what a frame costs while the chart is dragged with the view 1920 x 1080.
//
// It also times a vessel moved and a light selected: the change and everything the window paints for it.
//
//   bench_night_chart [SECONDS [COUNT...]]   each count (100, 951, 10000 unless given) flashes SECONDS (10)
//
// It runs itself twice, at the pixel ratios 1 and 1.5 (QT_SCALE_FACTOR), and prints both; with
// QT_SCALE_FACTOR set it runs at that one alone. Run it on xcb under an X server (QT_QPA_PLATFORM=xcb);
// another window holds the focus, as when the learner reads the chart and types elsewhere.

#include "bench/bench_figures.h"
#include "chart/mercator.h"
#include "engine/real_clock.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"
#include "ui/night_chart/night_chart_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSplitter>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <functional>
#include <numeric>

using namespace vardelume;
using namespace vardelume::bench;
using namespace vardelume::chart;

namespace {

QTextStream out(stdout);

// The list, and copies of it side by side, each copy's numbers its own, until there are `count`.
QList<ChartedLight> lightsFor(const QList<ChartedLight> &list, int count)
{
    QList<ChartedLight> lights;
    for (int copy = 0; lights.size() < count; ++copy) {
        for (const ChartedLight &light : list) {
            if (lights.size() == count)
                break;
            ChartedLight moved = light;
            moved.position.longitude += 9.0 * (copy % 4);
            moved.position.latitude += 7.0 * (copy / 4);
            if (copy > 0)
                moved.listed.featureNumber += QStringLiteral(" copy %1").arg(copy);
            lights.append(moved);
        }
    }
    return lights;
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

long contextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Paints the view where the filter stands and notes when each paint ends.
struct PaintClock : QObject
{
    RealClock &clock;
    int paintCount = 0;
    std::function<void()> painting; // as the paint begins
    std::function<void()> painted;
    qint64 firstPaintEndNs = -1;
    qint64 lastPaintEndNs = -1;
    bool inPaint = false;
    explicit PaintClock(RealClock &c) : clock(c) {}
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || inPaint)
            return false;
        inPaint = true;
        if (painting)
            painting();
        QCoreApplication::sendEvent(object, event);
        inPaint = false;
        lastPaintEndNs = clock.nanoseconds();
        ++paintCount;
        if (painted)
            painted();
        if (firstPaintEndNs < 0)
            firstPaintEndNs = lastPaintEndNs;
        return true;
    }
};

// The bench's own loop: the application's quit would close every window.
void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lateness is also held against the bounds of 2 ms (a list of a thousand lights) and 8 ms (ten thousand).
QString spread(const std::vector<double> &values, bool lateness = false)
{
    if (values.empty())
        return QStringLiteral("none");
    QString text = QStringLiteral("median %1, p99 %2, max %3 ms")
                       .arg(ms(percentile(values, 0.5)), ms(percentile(values, 0.99)),
                            ms(*std::max_element(values.begin(), values.end())));
    if (lateness) {
        const auto over = [&](double bound) {
            const auto late = std::count_if(values.begin(), values.end(), [bound](double value) { return value > bound; });
            return 100.0 * double(late) / double(values.size());
        };
        text += QStringLiteral("; %1 % over 2 ms, %2 % over 8 ms").arg(over(2.0), 0, 'f', 2).arg(over(8.0), 0, 'f', 2);
    }
    return text;
}

// What one change costs until the window has painted it: the change, the posted events and the paints,
// on the clock (with the X server's answers waited for) and in this process's processor time.
struct Costs
{
    std::vector<double> wall, processor;
};

template<typename Change>
Costs timedChanges(RealClock &clock, int times, Change change)
{
    Costs costs;
    for (int i = 0; i < times; ++i) {
        const qint64 before = clock.nanoseconds();
        const double cpuBefore = processorSeconds();
        change(i);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        costs.wall.push_back(double(clock.nanoseconds() - before) / 1e6);
        costs.processor.push_back((processorSeconds() - cpuBefore) * 1e3);
        waitFor(20); // flashes go on between
    }
    return costs;
}

// The vessel moved a cable at a time along the coast, and lights in view selected one after another.
void timeVesselAndSelection(RealClock &clock, NightChartWindow &window)
{
    NightChart &chart = window.chart();
    const GeoPosition start{50.3, -4.6};
    const Costs moves = timedChanges(clock, 60, [&](int i) {
        chart.setVessel(GeoPosition{start.latitude, start.longitude + i * 0.0026});
    });
    QRandomGenerator pick(26);
    const QList<int> inView = chart.inView();
    const Costs selections = timedChanges(clock, 60, [&](int) {
        chart.select(inView.isEmpty() ? -1 : inView[pick.bounded(int(inView.size()))]);
    });
    // getrusage counts in the kernel's ticks: the processor's median is coarse, its sum over the changes not.
    const auto total = [](const std::vector<double> &v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); };
    out << QStringLiteral("  vessel moved        %1; processor %2 ms a move on average\n").arg(spread(moves.wall)).arg(total(moves.processor), 0, 'f', 3);
    out << QStringLiteral("  light selected      %1; processor %2 ms a selection on average\n").arg(spread(selections.wall)).arg(total(selections.processor), 0, 'f', 3);
}

void run(RealClock &clock, const QList<ChartedLight> &list, int count, int seconds, QWidget &focus)
{
    const qint64 startNs = clock.nanoseconds();
    NightChartWindow window(clock, lightsFor(list, count));
    NightChartView &view = window.view();
    PaintClock paints(clock);
    view.installEventFilter(&paints);
    window.show();
    // The chart itself 1920 x 1080, the pane and list beside it.
    window.findChild<QSplitter *>(QStringLiteral("chartSplitter"))->setSizes({1920, 400});
    window.resize(1920 + 400 + 8, window.height() + 1080 - view.height());
    window.findChild<QSplitter *>(QStringLiteral("chartSplitter"))->setSizes({1920, 400});
    while (paints.firstPaintEndNs < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double firstChartMs = double(paints.firstPaintEndNs - startNs) / 1e6;
    view.showAllLights();
    focus.activateWindow();
    focus.raise();
    waitFor(1000); // the first paints and the focus settle

    // Lateness of each change: when it reached the view (the paint that shows it begins, or the signal
    // that tells of it, whichever comes first), and when the paint that shows it ended.
    std::vector<double> atChange, atPaint;
    QList<qint64> pendingDues;
    qint64 notedWake = window.chart().scene().wakeUps();
    const auto noteChanges = [&] {
        if (window.chart().scene().wakeUps() == notedWake)
            return;
        notedWake = window.chart().scene().wakeUps();
        const qint64 now = clock.nanoseconds();
        for (const SceneChange &change : window.chart().lastChanges()) {
            atChange.push_back(double(now - change.dueMs * 1000000) / 1e6);
            pendingDues.append(change.dueMs);
        }
    };
    QObject::connect(&window.chart(), &NightChart::lightsChanged, &window, noteChanges);
    paints.painting = noteChanges;
    paints.painted = [&] {
        for (qint64 due : std::as_const(pendingDues))
            atPaint.push_back(double(paints.lastPaintEndNs - due * 1000000) / 1e6);
        pendingDues.clear();
    };
    const qint64 wakeUpsBefore = window.chart().scene().wakeUps();
    const long switchesBefore = contextSwitches();
    const double cpuBefore = processorSeconds();
    const qint64 wallBefore = clock.nanoseconds();
    waitFor(seconds * 1000);
    const double wall = double(clock.nanoseconds() - wallBefore) / 1e9;
    const double cpu = processorSeconds() - cpuBefore;
    const qint64 wakeUps = window.chart().scene().wakeUps() - wakeUpsBefore;
    const long switches = contextSwitches() - switchesBefore;
    QObject::disconnect(&window.chart(), &NightChart::lightsChanged, &window, nullptr);
    paints.painting = nullptr;
    paints.painted = nullptr;
    const int paintsBefore = paints.paintCount;

    // Dragging the chart: a frame is the move and the paint of the whole view.
    std::vector<double> frames;
    const QPointF middle(view.width() / 2.0, view.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, middle, view.mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    for (int frame = 1; frame <= 120; ++frame) {
        const QPointF at = middle + QPointF(8.0 * (frame % 60 < 30 ? frame % 30 : 30 - frame % 30), 3.0 * (frame % 20));
        const qint64 before = clock.nanoseconds();
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        view.repaint();
        frames.push_back(double(clock.nanoseconds() - before) / 1e6);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, middle, view.mapToGlobal(middle), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &release);
    const int panPaints = paints.paintCount - paintsBefore;

    out << QStringLiteral("%1 lights in view (%2 timed), view %3 x %4\n")
               .arg(count)
               .arg(window.chart().inView().size())
               .arg(view.width())
               .arg(view.height());
    out << QStringLiteral("  first drawn chart   %1 ms from the window's making (list given, coast read)\n")
               .arg(ms(firstChartMs));
    out << QStringLiteral("  processor           %1 % of a core over %2 s\n").arg(100.0 * cpu / wall, 0, 'f', 2).arg(wall, 0, 'f', 1);
    out << QStringLiteral("  wake-ups            %1 a second of the scene's timer; %2 context switches a second\n")
               .arg(double(wakeUps) / wall, 0, 'f', 1)
               .arg(double(switches) / wall, 0, 'f', 1);
    out << QStringLiteral("  changes             %1 (%2 a second)\n").arg(atChange.size()).arg(double(atChange.size()) / wall, 0, 'f', 1);
    out << QStringLiteral("  late at the change  %1\n").arg(spread(atChange, true));
    out << QStringLiteral("  late when painted   %1\n").arg(spread(atPaint, true));
    out << QStringLiteral("  resident memory     %1 MB\n").arg(residentMegabytes(), 0, 'f', 1);
    out << QStringLiteral("  panning frame       %1 (%2 frames painted of %3)\n").arg(spread(frames)).arg(panPaints).arg(frames.size());
    timeVesselAndSelection(clock, window);
    out.flush();
}

} // namespace

// Runs this bench again at each pixel ratio, its figures printed as they come.
int runAtBothScales(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    for (const char *scale : {"1", "1.5"}) {
        out << QStringLiteral("== pixel ratio %1 (QT_SCALE_FACTOR)\n").arg(QLatin1String(scale));
        out.flush();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), arguments);
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return runAtBothScales(argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("vardelume-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_night_chart"));
    QSettings().clear();
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    RealClock clock;
    const qint64 readStart = clock.nanoseconds();
    const QList<ChartedLight> list = storedLights();
    out << QStringLiteral("the list: %1 lights read in %2 ms; platform %3\n")
               .arg(list.size())
               .arg(ms(double(clock.nanoseconds() - readStart) / 1e6), QGuiApplication::platformName());
    QLabel focus(QStringLiteral("Another window holds the focus."));
    focus.move(0, 0);
    focus.show();
    QList<int> counts{100, 951, 10000};
    if (argc > 2) {
        counts.clear();
        for (int i = 2; i < argc; ++i)
            counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    }
    for (int count : counts) {
        run(clock, list, count, seconds, focus);
        QSettings().clear();
    }
    return 0;
}

// Plays real lights on the real clock in the real window (offscreen) and prints how closely every step's
// onset keeps the deadline schedule, the drift at the end of the light, and the processor time it took.
//
//   bench_light_timing            UQ and Fl(2+1) at x10 with their default periods (about three minutes)
//   bench_light_timing --short    the same lights with short periods (about half a minute)

#include "engine/real_clock.h"
#include "help/help_engine.h"
#include "ui/controls/option_button.h"
#include "ui/controls/text_box.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vardelume;

namespace {

class SilentHelp : public HelpEngine
{
public:
    void winHelp(qint32, const QByteArray &, quint32, quintptr) override {}
};

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(share * double(values.size() - 1) + 0.5);
    return values[at];
}

struct Figures
{
    std::vector<double> errors; // ms late against the schedule, one per onset
    double driftMs = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

// Plays one light x10 and measures every onset against the schedule: the light's start plus the
// intervals of the steps before it, counted here independently of the step clock.
Figures measure(MainForm &form, const RealClock &clock, const QString &characteristic, const QString &period)
{
    Figures figures;
    QElapsedTimer wall;
    double startMs = -1;
    double scheduledMs = 0;
    double nextIntervalMs = 0;
    form.trainer().setStepObserver([&](float, float seconds) {
        const double now = double(clock.nanoseconds()) / 1e6;
        if (startMs < 0)
            startMs = double(form.trainer().stepClock().stepStart());
        scheduledMs += nextIntervalMs;
        figures.errors.push_back(now - startMs - scheduledMs);
        nextIntervalMs = double(Trainer::stepInterval(seconds).value_or(0));
    });

    form.findChild<TextBox *>(QStringLiteral("Text1"))->setText(characteristic);
    form.findChild<TextBox *>(QStringLiteral("Colour"))->setText(QStringLiteral("W"));
    form.findChild<TextBox *>(QStringLiteral("Text2"))->setText(period);
    form.findChild<OptionButton *>(QStringLiteral("Repeat10"))->setChecked(true);

    const double cpuBefore = processorSeconds();
    wall.start();
    QEventLoop loop;
    form.goClick();
    while (form.trainer().lightRunning())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    const double endMs = double(clock.nanoseconds()) / 1e6;
    const qint64 endNs = wall.nsecsElapsed();
    figures.cpuSeconds = processorSeconds() - cpuBefore;
    figures.wallSeconds = double(endNs) / 1e9;
    // The light ends at the tick of its last step: compare that with the schedule too.
    scheduledMs += nextIntervalMs;
    figures.driftMs = endMs - startMs - scheduledMs;
    form.trainer().setStepObserver({});
    return figures;
}

void report(const QString &name, const Figures &f)
{
    QTextStream out(stdout);
    out << qSetFieldWidth(0) << name << " x10: " << f.errors.size() << " onsets in " << QString::number(f.wallSeconds, 'f', 2)
        << " s\n  onset error against the schedule (ms): median " << QString::number(percentile(f.errors, 0.5), 'f', 3)
        << ", p99 " << QString::number(percentile(f.errors, 0.99), 'f', 3)
        << ", max " << QString::number(*std::max_element(f.errors.begin(), f.errors.end()), 'f', 3)
        << "\n  drift at the end (ms): " << QString::number(f.driftMs, 'f', 3)
        << "\n  processor: " << QString::number(100.0 * f.cpuSeconds / f.wallSeconds, 'f', 2) << " % of one core\n";
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool shortRun = app.arguments().contains(QStringLiteral("--short"));
    RealClock clock;
    SilentHelp help;
    MainForm form(clock, help, QStringLiteral(VARDELUME_PROGRAM_DIR));
    form.setEndProgram([] {});
    form.Load();

    report(QStringLiteral("UQ"), measure(form, clock, QStringLiteral("UQ"), shortRun ? QStringLiteral("1") : QString()));
    report(QStringLiteral("Fl(2+1)"), measure(form, clock, QStringLiteral("Fl(2+1)"), shortRun ? QStringLiteral("6") : QString()));
    return 0;
}

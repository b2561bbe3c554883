// SPDX-License-Identifier: GPL-3.0-or-later
// Plays real lights on the real clock in the real window and prints how closely every step's onset keeps
// the deadline schedule, the first flash of every period after its dark, the drift at the end of the
// light, how often the event loop woke, and the processor time it took; first how late the step clock's
// own ticks come, with nothing to show.
//
//   bench_light_timing            UQ, Fl(2+1), Fl(3) period 10 at x10, Fl(2+1) period 60 at x5 (about 10 min)
//   bench_light_timing --short    quick lights and Fl(3) period 10 only (about a minute and a half)
//   --focus                       gives the focus to the trainer: the cursor in Text1 blinks and wakes the loop
//   --rearming-timer              times the steps with the re-arming timer of platforms without a kernel one
//   --onsets                      prints every onset: play, column, state, scheduled ms, error ms
//   --chart                       the charted lights only
//
// Then charted lights at chart rates, played as the chart panel plays them: by a chart light player on the
// window's step clock, on the panel's lamp, its strip's play head following.
//
// It plays on the platform that QT_QPA_PLATFORM names (xcb on an X server shows what the screen shows),
// offscreen otherwise. Without --focus another window holds the focus, as a chart that the learner reads:
// nothing in the trainer wakes the loop between steps, and the loop sleeps through every dark.

#include "bench/bench_figures.h"
#include "characteristics/trainer.h"
#include "chart/chart_entry.h"
#include "chart/entry_reader.h"
#include "chart/timing_rules.h"
#include "engine/real_clock.h"
#include "engine/step_clock.h"
#include "tests/support/silent_help.h"
#include "ui/controls/option_button.h"
#include "ui/controls/text_box.h"
#include "ui/learning/chart_entries_page.h"
#include "ui/main_form.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"
#include "ui/chart_lamp/phase_strip.h"
#include "ui/side_panels.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace vardelume;
using namespace vardelume::bench;

namespace {

struct Light
{
    QString characteristic;
    QString period; // empty: the light's default
    const char *repeat;
};

struct Onset
{
    int play;
    int column;
    bool lit;
    double scheduledMs;
    double errorMs;
};

struct Figures
{
    std::vector<Onset> onsets;
    double driftMs = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int wakeUps = 0;
};

// Starts a light and runs the event loop until it ends, counting the loop's wake-ups, the processor time
// and the wall time; returns the clock's nanoseconds at the end.
qint64 runLight(Figures &figures, const RealClock &clock, Trainer &trainer, const std::function<void()> &start)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const auto counting = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++figures.wakeUps; });
    const double cpuBefore = processorSeconds();
    const qint64 wallStart = clock.nanoseconds();
    QEventLoop loop;
    start();
    while (trainer.lightRunning())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 wallEnd = clock.nanoseconds();
    figures.cpuSeconds = processorSeconds() - cpuBefore;
    QObject::disconnect(counting);
    figures.wallSeconds = double(wallEnd - wallStart) / 1e9;
    return wallEnd;
}

// Plays one light and measures every onset against the schedule: the light's start plus the intervals of
// the steps before it, counted here independently of the step clock.
Figures measure(MainForm &form, const RealClock &clock, const Light &light)
{
    Figures figures;
    double startMs = -1;
    double scheduledMs = 0;
    double nextIntervalMs = 0;
    int play = -1;
    Trainer &trainer = form.trainer();
    trainer.setStepObserver([&](float state, float seconds, qint64 onsetMs) {
        const double now = double(clock.nanoseconds()) / 1e6;
        if (startMs < 0)
            startMs = double(onsetMs);
        scheduledMs += nextIntervalMs;
        const int column = int(trainer.Cursor);
        if (column == 0)
            ++play;
        figures.onsets.push_back({play, column, state == Lit, scheduledMs, now - startMs - scheduledMs});
        nextIntervalMs = double(Trainer::stepInterval(seconds).value_or(0));
    });

    form.findChild<TextBox *>(QStringLiteral("Text1"))->setText(light.characteristic);
    form.findChild<TextBox *>(QStringLiteral("Colour"))->setText(QStringLiteral("W"));
    form.findChild<TextBox *>(QStringLiteral("Text2"))->setText(light.period);
    form.findChild<OptionButton *>(QString::fromLatin1(light.repeat))->setChecked(true);

    const qint64 wallEnd = runLight(figures, clock, trainer, [&] { form.goClick(); });
    // The light ends at the tick of its last step: compare that with the schedule too.
    scheduledMs += nextIntervalMs;
    figures.driftMs = double(wallEnd) / 1e6 - startMs - scheduledMs;
    trainer.setStepObserver({});
    return figures;
}

// Plays `periods` periods of a charted light by `player`, its strip following, and measures every phase's
// onset against the schedule: the light's start plus the phases before it, counted here from the chart's
// own phases.
Figures measureChart(Trainer &trainer, const RealClock &clock, ChartLightPlayer &player, PhaseStrip &strip,
                     const QString &entry, int periods)
{
    Figures figures;
    const QList<chart::Phase> phases = chart::phasesOfOnePeriod(*chart::readChartEntry(entry).entry);
    double startMs = -1;
    double scheduledMs = 0;
    double nextMs = 0;
    int play = -1;
    player.setPhaseObserver([&](int index, qint64 onsetMs) {
        const double now = double(clock.nanoseconds()) / 1e6;
        if (startMs < 0)
            startMs = double(onsetMs);
        scheduledMs += nextMs;
        if (index == 0)
            ++play;
        figures.onsets.push_back({play, index, phases.at(index).lit(), scheduledMs, now - startMs - scheduledMs});
        nextMs = phases.at(index).ms;
    });
    strip.setPhases(phases);
    const qint64 wallEnd = runLight(figures, clock, trainer, [&] { player.play(phases, &strip, periods); });
    player.setPhaseObserver({});
    scheduledMs += nextMs;
    figures.driftMs = double(wallEnd) / 1e6 - startMs - scheduledMs;
    return figures;
}

// The step clock alone, with no lamp to show: how late its ticks come against their deadlines.
std::vector<double> bareTicks(RealClock &clock, int steps, qint64 intervalMs)
{
    std::vector<double> errors;
    StepClock stepClock(clock);
    QEventLoop loop;
    std::function<void()> next = [&] {
        if (int(errors.size()) == steps) {
            loop.quit();
            return;
        }
        stepClock.wait(intervalMs, [&] {
            errors.push_back(double(clock.nanoseconds()) / 1e6 - double(stepClock.stepStart()));
            next();
        });
    };
    stepClock.beginPlay();
    next();
    loop.exec();
    return errors;
}

QString summary(const std::vector<double> &errors)
{
    if (errors.empty())
        return QStringLiteral("none");
    return QStringLiteral("median %1, p99 %2, max %3")
        .arg(ms(percentile(errors, 0.5)), ms(percentile(errors, 0.99)),
             ms(*std::max_element(errors.begin(), errors.end())));
}

void report(const QString &title, const Figures &f, bool eachOnset)
{
    QTextStream out(stdout);
    // The first onset is the click itself; every later one is timed by the step timer.
    std::vector<double> timed, withinPlays, firstFlashes;
    QStringList firstList;
    int lastPlay = 0;
    for (std::size_t i = 1; i < f.onsets.size(); ++i) {
        const Onset &onset = f.onsets[i];
        timed.push_back(onset.errorMs);
        if (onset.column > 0)
            withinPlays.push_back(onset.errorMs);
        if (onset.lit && onset.play != lastPlay) {
            lastPlay = onset.play;
            firstFlashes.push_back(onset.errorMs);
            firstList << ms(onset.errorMs);
        }
    }
    out << title << ": " << f.onsets.size() << " onsets in " << QString::number(f.wallSeconds, 'f', 2) << " s, event loop woke "
        << f.wakeUps << " times\n"
        << "  onset error against the schedule (ms): " << summary(timed) << "\n"
        << "  steps after the first of a play, no rebuild before them (ms): " << summary(withinPlays) << "\n"
        << "  first flash of every later period (ms): " << summary(firstFlashes) << "\n"
        << "    " << firstList.join(QStringLiteral(" ")) << "\n"
        << "  drift at the end (ms): " << ms(f.driftMs) << "\n"
        << "  processor: " << QString::number(100.0 * f.cpuSeconds / f.wallSeconds, 'f', 2) << " % of one core\n";
    if (eachOnset)
        for (const Onset &onset : f.onsets)
            out << "    play " << onset.play + 1 << " column " << onset.column << (onset.lit ? " lit " : " dark ")
                << ms(onset.scheduledMs) << " " << ms(onset.errorMs) << "\n";
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool shortRun = arguments.contains(QStringLiteral("--short"));
    const bool keepFocus = arguments.contains(QStringLiteral("--focus"));
    const bool eachOnset = arguments.contains(QStringLiteral("--onsets"));
    const bool reArming = arguments.contains(QStringLiteral("--rearming-timer"));
    const bool chartOnly = arguments.contains(QStringLiteral("--chart"));
    RealClock clock(reArming ? RealClock::TimerKind::ReArming : RealClock::TimerKind::Best);
    testing::SilentHelp help;
    MainForm form(clock, help, QStringLiteral(VARDELUME_PROGRAM_DIR));
    form.setEndProgram([] {});
    form.Load();
    // Another window holds the focus, as a chart that the learner reads beside the lamp; with --focus the
    // trainer's window does, and the cursor in its characteristics field blinks.
    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    QWidget &focused = keepFocus ? static_cast<QWidget &>(form) : elsewhere;
    focused.show();
    focused.activateWindow();
    QEventLoop settling;
    QTimer::singleShot(300, &settling, &QEventLoop::quit);
    settling.exec();

    const QList<Light> lights = shortRun ? QList<Light>{{QStringLiteral("UQ"), QStringLiteral("1"), "Repeat10"},
                                                        {QStringLiteral("Fl(2+1)"), QStringLiteral("6"), "Repeat5"},
                                                        {QStringLiteral("Fl(3)"), QStringLiteral("10"), "Repeat5"}}
                                         : QList<Light>{{QStringLiteral("UQ"), QString(), "Repeat10"},
                                                        {QStringLiteral("Fl(2+1)"), QString(), "Repeat10"},
                                                        {QStringLiteral("Fl(3)"), QStringLiteral("10"), "Repeat10"},
                                                        {QStringLiteral("Fl(2+1)"), QStringLiteral("60"), "Repeat5"}};
    QTextStream(stdout) << "platform " << QGuiApplication::platformName() << ", "
                        << (reArming ? "re-arming" : "default") << " timer, focus "
                        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("elsewhere"))
                        << "\n";
    QTextStream(stdout) << "step clock alone, 100 steps of 62 ms, tick error (ms): " << summary(bareTicks(clock, 100, 62))
                        << "\n";
    for (const Light &light : chartOnly ? QList<Light>() : lights) {
        const QString period = light.period.isEmpty() ? QStringLiteral("default period") : QStringLiteral("period ") + light.period;
        report(light.characteristic + QStringLiteral(", ") + period + QStringLiteral(", ")
                   + QString::fromLatin1(light.repeat).mid(6) + QStringLiteral(" plays"),
               measure(form, clock, light), eachOnset);
    }

    // The chart lamp, at chart rates, in the learning window's chart entries, its strip following the lamp.
    form.openLearning(LearningWindow::View::ChartEntries);
    focused.activateWindow();
    ChartLightPlayer &player = form.learning()->chartEntries().player();
    auto &strip = *form.learning()->findChild<PhaseStrip *>(QStringLiteral("ChartStrip"));
    const QList<std::pair<QString, int>> charted = shortRun
        ? QList<std::pair<QString, int>>{{QStringLiteral("UQ.W"), 40}, {QStringLiteral("VQ(6)+LFl.W.10s"), 2},
                                         {QStringLiteral("Fl(3)W.10s"), 3}}
        : QList<std::pair<QString, int>>{{QStringLiteral("UQ.W"), 120}, {QStringLiteral("VQ(6)+LFl.W.10s"), 5},
                                         {QStringLiteral("Fl(2+1)G.10s"), 5}, {QStringLiteral("Mo(U)W.15s"), 3},
                                         {QStringLiteral("Fl(3)W.10s"), 3}};
    for (const auto &[entry, periods] : charted)
        report(QStringLiteral("chart lamp %1, %2 periods").arg(entry).arg(periods),
               measureChart(form.trainer(), clock, player, strip, entry, periods), eachOnset);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Plays charted lights on the chart lamp with the tone on, on the real clock, and prints how long after
// each lit phase's onset (and each dark one's) the stream was handed the tone's start (or end), and when
// that sound comes out of the stream: the hand-off, the sound the stream still held ahead of it and where
// it lies in what was handed. Then how much each flash heard is longer or shorter than the flash shown,
// and the processor time. The sound server's own latency to the speaker comes on top, the same for both.
//
//   bench_lamp_tone            Fl(3)W.10s, VQ(6)+LFl.W.10s, Q.W and FFl.W.10s (about a minute)
//   --onsets                   prints every start and stop: scheduled ms, hand-off ms, heard ms
//
// It needs a sound output; where there is none, run it under a sound server with a null sink:
//   pulseaudio -D --exit-idle-time=-1 --system=false && pactl load-module module-null-sink

#include "bench/bench_figures.h"
#include "chart/chart_entry.h"
#include "chart/entry_reader.h"
#include "chart/timing_rules.h"
#include "engine/one_light.h"
#include "engine/real_clock.h"
#include "ui/chart_lamp/audio_tone_sink.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"

#include <QApplication>
#include <QEventLoop>
#include <QTextStream>

#include <memory>
#include <vector>

using namespace vardelume;
using namespace vardelume::bench;

namespace {

struct Change
{
    bool sounding;
    double atMs;   // scheduled onset, or the hand-off
    double aheadMs = 0;
};

struct Figures
{
    std::vector<Change> onsets;   // the lamp's lit/dark changes, on the schedule
    std::vector<Change> handoffs; // the tone's starts and stops as the sink was handed them
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

QString summary(const std::vector<double> &values)
{
    if (values.empty())
        return QStringLiteral("none");
    return QStringLiteral("median %1, p95 %2, min %3, max %4")
        .arg(ms(percentile(values, 0.5)), ms(percentile(values, 0.95)),
             ms(*std::min_element(values.begin(), values.end())), ms(*std::max_element(values.begin(), values.end())));
}

Figures measure(ChartLightPlayer &player, AudioToneSink *&sink, const RealClock &clock, const QString &entry, int periods)
{
    Figures f;
    const QList<chart::Phase> phases = chart::phasesOfOnePeriod(*chart::readChartEntry(entry).entry);
    bool wasLit = false;
    player.setPhaseObserver([&](int index, qint64 onsetMs) {
        if (phases.at(index).lit() != wasLit)
            f.onsets.push_back({!wasLit, double(onsetMs)});
        wasLit = phases.at(index).lit();
    });
    sink->setHandoffObserver([&](bool sounding, double aheadMs) {
        f.handoffs.push_back({sounding, double(clock.nanoseconds()) / 1e6, aheadMs});
    });
    const double cpuBefore = processorSeconds();
    const qint64 wallStart = clock.nanoseconds();
    player.play(phases, nullptr, periods);
    QEventLoop loop;
    while (player.playing())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    f.onsets.push_back({false, double(clock.nanoseconds()) / 1e6}); // the light's end darkens the lamp
    // The last stop reaches the sink at its next pull.
    const qint64 settle = clock.nanoseconds() + 200'000'000;
    while (clock.nanoseconds() < settle)
        loop.processEvents(QEventLoop::AllEvents, 20);
    f.wallSeconds = double(clock.nanoseconds() - wallStart) / 1e9;
    f.cpuSeconds = processorSeconds() - cpuBefore;
    player.setPhaseObserver({});
    sink->setHandoffObserver({});
    return f;
}

void report(const QString &title, const Figures &f, bool eachChange)
{
    QTextStream out(stdout);
    std::vector<double> startHandoff, startHeard, stopHandoff, stopHeard, lengthError;
    std::size_t h = 0;
    double heardStart = 0, shownStart = 0;
    int unmatched = 0;
    for (const Change &onset : f.onsets) {
        while (h < f.handoffs.size() && f.handoffs[h].sounding != onset.sounding)
            ++h;
        if (h == f.handoffs.size()) {
            ++unmatched;
            continue;
        }
        const Change &handoff = f.handoffs[h++];
        const double handed = handoff.atMs - onset.atMs;
        const double heard = handed + handoff.aheadMs;
        (onset.sounding ? startHandoff : stopHandoff).push_back(handed);
        (onset.sounding ? startHeard : stopHeard).push_back(heard);
        if (onset.sounding) {
            heardStart = handoff.atMs + handoff.aheadMs;
            shownStart = onset.atMs;
        } else {
            lengthError.push_back((handoff.atMs + handoff.aheadMs - heardStart) - (onset.atMs - shownStart));
        }
        if (eachChange)
            out << "    " << (onset.sounding ? "start " : "stop  ") << ms(onset.atMs - f.onsets.front().atMs) << " handed "
                << ms(handed) << " heard " << ms(heard) << "\n";
    }
    out << title << ": " << f.onsets.size() << " changes, " << f.handoffs.size() << " hand-offs, " << unmatched
        << " unmatched, " << QString::number(f.wallSeconds, 'f', 1) << " s\n"
        << "  start handed to the sink after the onset (ms): " << summary(startHandoff) << "\n"
        << "  start out of the sink after the onset (ms):    " << summary(startHeard) << "\n"
        << "  stop handed to the sink after the onset (ms):  " << summary(stopHandoff) << "\n"
        << "  stop out of the sink after the onset (ms):     " << summary(stopHeard) << "\n"
        << "  flash heard less flash shown (ms):             " << summary(lengthError) << "\n"
        << "  processor: " << QString::number(100.0 * f.cpuSeconds / f.wallSeconds, 'f', 2) << " % of one core\n";
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool eachChange = app.arguments().contains(QStringLiteral("--onsets"));
    RealClock clock;
    OneLight engine(clock);
    ChartLampView lamp;
    AudioToneSink *sink = nullptr;
    ChartLightPlayer player(engine, clock, lamp, [&sink] {
        auto made = std::make_unique<AudioToneSink>();
        sink = made.get();
        return made;
    });
    player.tone().setEnabled(true);
    QTextStream out(stdout);
    if (!sink || !sink->open()) {
        out << "no sound output: nothing to measure (see the header for a null sink)\n";
        return 1;
    }
    out << "sink buffer " << AudioToneSink::BufferMs << " ms asked, fade " << AudioToneSink::FadeMs << " ms\n";
    out.flush();
    // The stream settles before the first light.
    QEventLoop settling;
    const qint64 settled = clock.nanoseconds() + 500'000'000;
    while (clock.nanoseconds() < settled)
        settling.processEvents(QEventLoop::AllEvents, 20);
    const QList<std::pair<QString, int>> lights{{QStringLiteral("Fl(3)W.10s"), 2},
                                               {QStringLiteral("VQ(6)+LFl.W.10s"), 2},
                                               {QStringLiteral("Fl(3)W.10s"), 2},
                                               {QStringLiteral("Q.W"), 20},
                                               {QStringLiteral("FFl.W.10s"), 1}};
    for (const auto &[entry, periods] : lights)
        report(QStringLiteral("%1, %2 periods").arg(entry).arg(periods), measure(player, sink, clock, entry, periods),
               eachChange);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "ui/chart_lamp/lamp_tone.h"

#include <QList>

#include <functional>
#include <limits>
#include <memory>

namespace vardelume {

class ChartLampView;
class Clock;
class OneLight;
class PhaseStrip;
class Timer;

// Plays the phases of a charted light on a chart lamp, period after period, as the one light of the
// trainer on its step clock. A strip may follow it: its play head stands where the lamp stands in
// the period, and wakes only when it moves onto another column of device pixels, at most once a frame.
class ChartLightPlayer
{
public:
    // "Until stopped": more periods than anyone watches.
    static constexpr int Endless = std::numeric_limits<int>::max();
    // The play head moves at most this often: a wake of the event loop costs about as much as the
    // repaint, so eight a second keep a slow light's strip near a fifth of a percent of a core.
    static constexpr qint64 FrameMs = 125;

    // The tone sounds on the sound system unless `toneSink` makes another sink.
    ChartLightPlayer(OneLight &light, Clock &clock, ChartLampView &lamp, ToneSinkFactory toneSink = {});
    ~ChartLightPlayer();

    // Ends the light that plays and plays `phases` `periods` times; `strip` follows it when given.
    void play(QList<chart::Phase> phases, PhaseStrip *strip, int periods);
    // As play, for lamps that keep one rhythm in colours of their own: lamp k plays lamps[k], in step with
    // the first lamp's timing.
    void playLamps(QList<QList<chart::Phase>> lamps, PhaseStrip *strip, int periods);
    // Sets the lamp to the entry's lamps, then plays their phases as seen from `sector`.
    void playEntry(const chart::ChartEntry &entry, int sector, PhaseStrip *strip, int periods);
    // Ends the light when it is this player's.
    void stop();
    // Ends the light that plays, whoever's it is, as a new one would.
    void endLight();
    bool playing() const { return playing_; }
    // Drops the play head's timer, as the program ends.
    void halt();

    // A soft tone while the lamp is lit: off until the learner turns it on, and remembered between runs.
    void setToneWhileLit(bool on);
    bool toneWhileLit() const { return tone_.enabled(); }
    LampTone &tone() { return tone_; }

    // Told at the onset of every phase, once the lamp shows it, with the onset on the schedule (for
    // measuring).
    using PhaseObserver = std::function<void(int phase, qint64 onsetMs)>;
    void setPhaseObserver(PhaseObserver observer) { phaseObserver_ = std::move(observer); }
    // Told each time the light has played one whole period, to its last phase's end.
    using PeriodObserver = std::function<void()>;
    void setPeriodObserver(PeriodObserver observer) { periodObserver_ = std::move(observer); }

private:
    void showPhase(int phase, qint64 onsetMs);
    void armPlayhead();
    void movePlayhead();
    void finish();

    OneLight &light_;
    Clock &clock_;
    ChartLampView &lamp_;
    LampTone tone_;
    std::unique_ptr<Timer> playheadTimer_;
    PhaseObserver phaseObserver_;
    PeriodObserver periodObserver_;
    QList<chart::Phase> phases_;  // the first lamp's
    QList<QList<chart::Phase>> lamps_;
    QList<int> lengths_;
    QList<qint64> phaseStart_; // into the period
    PhaseStrip *strip_ = nullptr;
    int phase_ = -1;
    qint64 onsetMs_ = 0;
    qint64 lastMoveMs_ = 0;
    bool playing_ = false;
};

} // namespace vardelume

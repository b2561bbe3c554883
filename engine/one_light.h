// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"
#include "engine/step_clock.h"

#include <QList>

#include <functional>
#include <optional>

namespace vardelume {

// The trainer's one light, whichever lamp shows it, and the step machinery that plays it: a play is a
// list of steps on the deadline step clock, each arming the timer whose tick carries the play on, so no
// event loop is ever nested. Starting a light ends the one that plays (its remaining plays are dropped and
// its closing actions run). The main window's engine is one (LightEngine); the learning window's chart
// lamps play through the same one, so a light started there ends the main window's and the other way round.
class OneLight
{
public:
    using Action = std::function<void()>;

    explicit OneLight(Clock &clock);
    OneLight(const OneLight &) = delete;
    OneLight &operator=(const OneLight &) = delete;
    virtual ~OneLight() = default;

    // Plays timed phases of whole milliseconds (a charted light) on the step clock, as a play of the one
    // light: `show` is told the index of each phase and its onset on the step clock's schedule. A phase
    // shorter than the clock's shortest wait is shown and passed over.
    using ShowPhase = std::function<void(int phase, qint64 onsetMs)>;
    void playPhases(QList<int> phaseMs, ShowPhase show, Action then = {});

    // One light at a time: a light is a number of plays and the actions that close it.
    void startLight(int plays, Action playOnce, Action closing);
    void endLight();
    bool lightRunning() const { return light_.active; }
    bool playing() const { return playing_; }

    // Told at the onset of every step that plays, with the onset on the schedule, before its wait is armed
    // (for measuring).
    using StepObserver = std::function<void(float state, float seconds, qint64 onsetMs)>;
    void setStepObserver(StepObserver observer) { stepObserver_ = std::move(observer); }

protected:
    // What a play walks through: it goes back to its first step, tells whether a step remains, shows the
    // step (which arms its wait unless the step is passed over) and moves on to the next.
    struct Player
    {
        Action rewind;
        std::function<bool()> stepRemains;
        Action showStep;
        Action advance;
        Action afterLoop;
        Action then;
    };
    // Starts a play; a play started over one that plays ends that one, whose light does not go on.
    void startPlay(Player player);
    // Arms the wait of the step shown; none: the step is passed over.
    void armStep(std::optional<qint64> intervalMs);
    // Tells the step observer of a step shown now.
    void observeStep(float state, float seconds) const;

private:
    struct Light
    {
        bool active = false;
        int remaining = 0;
        Action playOnce;
        Action closing;
    };

    void step();
    void finishPlay();
    void stopPlay();
    void continueLight();
    void closeLight();

    StepClock stepClock_;
    Player player_;
    Light light_;
    StepObserver stepObserver_;
    bool playing_ = false;
    bool stepArmed_ = false;
    // While set, the end of a play leaves the light to whoever set it: the loop that builds the light's
    // plays one by one, or a play started by hand over the one that plays, which ends that one for good.
    bool lightHeld_ = false;
};

} // namespace vardelume

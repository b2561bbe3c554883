// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"

#include <functional>
#include <memory>

namespace vardelume {

// A step timer with a deadline schedule: step k of a play ends at the play's start plus the intervals of
// the steps up to it, and that deadline itself is what the timer is given, so neither the time spent
// between steps nor a late wake-up ever adds up to drift. A play that begins inside the tick that ended
// the previous one (the next repetition of a light) continues that schedule instead of restarting it from
// a late "now". Everything the trainer times keeps its schedule on one of these.
//
// After a stop (a suspended machine, a stopped process) the steps whose time went by while stopped are
// passed within the one late tick, so the light goes on at the step that is due now, on its schedule; no
// step is shown for a sliver of a frame.
class StepClock
{
public:
    // The longest and shortest wait the timer can arm, in milliseconds.
    static constexpr qint64 LongestWait = 65535;
    static constexpr qint64 ShortestWait = 1;
    // One frame of a 60 Hz screen, rounded up: after a stop, a step with less than this left is passed.
    static constexpr qint64 FrameMs = 17;
    // After a stop longer than this many steps, the schedule starts afresh from the step due then.
    static constexpr int MostStepsPassed = 10000;

    explicit StepClock(Clock &clock);

    void beginPlay();
    // Runs onTick at intervalMs after the previous step's deadline (at once when that time has passed).
    void wait(qint64 intervalMs, std::function<void()> onTick);
    void cancel();

    // The time on the schedule at which the next wait starts: the start of the step that is about to be
    // armed, or, once armed, its deadline.
    qint64 stepStart() const { return scheduled_; }

private:
    void tick(qint64 deadline, std::function<void()> onTick);
    bool passedWhileStopped(qint64 now) const;

    Clock &clock_;
    std::unique_ptr<Timer> timer_;
    qint64 scheduled_ = 0;
    qint64 tickDeadline_ = 0;
    bool inTick_ = false;
    std::function<void()> passed_; // a step over before it could be shown, run next in the same tick
    int passedCount_ = 0;
};

} // namespace vardelume

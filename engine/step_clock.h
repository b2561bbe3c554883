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
class StepClock
{
public:
    // The longest and shortest wait the timer can arm, in milliseconds.
    static constexpr qint64 LongestWait = 65535;
    static constexpr qint64 ShortestWait = 1;

    explicit StepClock(Clock &clock);

    void beginPlay();
    // Runs onTick at intervalMs after the previous step's deadline (at once when that time has passed).
    void wait(qint64 intervalMs, std::function<void()> onTick);
    void cancel();

    // The time on the schedule at which the next wait starts: the start of the step that is about to be
    // armed, or, once armed, its deadline.
    qint64 stepStart() const { return scheduled_; }

private:
    Clock &clock_;
    std::unique_ptr<Timer> timer_;
    qint64 scheduled_ = 0;
    qint64 tickDeadline_ = 0;
    bool inTick_ = false;
};

} // namespace vardelume

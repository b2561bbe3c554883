// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"

#include <QElapsedTimer>

namespace vardelume {

// Time from QElapsedTimer; ticks from a kernel timer that sleeps to the deadline itself where the platform
// has one (a timerfd on Linux), else from a precise Qt timer that re-arms toward the deadline.
class RealClock : public Clock
{
public:
    enum class TimerKind {
        Best,     // the kernel's deadline timer where there is one, else the re-arming timer
        ReArming, // the re-arming timer everywhere
    };
    // The longest sleep of the re-arming timer: the event loop may wake late from a long sleep by about a
    // thousandth of it, so it never sleeps long.
    static constexpr qint64 LongestSleepMs = 100;

    explicit RealClock(TimerKind kind = TimerKind::Best);
    qint64 now() const override;
    // The same time to the nanosecond, for deadlines finer than now() and for measuring.
    qint64 nanoseconds() const { return elapsed_.nsecsElapsed(); }
    std::unique_ptr<Timer> createTimer() override;

private:
    QElapsedTimer elapsed_;
    TimerKind kind_;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace vardelume {

// A single-shot timer that ticks at a deadline on its clock's time: its tick runs on the user-interface
// thread, never before the deadline. A deadline, not an interval, so that no rounding and no late wake-up
// can add up over a schedule.
class Timer
{
public:
    virtual ~Timer() = default;
    // Arms the timer to tick at deadlineMs (a deadline already past ticks as soon as the event loop runs,
    // never inside this call). Re-arming replaces the pending tick.
    virtual void start(qint64 deadlineMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
};

// The one source of time of the trainer: the real one in the program, a fake one in tests.
class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start.
    virtual qint64 now() const = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

} // namespace vardelume

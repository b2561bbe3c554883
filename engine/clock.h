#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace vardelume {

// A single-shot timer: its tick runs on the user-interface thread, never early.
class Timer
{
public:
    virtual ~Timer() = default;
    // Arms the timer to tick after intervalMs (0 ticks as soon as the event loop runs). Re-arming replaces
    // the pending tick.
    virtual void start(qint64 intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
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

#pragma once

#include "engine/clock.h"

#include <QElapsedTimer>

namespace vardelume {

// Time from QElapsedTimer, ticks from single-shot precise QTimers.
class RealClock : public Clock
{
public:
    RealClock();
    qint64 now() const override;
    // The same time to the nanosecond, for measuring how closely ticks keep their schedule.
    qint64 nanoseconds() const { return elapsed_.nsecsElapsed(); }
    std::unique_ptr<Timer> createTimer() override;

private:
    QElapsedTimer elapsed_;
};

} // namespace vardelume

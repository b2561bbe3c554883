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
    std::unique_ptr<Timer> createTimer() override;

private:
    QElapsedTimer elapsed_;
};

} // namespace vardelume

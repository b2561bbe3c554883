// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"

namespace vardelume::testing {

// A clock whose timers tick a fixed time after their deadline, as the timer of a busy window does; with no
// lateness it is the clock it wraps.
class LateClock : public Clock
{
public:
    LateClock(Clock &inner, qint64 lateMs) : inner_(inner), lateMs_(lateMs) {}

    qint64 now() const override { return inner_.now(); }
    std::unique_ptr<Timer> createTimer() override;

private:
    Clock &inner_;
    qint64 lateMs_;
};

} // namespace vardelume::testing

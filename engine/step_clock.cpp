// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/step_clock.h"

#include <QScopedValueRollback>

namespace vardelume {

StepClock::StepClock(Clock &clock) : clock_(clock), timer_(clock.createTimer()) {}

void StepClock::beginPlay()
{
    scheduled_ = inTick_ ? tickDeadline_ : clock_.now();
}

void StepClock::wait(qint64 intervalMs, std::function<void()> onTick)
{
    scheduled_ += intervalMs;
    const qint64 now = clock_.now();
    if (inTick_ && passedWhileStopped(now)) {
        if (++passedCount_ <= MostStepsPassed) {
            passed_ = std::move(onTick);
            return;
        }
        scheduled_ = now + intervalMs;
    }
    const qint64 deadline = scheduled_;
    timer_->start(deadline, [this, deadline, onTick = std::move(onTick)]() mutable {
        passedCount_ = 0;
        tick(deadline, std::move(onTick));
    });
}

void StepClock::cancel()
{
    timer_->stop();
    passed_ = {};
}

// Runs the tick, then each step that the tick found already over, one after the other rather than nested,
// so that only the step due now is left showing when the tick returns to the event loop.
void StepClock::tick(qint64 deadline, std::function<void()> onTick)
{
    while (onTick) {
        {
            QScopedValueRollback<bool> inTick(inTick_, true);
            QScopedValueRollback<qint64> tickDeadline(tickDeadline_, deadline);
            onTick();
        }
        onTick = std::exchange(passed_, {});
        deadline = scheduled_;
    }
}

// A step whose deadline went by while the trainer was stopped; or, in a tick later than a frame, one with
// less than a frame left.
bool StepClock::passedWhileStopped(qint64 now) const
{
    return scheduled_ <= now || (now - tickDeadline_ > FrameMs && scheduled_ - now < FrameMs);
}

} // namespace vardelume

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
    const qint64 deadline = scheduled_;
    timer_->start(deadline, [this, deadline, onTick = std::move(onTick)] {
        QScopedValueRollback<bool> inTick(inTick_, true);
        QScopedValueRollback<qint64> tickDeadline(tickDeadline_, deadline);
        onTick();
    });
}

void StepClock::cancel()
{
    timer_->stop();
}

} // namespace vardelume

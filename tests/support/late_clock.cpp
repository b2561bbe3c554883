// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/late_clock.h"

namespace vardelume::testing {

namespace {

class LateTimer : public Timer
{
public:
    LateTimer(std::unique_ptr<Timer> inner, qint64 lateMs) : inner_(std::move(inner)), lateMs_(lateMs) {}

    void start(qint64 deadlineMs, std::function<void()> onTick) override
    {
        inner_->start(deadlineMs + lateMs_, std::move(onTick));
    }
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<Timer> inner_;
    qint64 lateMs_;
};

} // namespace

std::unique_ptr<Timer> LateClock::createTimer()
{
    return std::make_unique<LateTimer>(inner_.createTimer(), lateMs_);
}

} // namespace vardelume::testing

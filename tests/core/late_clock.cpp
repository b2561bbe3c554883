#include "tests/core/late_clock.h"

namespace vardelume::testing {

namespace {

class LateTimer : public Timer
{
public:
    LateTimer(std::unique_ptr<Timer> inner, qint64 lateMs) : inner_(std::move(inner)), lateMs_(lateMs) {}

    void start(qint64 intervalMs, std::function<void()> onTick) override
    {
        inner_->start(intervalMs + lateMs_, std::move(onTick));
    }
    void stop() override { inner_->stop(); }
    bool isActive() const override { return inner_->isActive(); }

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

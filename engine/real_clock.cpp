#include "engine/real_clock.h"

#include <QTimer>

#include <limits>

namespace vardelume {

namespace {

class RealTimer : public Timer
{
public:
    RealTimer()
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto tick = onTick_;
            if (tick)
                tick();
        });
    }

    void start(qint64 intervalMs, std::function<void()> onTick) override
    {
        onTick_ = std::move(onTick);
        timer_.start(int(qBound(qint64(0), intervalMs, qint64(std::numeric_limits<int>::max()))));
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

} // namespace

RealClock::RealClock()
{
    elapsed_.start();
}

qint64 RealClock::now() const
{
    return elapsed_.elapsed();
}

std::unique_ptr<Timer> RealClock::createTimer()
{
    return std::make_unique<RealTimer>();
}

} // namespace vardelume

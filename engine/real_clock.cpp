#include "engine/real_clock.h"

#include <QTimer>

#include <limits>

namespace vardelume {

namespace {

class RealTimer : public Timer
{
public:
    explicit RealTimer(const QElapsedTimer &elapsed) : elapsed_(elapsed)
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
        // The interval counts from the whole millisecond that now() reported; the part of a millisecond
        // already gone is taken off, to the nearest millisecond, so ticks keep to the schedule.
        const bool pastHalf = elapsed_.nsecsElapsed() % 1000000 >= 500000;
        const qint64 ms = intervalMs - (pastHalf && intervalMs > 0 ? 1 : 0);
        timer_.start(int(qBound(qint64(0), ms, qint64(std::numeric_limits<int>::max()))));
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    const QElapsedTimer &elapsed_;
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
    return std::make_unique<RealTimer>(elapsed_);
}

} // namespace vardelume

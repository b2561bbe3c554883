// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/real_clock.h"

#include <QTimer>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#endif

namespace vardelume {

namespace {

constexpr qint64 NsPerMs = 1000000;

// A precise Qt timer re-armed toward the deadline, never for more than LongestSleepMs at once.
class ReArmingTimer : public Timer
{
public:
    explicit ReArmingTimer(const RealClock &clock) : clock_(clock)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tickOrReArm(); });
    }

    void start(qint64 deadlineMs, std::function<void()> onTick) override
    {
        onTick_ = std::move(onTick);
        deadlineNs_ = deadlineMs * NsPerMs;
        active_ = true;
        arm();
    }
    void stop() override
    {
        active_ = false;
        timer_.stop();
    }

private:
    void arm()
    {
        // Whole milliseconds, rounded up, so the tick never comes early.
        const qint64 leftMs = (deadlineNs_ - clock_.nanoseconds() + NsPerMs - 1) / NsPerMs;
        timer_.start(int(qBound<qint64>(0, leftMs, RealClock::LongestSleepMs)));
    }
    void tickOrReArm()
    {
        if (!active_)
            return;
        if (clock_.nanoseconds() < deadlineNs_) {
            arm();
            return;
        }
        active_ = false;
        const auto tick = std::move(onTick_); // the tick may re-arm this timer
        tick();
    }

    const RealClock &clock_;
    QTimer timer_;
    std::function<void()> onTick_;
    qint64 deadlineNs_ = 0;
    bool active_ = false;
};

#ifdef Q_OS_LINUX
// A timerfd on the monotonic clock armed with the absolute deadline: the kernel wakes the loop at that
// moment, however long the sleep, where a poll with a long timeout may wake late by a share of it.
class KernelTimer : public Timer
{
public:
    static std::unique_ptr<Timer> create(const RealClock &clock)
    {
        const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0)
            return nullptr;
        return std::unique_ptr<Timer>(new KernelTimer(clock, fd));
    }
    ~KernelTimer() override
    {
        notifier_.reset();
        close(fd_);
    }

    void start(qint64 deadlineMs, std::function<void()> onTick) override
    {
        fallback_.stop();
        onTick_ = std::move(onTick);
        active_ = true;
        // The clock and the kernel's monotonic clock run at the same rate: the offset read now holds.
        timespec monotonic{};
        clock_gettime(CLOCK_MONOTONIC, &monotonic);
        const qint64 nowNs = qint64(monotonic.tv_sec) * 1000000000 + monotonic.tv_nsec;
        // A deadline already past expires at once; zero would disarm the timer instead.
        const qint64 atNs = qMax<qint64>(1, nowNs + deadlineMs * NsPerMs - clock_.nanoseconds());
        itimerspec armed{};
        armed.it_value.tv_sec = time_t(atNs / 1000000000);
        armed.it_value.tv_nsec = long(atNs % 1000000000);
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &armed, nullptr) == 0)
            return;
        // The kernel refused the deadline: the tick still comes, from the re-arming timer.
        qWarning("vardelume: the kernel timer could not be armed (%s); a Qt timer ticks instead", strerror(errno));
        active_ = false;
        fallback_.start(deadlineMs, std::move(onTick_));
    }
    void stop() override
    {
        active_ = false;
        fallback_.stop();
        const itimerspec disarmed{};
        // Disarming fails only for a descriptor that is not a timer; the tick is dropped all the same.
        if (timerfd_settime(fd_, 0, &disarmed, nullptr) != 0)
            qWarning("vardelume: the kernel timer could not be disarmed (%s)", strerror(errno));
    }

private:
    KernelTimer(const RealClock &clock, int fd)
        : clock_(clock), fd_(fd), fallback_(clock), notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read))
    {
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { expired(); });
    }

    void expired()
    {
        // Re-arming or stopping clears an expiry not yet read: then there is nothing to read.
        quint64 expirations = 0;
        if (read(fd_, &expirations, sizeof expirations) != ssize_t(sizeof expirations) || !active_)
            return;
        active_ = false;
        const auto tick = std::move(onTick_); // the tick may re-arm this timer
        tick();
    }

    const RealClock &clock_;
    int fd_;
    ReArmingTimer fallback_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onTick_;
    bool active_ = false;
};
#endif

} // namespace

RealClock::RealClock(TimerKind kind) : kind_(kind)
{
    elapsed_.start();
}

qint64 RealClock::now() const
{
    return elapsed_.elapsed();
}

std::unique_ptr<Timer> RealClock::createTimer()
{
#ifdef Q_OS_LINUX
    if (kind_ == TimerKind::Best)
        if (auto kernel = KernelTimer::create(*this))
            return kernel;
#else
    Q_UNUSED(kind_)
#endif
    return std::make_unique<ReArmingTimer>(*this);
}

} // namespace vardelume

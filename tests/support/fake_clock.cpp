// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fake_clock.h"

namespace vardelume::testing {

struct FakeClock::Entry
{
    bool active = false;
    qint64 due = 0;
    quint64 order = 0;
    std::function<void()> onTick;
};

class FakeTimer : public Timer
{
public:
    explicit FakeTimer(FakeClock &clock) : clock_(clock) { clock_.timers_.append(&entry_); }
    ~FakeTimer() override { clock_.timers_.removeOne(&entry_); }

    void start(qint64 deadlineMs, std::function<void()> onTick) override
    {
        clock_.deadlines_.append(deadlineMs);
        clock_.armed_.append(deadlineMs - clock_.now_);
        entry_.active = true;
        entry_.due = deadlineMs;
        entry_.order = ++clock_.sequence_;
        entry_.onTick = std::move(onTick);
    }
    void stop() override { entry_.active = false; }

private:
    FakeClock &clock_;
    FakeClock::Entry entry_;
};

std::unique_ptr<Timer> FakeClock::createTimer()
{
    return std::make_unique<FakeTimer>(*this);
}

FakeClock::Entry *FakeClock::nextDue(qint64 until)
{
    Entry *next = nullptr;
    for (Entry *entry : timers_)
        if (entry->active && entry->due <= until
            && (!next || entry->due < next->due || (entry->due == next->due && entry->order < next->order)))
            next = entry;
    return next;
}

void FakeClock::advance(qint64 ms)
{
    const qint64 until = now_ + ms;
    while (Entry *entry = nextDue(until)) {
        now_ = qMax(now_, entry->due);
        entry->active = false;
        const auto tick = entry->onTick; // the tick may re-arm its own timer
        tick();
    }
    now_ = until;
}

bool FakeClock::advanceToNextTick()
{
    Entry *entry = nextDue(std::numeric_limits<qint64>::max());
    if (!entry)
        return false;
    advance(qMax<qint64>(0, entry->due - now_));
    return true;
}

qint64 FakeClock::runUntilIdle(qint64 limitMs)
{
    const qint64 start = now_;
    while (now_ - start < limitMs && advanceToNextTick()) {
    }
    return now_ - start;
}

bool FakeClock::anyTimerActive() const
{
    for (const Entry *entry : timers_)
        if (entry->active)
            return true;
    return false;
}

} // namespace vardelume::testing

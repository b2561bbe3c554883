// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"

#include <QList>

#include <functional>
#include <memory>

namespace vardelume::testing {

// A virtual clock: time stands still until the test advances it, and then every timer that falls due
// ticks in order, at its own moment. Tests never sleep.
class FakeClock : public Clock
{
public:
    qint64 now() const override { return now_; }
    std::unique_ptr<Timer> createTimer() override;

    // Moves time on by ms, ticking every timer that falls due on the way.
    void advance(qint64 ms);
    // Moves time on by ms without ticking, as a window that is busy that long; the timers that fell due
    // meanwhile tick at the next advance, all at once.
    void stall(qint64 ms) { now_ += ms; }
    // Moves time on to the next tick and runs it; false when no timer is armed.
    bool advanceToNextTick();
    // Runs ticks until no timer is armed or `limitMs` of virtual time has passed; returns the time used.
    qint64 runUntilIdle(qint64 limitMs = 24 * 3600 * 1000);
    bool anyTimerActive() const;

    // Every deadline that any timer was armed with, in order.
    const QList<qint64> &armedDeadlines() const { return deadlines_; }
    // The same as waits: each deadline less the time at which it was armed.
    const QList<qint64> &armedIntervals() const { return armed_; }

private:
    friend class FakeTimer;
    struct Entry;
    Entry *nextDue(qint64 until);

    qint64 now_ = 0;
    quint64 sequence_ = 0;
    QList<Entry *> timers_;
    QList<qint64> armed_;
    QList<qint64> deadlines_;
};

} // namespace vardelume::testing

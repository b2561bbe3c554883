// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/real_clock.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

using namespace vardelume;

// The real timers on the event loop; nothing here waits for a deadline to come, so nothing sleeps.
class RealClockTest : public QObject
{
    Q_OBJECT

private slots:
    void pastDeadlineTicksStoppedTimerNever_data();
    void pastDeadlineTicksStoppedTimerNever();
};

void RealClockTest::pastDeadlineTicksStoppedTimerNever_data()
{
    QTest::addColumn<RealClock::TimerKind>("kind");
    QTest::newRow("kernel deadline timer") << RealClock::TimerKind::Best;
    QTest::newRow("re-arming timer") << RealClock::TimerKind::ReArming;
}

void RealClockTest::pastDeadlineTicksStoppedTimerNever()
{
    QFETCH(RealClock::TimerKind, kind);
    RealClock clock(kind);
    auto stopped = clock.createTimer();
    auto due = clock.createTimer();
    int stoppedTicks = 0, replacedTicks = 0, dueTicks = 0;
    // Already expired when it is stopped: the expiry must not tick later.
    stopped->start(clock.now() - 10, [&] { ++stoppedTicks; });
    stopped->stop();
    // Re-arming replaces the pending tick.
    due->start(clock.now() + 3600 * 1000, [&] { ++replacedTicks; });

    QEventLoop loop;
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); }); // only if the tick never comes
    for (int round = 1; round <= 2; ++round) {
        due->start(clock.now() - 1, [&] {
            ++dueTicks;
            loop.exit(0);
        });
        QCOMPARE(dueTicks, round - 1); // never inside start
        QCOMPARE(loop.exec(), 0);
    }
    QCOMPARE(dueTicks, 2);
    QCOMPARE(stoppedTicks, 0);
    QCOMPARE(replacedTicks, 0);
}

QTEST_GUILESS_MAIN(RealClockTest)
#include "tst_real_clock.moc"

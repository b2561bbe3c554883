// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/night_scene.h"
#include "tests/support/fake_clock.h"

#include <QSet>
#include <QTest>

using namespace vardelume;
using namespace vardelume::chart;

namespace {

Phase lit(Colour colour, int ms) { return Phase{colour, ms, false}; }
Phase dark(int ms) { return Phase{std::nullopt, ms, false}; }

std::optional<Colour> lookOf(const Phase *phase)
{
    return phase ? phase->colour : std::nullopt;
}

// A scene on the virtual clock that keeps every change it reports.
struct SceneRig
{
    testing::FakeClock clock;
    QList<SceneChange> heard;
    QList<qint64> heardAt;
    NightScene scene{clock, [this](const QList<SceneChange> &changes) {
                         heard += changes;
                         for (qsizetype i = 0; i < changes.size(); ++i)
                             heardAt.append(clock.now());
                     }};
};

} // namespace

class NightSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void eachLightChangesAtItsDueTimeAndAloneIsReported_data();
    void eachLightChangesAtItsDueTimeAndAloneIsReported();
    void aLateTickKeepsEveryLightOnItsSchedule();
    void lightsThatNeverChangeArmNoTimer();
    void lightsOutOfViewAreNotWoken();
    void aNewSectorColourShowsAtOnce();
    void phaseOffsetsAreFixedAndSpreadOverThePeriod();
    void changesDueCloseTogetherShareOneWake_data();
    void changesDueCloseTogetherShareOneWake();
};

void NightSceneTest::eachLightChangesAtItsDueTimeAndAloneIsReported_data()
{
    QTest::addColumn<QList<QList<Phase>>>("periods");
    QTest::addColumn<QList<int>>("changesIn30s");
    QTest::newRow("flash and group flash")
        << QList<QList<Phase>>{{lit(Colour::White, 500), dark(2500)},
                               {lit(Colour::Red, 500), dark(1000), lit(Colour::Red, 500), dark(3000)}}
        << QList<int>{20, 24};
    // Two white phases in a row are one look: the light changes twice a period, not three times.
    QTest::newRow("alternating with a colour held")
        << QList<QList<Phase>>{{lit(Colour::White, 1000), lit(Colour::White, 1000), lit(Colour::Red, 1000)}}
        << QList<int>{20};
    // The last phase looks as the first: they are one run across the period's end.
    QTest::newRow("occulting, lit at both ends")
        << QList<QList<Phase>>{{lit(Colour::Green, 1000), dark(1000), lit(Colour::Green, 4000)}}
        << QList<int>{10};
}

void NightSceneTest::eachLightChangesAtItsDueTimeAndAloneIsReported()
{
    QFETCH(QList<QList<Phase>>, periods);
    QFETCH(QList<int>, changesIn30s);
    SceneRig rig;
    QList<SceneLight> lights;
    for (qsizetype i = 0; i < periods.size(); ++i)
        lights.append({QStringLiteral("10%1").arg(i), periods[i]});
    rig.scene.setLights(lights);

    QList<std::optional<Colour>> looks;
    for (int i = 0; i < rig.scene.count(); ++i)
        looks.append(lookOf(rig.scene.phaseNow(i)));
    QList<int> counts(periods.size(), 0);
    while (rig.clock.now() < 30000 && rig.clock.advanceToNextTick()) {
        QSet<int> changed;
        for (const SceneChange &change : std::as_const(rig.heard)) {
            QCOMPARE(change.dueMs, rig.clock.now()); // due at t, changed at t
            changed.insert(change.light);
        }
        rig.heard.clear();
        for (int i = 0; i < rig.scene.count(); ++i) {
            const auto look = lookOf(rig.scene.phaseNow(i));
            QCOMPARE(changed.contains(i), look != looks[i]); // reported exactly when its look changed
            looks[i] = look;
            if (changed.contains(i) && rig.clock.now() <= 30000)
                ++counts[i];
        }
    }
    QCOMPARE(counts, changesIn30s);
}

void NightSceneTest::aLateTickKeepsEveryLightOnItsSchedule()
{
    SceneRig rig;
    rig.scene.setLights({{QStringLiteral("7"), {lit(Colour::White, 300), dark(700)}}});
    const qint64 first = rig.scene.nextChangeMs(0);
    rig.clock.stall(2450); // the window was busy: two and a half periods pass unseen
    rig.clock.advance(0);
    QCOMPARE(rig.heard.size(), 1);
    QCOMPARE(rig.heard.first().dueMs, first);
    // The light shows what its schedule says now, and its next change is the end of the run it is in.
    const qint64 into = rig.scene.msIntoPeriod(0);
    QCOMPARE(lookOf(rig.scene.phaseNow(0)), into < 300 ? std::optional(Colour::White) : std::nullopt);
    QCOMPARE(rig.scene.nextChangeMs(0), rig.clock.now() + (into < 300 ? 300 - into : 1000 - into));
}

void NightSceneTest::lightsThatNeverChangeArmNoTimer()
{
    SceneRig rig;
    rig.scene.setLights({{QStringLiteral("1"), {lit(Colour::Red, 0)}},
                         {QStringLiteral("2"), {}},
                         {QStringLiteral("3"), {lit(Colour::Green, 2000), lit(Colour::Green, 1000)}}});
    QVERIFY(!rig.clock.anyTimerActive());
    QCOMPARE(lookOf(rig.scene.phaseNow(0)), std::optional(Colour::Red));
    QCOMPARE(lookOf(rig.scene.phaseNow(1)), std::nullopt);
    QCOMPARE(lookOf(rig.scene.phaseNow(2)), std::optional(Colour::Green));
}

void NightSceneTest::lightsOutOfViewAreNotWoken()
{
    SceneRig rig;
    const QList<Phase> flashing{lit(Colour::White, 100), dark(900)};
    rig.scene.setLights({{QStringLiteral("1"), flashing}, {QStringLiteral("2"), flashing}});
    rig.scene.setTimed({1});
    rig.clock.advance(10000);
    QCOMPARE(rig.heard.size(), 20);
    for (const SceneChange &change : std::as_const(rig.heard))
        QCOMPARE(change.light, 1);
    QCOMPARE(rig.scene.nextChangeMs(0), -1);
    // Back in view, it stands where its schedule has gone on to.
    rig.heard.clear();
    rig.scene.setTimed({0, 1});
    rig.clock.advance(10000);
    QCOMPARE(rig.heard.size(), 40);
}

void NightSceneTest::aNewSectorColourShowsAtOnce()
{
    SceneRig rig;
    rig.scene.setLights({{QStringLiteral("104"), {lit(Colour::White, 2000), dark(3000)}}});
    const qint64 into = rig.scene.msIntoPeriod(0);
    rig.scene.setPhases(0, {lit(Colour::Red, 2000), dark(3000)});
    QCOMPARE(rig.scene.msIntoPeriod(0), into);
    rig.clock.advance(5000 - into); // the start of the next period: lit, in the new colour
    QCOMPARE(lookOf(rig.scene.phaseNow(0)), std::optional(Colour::Red));
    rig.scene.setPhases(0, {}); // an obscured arc: nothing shows, nothing wakes
    QCOMPARE(lookOf(rig.scene.phaseNow(0)), std::nullopt);
    QVERIFY(!rig.clock.anyTimerActive());
}

void NightSceneTest::phaseOffsetsAreFixedAndSpreadOverThePeriod()
{
    QCOMPARE(NightScene::phaseOffsetMs(QStringLiteral("100 A0078"), 10000),
             NightScene::phaseOffsetMs(QStringLiteral("100 A0078"), 10000));
    QSet<qint64> offsets;
    for (int n = 0; n < 200; ++n) {
        const qint64 offset = NightScene::phaseOffsetMs(QStringLiteral("%1 A%2").arg(100 + n).arg(n, 4, 10, QChar(u'0')), 10000);
        QVERIFY(offset >= 0 && offset < 10000);
        QCOMPARE(offset % NightScene::OffsetStepMs, 0); // lights share moments, and so wakes
        offsets.insert(offset / 1000);
    }
    QCOMPARE(offsets.size(), 10); // every tenth of the period holds some of them
}

void NightSceneTest::changesDueCloseTogetherShareOneWake_data()
{
    QTest::addColumn<QList<int>>("firstChanges"); // ms after the start, one light each
    QTest::addColumn<int>("wakes");
    QTest::newRow("in the same millisecond") << QList<int>{500, 500} << 1;
    QTest::newRow("a millisecond apart") << QList<int>{500, 501} << 1;
    QTest::newRow("two apart") << QList<int>{500, 502} << 2;
    QTest::newRow("a run, a millisecond apart") << QList<int>{500, 501, 502, 503} << 2;
    QTest::newRow("far apart") << QList<int>{300, 700} << 2;
}

void NightSceneTest::changesDueCloseTogetherShareOneWake()
{
    QFETCH(QList<int>, firstChanges);
    QFETCH(int, wakes);
    // Numbers that start their lights at the top of a period of a second, so each first change is its flash's end.
    QStringList numbers;
    for (int n = 0; numbers.size() < firstChanges.size(); ++n)
        if (NightScene::phaseOffsetMs(QString::number(n), 1000) == 0)
            numbers.append(QString::number(n));
    SceneRig rig;
    QList<SceneLight> lights;
    for (qsizetype i = 0; i < firstChanges.size(); ++i)
        lights.append({numbers[i], {lit(Colour::White, firstChanges[i]), dark(1000 - firstChanges[i])}});
    rig.scene.setLights(lights);
    rig.clock.advance(900);
    QCOMPARE(rig.scene.wakeUps(), qint64(wakes));
    QCOMPARE(rig.heard.size(), firstChanges.size());
    for (qsizetype i = 0; i < rig.heard.size(); ++i) {
        const SceneChange &change = rig.heard[i];
        QCOMPARE(change.dueMs, qint64(firstChanges[change.light]));
        QVERIFY(rig.heardAt[i] >= change.dueMs); // never early
        QVERIFY(rig.heardAt[i] - change.dueMs <= NightScene::GatherMs); // and never later than the gathering
        QCOMPARE(lookOf(rig.scene.phaseNow(change.light)), std::nullopt);
    }
}

QTEST_GUILESS_MAIN(NightSceneTest)
#include "tst_night_scene.moc"

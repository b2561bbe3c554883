// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include "chart/chart_entry.h"
#include "chart/entry_lamps.h"
#include "chart/entry_reader.h"
#include "engine/one_light.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_parts.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/learning/learning_window.h"
#include "ui/chart_lamp/chart_light_player.h"

#include <QCheckBox>

#include <QImage>
#include <QSettings>
#include <QTest>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

using chart::Colour;
using chart::Phase;

Phase lit(Colour colour, int ms, bool brighter = false)
{
    return {colour, ms, brighter};
}

Phase dark(int ms)
{
    return {std::nullopt, ms};
}

// A sink that writes down, on the virtual clock, when the tone was asked to start or stop, and for how long
// when the start knows it.
struct ToneLog
{
    const Clock &clock;
    QStringList heard;
    int opened = 0;
    int closed = 0;
};

class RecordingSink : public ToneSink
{
public:
    explicit RecordingSink(ToneLog &log) : log_(log) { ++log_.opened; }
    ~RecordingSink() override { ++log_.closed; }
    void start(double loudness, std::optional<int> forMs) override
    {
        log_.heard << QStringLiteral("%1 start %2").arg(log_.clock.now()).arg(loudness)
                          + (forMs ? QStringLiteral(" for %1").arg(*forMs) : QString());
    }
    void stop() override { log_.heard << QStringLiteral("%1 stop").arg(log_.clock.now()); }

private:
    ToneLog &log_;
};

// A sink that no sound device answered, as on a machine without sound.
class UnheardSink : public ToneSink
{
public:
    void start(double, std::optional<int>) override {}
    void stop() override {}
    bool reachesAnOutput() const override { return false; }
};

// A chart lamp and its player on the virtual clock, the tone going to a recording sink.
struct Rig
{
    FakeClock clock;
    OneLight engine{clock};
    ChartLampView lamp;
    ToneLog log{clock, {}};
    ChartLightPlayer player{engine, clock, lamp, [this] { return std::make_unique<RecordingSink>(log); }};
};

} // namespace

class LampToneTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().remove(toneWhileLitKey()); }
    void cleanupTestCase() { QSettings().remove(toneWhileLitKey()); }

    void toneStartsAndStopsWithTheLitPhases_data();
    void toneStartsAndStopsWithTheLitPhases();
    void toneIsOffUntilTurnedOnAndRemembered();
    void turningTheToneOnWhileLitSoundsAtOnce();
    void lampDescribesWhatItShows_data();
    void lampDescribesWhatItShows();
    void descriptionFollowsThePlayingLight();
    void lampsOfSeveralColoursEachShowTheirOwn();
    void aToneThatNoDeviceHearsIsSaidBesideTheOption();
};

void LampToneTest::toneStartsAndStopsWithTheLitPhases_data()
{
    QTest::addColumn<QList<Phase>>("phases");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("flashes") << QList{lit(Colour::White, 500), dark(1500)} << 2
                             << QStringList{"0 start 0.8 for 500", "500 stop", "2000 start 0.8 for 500", "2500 stop"};
    QTest::newRow("lit across the period's end") << QList{dark(1000), lit(Colour::Red, 3000)} << 2
                                                 << QStringList{"1000 start 0.8 for 3000", "4000 stop",
                                                                "5000 start 0.8 for 3000", "8000 stop"};
    QTest::newRow("steady: one tone") << QList{lit(Colour::Green, 1000)} << 3
                                      << QStringList{"0 start 0.8", "3000 stop"};
    QTest::newRow("alternating colours: one tone") << QList{lit(Colour::Red, 500), lit(Colour::White, 500)} << 2
                                                   << QStringList{"0 start 0.8", "2000 stop"};
    QTest::newRow("alternating colours, then dark")
        << QList{lit(Colour::Red, 500), lit(Colour::White, 500), dark(1000)} << 1
        << QStringList{"0 start 0.8", "500 start 0.8 for 500", "1000 stop"};
    QTest::newRow("a brighter flash is louder")
        << QList{lit(Colour::White, 2000), lit(Colour::White, 500, true), lit(Colour::White, 2500)} << 1
        << QStringList{"0 start 0.8", "2000 start 1", "2500 start 0.8", "5000 stop"};
    QTest::newRow("long and short") << QList{lit(Colour::White, 300), dark(300), lit(Colour::White, 2000), dark(400)} << 1
                                    << QStringList{"0 start 0.8 for 300", "300 stop", "600 start 0.8 for 2000", "2600 stop"};
}

void LampToneTest::toneStartsAndStopsWithTheLitPhases()
{
    QFETCH(QList<Phase>, phases);
    QFETCH(int, periods);
    QFETCH(QStringList, heard);
    Rig rig;
    rig.player.setToneWhileLit(true);
    rig.player.play(phases, nullptr, periods);
    rig.clock.runUntilIdle();
    QVERIFY(!rig.player.playing());
    QCOMPARE(rig.log.heard, heard);
}

void LampToneTest::toneIsOffUntilTurnedOnAndRemembered()
{
    {
        Rig rig;
        QVERIFY(!rig.player.toneWhileLit());
        rig.player.play({lit(Colour::White, 500), dark(500)}, nullptr, 2);
        rig.clock.runUntilIdle();
        QCOMPARE(rig.log.opened, 0);
        rig.player.setToneWhileLit(true);
        QCOMPARE(rig.log.opened, 1);
    }
    {
        Rig rig;
        QVERIFY(rig.player.toneWhileLit());
        QCOMPARE(rig.log.opened, 1);
        rig.player.setToneWhileLit(false);
        QCOMPARE(rig.log.closed, 1);
        rig.player.play({lit(Colour::White, 500), dark(500)}, nullptr, 1);
        rig.clock.runUntilIdle();
        QVERIFY(rig.log.heard.isEmpty());
    }
    Rig rig;
    QVERIFY(!rig.player.toneWhileLit());
    QCOMPARE(QSettings().value(toneWhileLitKey()), QVariant(false));
}

void LampToneTest::turningTheToneOnWhileLitSoundsAtOnce()
{
    Rig rig;
    rig.player.play({lit(Colour::White, 1000), dark(1000)}, nullptr, 1);
    rig.clock.advance(400);
    rig.player.setToneWhileLit(true);
    rig.clock.runUntilIdle();
    QCOMPARE(rig.log.heard, (QStringList{"400 start 0.8", "1000 stop"}));
}

void LampToneTest::lampDescribesWhatItShows_data()
{
    QTest::addColumn<QString>("entry"); // the lamps, as charted; empty: one lamp
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("description");
    QTest::newRow("white") << QString() << lit(Colour::White, 500) << "white";
    QTest::newRow("dark") << QString() << dark(500) << "dark";
    QTest::newRow("brighter") << QString() << lit(Colour::Red, 500, true) << "red, brighter";
    QTest::newRow("lamps of two colours") << "F.GR(vert)" << lit(Colour::Green, 500) << "green and red";
    QTest::newRow("lamps of three colours") << "F.RWR(vert)" << lit(Colour::Red, 500) << "red, white and red";
    QTest::newRow("lamps of colours, dark") << "Fl.GR(vert).5s" << dark(500) << "dark";
    QTest::newRow("two lamps of one colour") << "2 F.R(vert)" << lit(Colour::Red, 500) << "red";
}

void LampToneTest::lampDescribesWhatItShows()
{
    QFETCH(QString, entry);
    QFETCH(Phase, phase);
    QFETCH(QString, description);
    ChartLampView lamp;
    if (entry.isEmpty()) {
        lamp.showPhase(phase);
    } else {
        // Each lamp shows its own phase as the player hands them: lit, or the dark after it.
        const auto read = chart::readChartEntry(entry);
        QVERIFY2(read.entry, qPrintable(entry));
        lamp.setLamps(*read.entry);
        QList<Phase> shown;
        for (const QList<Phase> &phases : phasesOfLamps(*read.entry))
            shown << phases.value(phase.lit() ? 0 : 1, dark(500));
        lamp.showPhases(shown);
    }
    QCOMPARE(lamp.accessibleDescription(), description);
}

void LampToneTest::descriptionFollowsThePlayingLight()
{
    Rig rig;
    QCOMPARE(rig.lamp.accessibleDescription(), QStringLiteral("dark"));
    rig.player.play({lit(Colour::Green, 500), dark(1500)}, nullptr, 1);
    QCOMPARE(rig.lamp.accessibleDescription(), QStringLiteral("green"));
    rig.clock.advance(500);
    QCOMPARE(rig.lamp.accessibleDescription(), QStringLiteral("dark"));
    rig.player.play({lit(Colour::Red, 500)}, nullptr, ChartLightPlayer::Endless);
    QCOMPARE(rig.lamp.accessibleDescription(), QStringLiteral("red"));
    rig.player.stop();
    QCOMPARE(rig.lamp.accessibleDescription(), QStringLiteral("dark"));
}

// "F.GR(vert)": a green lamp above a red one, both lit in the one rhythm (INT 1, P 15).
void LampToneTest::lampsOfSeveralColoursEachShowTheirOwn()
{
    ChartLampView lamp;
    lamp.resize(40, 80);
    const chart::ChartEntry entry = *chart::readChartEntry(QStringLiteral("F.GR(vert)")).entry;
    lamp.setLamps(entry);
    QList<Phase> shown;
    for (const QList<Phase> &phases : phasesOfLamps(entry))
        shown << phases.first();
    lamp.showPhases(shown);
    QImage image(lamp.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    lamp.render(&image);
    const QList<QRectF> places = ChartLampView::lampPlaces(lamp.rect(), 2, chart::Arrangement::Vertical);
    const QColor top = image.pixelColor(places.at(0).center().toPoint() + QPoint(0, 4));
    const QColor bottom = image.pixelColor(places.at(1).center().toPoint() + QPoint(0, 4));
    QVERIFY2(top.green() > top.red(), qPrintable(top.name()));
    QVERIFY2(bottom.red() > bottom.green(), qPrintable(bottom.name()));
}

void LampToneTest::aToneThatNoDeviceHearsIsSaidBesideTheOption()
{
    MainFormRig rig;
    rig.form.openLearning(LearningWindow::View::Quiz);
    LearningWindow &learning = *rig.form.learning();
    auto *option = learning.findChild<QCheckBox *>("ToneWhileLit");
    auto *unheard = learning.findChild<QLabel *>("ToneUnheard");
    QVERIFY(option && unheard);
    QVERIFY(!unheard->isVisible());
    learning.quizPlayer().tone().setSinkFactory([] { return std::make_unique<UnheardSink>(); });
    option->setChecked(true);
    QVERIFY(learning.quizPlayer().toneWhileLit() && !learning.quizPlayer().tone().heard());
    QVERIFY(unheard->isVisible());
    QVERIFY(unheard->text().contains("No sound device"));
    option->setChecked(false);
    QVERIFY(!unheard->isVisible());
    Rig heard;
    heard.player.setToneWhileLit(true);
    QVERIFY(heard.player.tone().heard());
}

QTEST_MAIN(LampToneTest)
#include "tst_lamp_tone.moc"

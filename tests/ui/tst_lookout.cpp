// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/visibility.h"
#include "tests/support/fake_clock.h"
#include "tests/support/paint_recorder.h"
#include "ui/lookout/lookout_page.h"
#include "ui/lookout/panorama.h"
#include "ui/night_chart/night_chart.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPaintEvent>
#include <QSettings>
#include <QTest>

using namespace vardelume;
using namespace vardelume::chart;
using vardelume::testing::PaintRecorder;

namespace {

ChartedLight charted(const char *number, const char *name, GeoPosition at, const char *characteristic,
                     const char *heightFeetMetres, const char *range, const char *remarks = "")
{
    LightListEntry listed;
    listed.featureNumber = QString::fromUtf8(number);
    listed.name = QString::fromUtf8(name);
    listed.position = positionText(at);
    listed.characteristic = QString::fromUtf8(characteristic);
    listed.heightFeetMeters = QString::fromUtf8(heightFeetMetres);
    listed.range = QString::fromUtf8(range);
    listed.remarks = QString::fromUtf8(remarks);
    QString why;
    const std::optional<ChartedLight> light = chartLight(listed, &why);
    if (!light)
        qFatal("%s: %s", name, qPrintable(why));
    return *light;
}

const GeoPosition Vessel{50.0, -4.0};

// Around the vessel: a head light dead ahead 5 miles, a sector light to the east showing red where she
// is, a great light 25 miles to the west below her horizon, and a light astern.
QList<ChartedLight> coast()
{
    return {charted("1", "North Head", destination(Vessel, 0, 5), "Fl.W.\nperiod 5s", "98\n30", "12"),
            charted("2", "East Sector", destination(Vessel, 60, 3), "Iso.W.R.\nperiod 4s", "33\n10", "W. 9\nR. 7",
                    "W. 000°-050°, R.-090°."),
            charted("3", "West Great", destination(Vessel, 300, 25), "F.W.", "131\n40", "28"),
            charted("4", "South Buoy", destination(Vessel, 180, 1), "Q.G.", "", "3")};
}

struct ToneLog
{
    int opened = 0;
    QList<double> started;
    int stopped = 0;
};

class RecordingSink : public ToneSink
{
public:
    explicit RecordingSink(ToneLog &log) : log_(log) { ++log_.opened; }
    void start(double loudness, std::optional<int>) override { log_.started << loudness; }
    void stop() override { ++log_.stopped; }

private:
    ToneLog &log_;
};

struct Rig
{
    testing::FakeClock clock;
    NightChart chart{clock};
    ToneLog tones;
    LookoutPage page{chart, clock, [this] { return std::make_unique<RecordingSink>(tones); }};
    Rig()
    {
        chart.setLights(coast());
        chart.setVessel(Vessel);
        page.setHeading(0);
        page.setSpeed(0);
        page.setConditions({3, 10});
        page.setField(180);
        page.resize(1080, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    QImage picture()
    {
        QImage image(page.panorama().size(), QImage::Format_RGB32);
        page.panorama().render(&image);
        return image;
    }
    // The brightest pixel within a few pixels of a point, as its lightness.
    int brightestNear(const QImage &image, QPointF at, int reach = 4)
    {
        int most = 0;
        for (int y = int(at.y()) - reach; y <= int(at.y()) + reach; ++y)
            for (int x = int(at.x()) - reach; x <= int(at.x()) + reach; ++x)
                if (image.rect().contains(x, y))
                    most = std::max(most, QColor(image.pixel(x, y)).lightness());
        return most;
    }
    // Moves the clock until the light shows `lit`.
    void until(int light, bool lit)
    {
        for (int i = 0; i < 200 && (chart.scene().phaseNow(light) != nullptr) != lit; ++i)
            clock.advance(50);
        QCoreApplication::processEvents();
    }
};

} // namespace

class LookoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsEachLightAtItsBearingAsItFlashes();
    void showsTheSectorColourAndTheLoomOfALightBelowTheHorizon();
    void aFlashRepaintsOnlyItsLight();
    void aScreenReaderHearsTheLightsByBearing();
    void aChosenLightSaysWhatItIsAndIsSelectedOnTheChart();
    void underWayTheVesselMovesTheChartsAndLeavesATrack();
    void poorVisibilityHidesTheFarLights();
    void theToneSoundsTheChosenLight();
    void aQuestionMarksItsLightOnTheHorizon();
    void aLightBeyondItsNominalRangeFlashesOnAClearNight();
    void keepsTheNightBetweenRuns();
};

void LookoutTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("vardelume-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_lookout"));
    QSettings().clear();
}

void LookoutTest::drawsEachLightAtItsBearingAsItFlashes()
{
    Rig rig;
    Panorama &view = rig.page.panorama();
    // Dead ahead at the middle; the head light 090° to port of the east light's 060°, astern outside the field.
    QCOMPARE(view.xOf(0), view.width() / 2.0);
    QCOMPARE(view.xOf(60), view.width() / 2.0 + 60 * view.width() / 180.0);
    QVERIFY(std::isnan(view.xOf(180)));
    QCOMPARE(view.lightsShown(), (QList<int>{0, 1, 2})); // by bearing: 000°, 060°, 300°
    const QPointF head = view.lightRect(0).center();
    QVERIFY(std::abs(head.x() - view.xOf(0)) <= 8);
    QVERIFY(head.y() < view.horizonY()); // 30 m at 5 miles stands over the horizon
    // Over the horizon line, within the light's area: its lamp and glow.
    const QRect sky = view.lightRect(0) & QRect(0, 0, view.width(), int(view.horizonY()) - 1);
    rig.until(0, true);
    const int lit = rig.brightestNear(rig.picture(), sky.center(), sky.height() / 2);
    rig.until(0, false);
    const int dark = rig.brightestNear(rig.picture(), sky.center(), sky.height() / 2);
    QVERIFY2(lit > 150 && dark < 40, qPrintable(u"lit %1, dark %2"_qs.arg(lit).arg(dark)));
    // A light is lit on the horizon when it is lit on the chart: the one scene.
    rig.page.setHeading(90);
    QCOMPARE(view.lightsShown(), (QList<int>{0, 1, 3}));
    QVERIFY(view.lightRect(3).center().x() > view.xOf(90));
}

void LookoutTest::showsTheSectorColourAndTheLoomOfALightBelowTheHorizon()
{
    Rig rig;
    Panorama &view = rig.page.panorama();
    // The east light is seen from 240°, in its red sector.
    rig.until(1, true);
    const QImage image = rig.picture();
    const QRect east = view.lightRect(1);
    QColor reddest(Qt::black);
    for (int y = east.top(); y <= east.bottom(); ++y)
        for (int x = east.left(); x <= east.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() > reddest.lightness())
                reddest = QColor(image.pixel(x, y));
    QVERIFY2(reddest.red() > 150 && reddest.green() < reddest.red() / 2, qPrintable(reddest.name()));
    // 40 m rises 2.08 (√40 + √3) = 16.8 miles off: at 25 its loom glows over the horizon, nothing under it.
    const HorizonLight *great = view.shown(2);
    QVERIFY(great);
    QCOMPARE(great->seen.seeing, Seeing::BelowHorizon);
    QVERIFY(great->seen.loom);
    const int above = rig.brightestNear(image, {view.xOf(300), view.horizonY() - 4}, 2);
    const int sky = rig.brightestNear(image, {view.xOf(330), view.horizonY() - 4}, 2);
    const int under = rig.brightestNear(image, {view.xOf(300), view.horizonY() + 5}, 2);
    const int sea = rig.brightestNear(image, {view.xOf(330), view.horizonY() + 5}, 2);
    QVERIFY2(above > sky + 8 && under == sea, qPrintable(u"%1 %2 %3 %4"_qs.arg(above).arg(sky).arg(under).arg(sea)));
}

void LookoutTest::aFlashRepaintsOnlyItsLight()
{
    Rig rig;
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    rig.page.panorama().installEventFilter(&recorder);
    const qint64 due = rig.chart.scene().nextChangeMs(0);
    QVERIFY(due > rig.clock.now());
    rig.clock.advance(due - rig.clock.now());
    QCoreApplication::processEvents();
    QVERIFY(!recorder.painted.isEmpty());
    for (const QRegion &painted : std::as_const(recorder.painted))
        QVERIFY(QRegion(rig.page.panorama().lightRect(0)).united(rig.page.panorama().lightRect(1)).contains(painted.boundingRect()));
    // At rest nothing else wakes: no timer but the scene's.
    recorder.painted.clear();
    rig.clock.advance(0);
    QCoreApplication::processEvents();
    QVERIFY(recorder.painted.isEmpty());
}

void LookoutTest::aScreenReaderHearsTheLightsByBearing()
{
    Rig rig;
    const QStringList heard{
        u"white, flashing, every 5 seconds, bearing 000°, 5.0 miles"_qs,
        u"red, isophase, every 4 seconds, bearing 060°, 3.0 miles"_qs,
        u"white, fixed, bearing 300°, 25 miles, below the horizon, its loom seen"_qs,
    };
    QCOMPARE(rig.page.spokenLights(), heard);
    QListWidget &list = rig.page.list();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&list);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), u"Lights in view from the lookout"_qs);
    QCOMPARE(face->childCount(), 3);
    QCOMPARE(face->child(1)->text(QAccessible::Name), heard[1]);
}

void LookoutTest::aChosenLightSaysWhatItIsAndIsSelectedOnTheChart()
{
    Rig rig;
    QCOMPARE(rig.page.choose(0), u"Bearing 000°: North Head, Fl.W. period 5s, 5.0 miles"_qs);
    QCOMPARE(rig.chart.selected(), 0);
    QCOMPARE(rig.page.panorama().selected(), 0);
    rig.page.setInQuestion(true);
    QCOMPARE(rig.page.choose(1), u"Bearing 060°"_qs);
    QCOMPARE(rig.chart.selected(), 1);
    // Enter on the horizon chooses the light the arrow keys went to.
    rig.page.setInQuestion(false);
    rig.page.panorama().setFocus();
    QTest::keyClick(&rig.page.panorama(), Qt::Key_Right);
    QCOMPARE(rig.chart.selected(), 2);
    QTest::keyClick(&rig.page.panorama(), Qt::Key_Return);
    QVERIFY(rig.page.told().startsWith(u"Bearing 300°: West Great"_qs));
    // A click on a light chooses it.
    const QPoint at = rig.page.panorama().lightRect(0).center();
    rig.chart.select(-1);
    QTest::mouseClick(&rig.page.panorama(), Qt::LeftButton, {}, at);
    QCOMPARE(rig.chart.selected(), 0);
}

void LookoutTest::underWayTheVesselMovesTheChartsAndLeavesATrack()
{
    Rig rig;
    rig.page.setHeading(90);
    rig.page.setSpeed(12);
    rig.page.setRate(2); // 60 times
    rig.page.setUnderWay(true);
    rig.clock.advance(30'000); // half a minute: half an hour of the passage, 6 miles
    QVERIFY(rig.chart.vessel());
    // The chart follows her a few times a second, the horizon as often as a light moves a pixel.
    QVERIFY(distanceMiles(*rig.chart.vessel(), *rig.page.vessel().position()) < 0.05);
    QVERIFY(rig.clock.armedIntervals().contains(LookoutPage::ShortestStepMs) || rig.clock.armedIntervals().size() > 100);
    QVERIFY(rig.chart.track().size() > 10);
    rig.page.setUnderWay(false);
    QVERIFY(std::abs(distanceMiles(Vessel, *rig.chart.vessel()) - 6.0) < 0.01);
    QCOMPARE(rig.chart.vessel(), rig.page.vessel().position());
    // The sector light is passed: from 6 miles east she is in its white sector now.
    const HorizonLight *east = rig.page.panorama().shown(1);
    QVERIFY(!east || east->seen.sighting.colours != QList<Colour>{Colour::Red});
    const GeoPosition stopped = *rig.chart.vessel();
    rig.clock.advance(60'000);
    QCOMPARE(*rig.chart.vessel(), stopped);
    QVERIFY(!rig.clock.anyTimerActive() || rig.chart.scene().nextChangeMs(0) >= 0);
    rig.page.stepMinutes(-1);
    QVERIFY(std::abs(distanceMiles(stopped, *rig.chart.vessel()) - 0.2) < 1e-3);
    // The chart's other changes leave her where she is; moving the chart's vessel moves the lookout's, and
    // her track starts afresh.
    rig.chart.setFromVessel(true);
    QVERIFY(rig.chart.track().size() > 10);
    rig.chart.setVessel(Vessel);
    QCOMPARE(rig.page.vessel().position(), std::optional<GeoPosition>(Vessel));
    QCOMPARE(rig.chart.track().size(), 1);
}

void LookoutTest::poorVisibilityHidesTheFarLights()
{
    Rig rig;
    rig.page.setConditions({3, 1});
    // In a mile's visibility 12 M reaches 2.06 miles and 28 M 4.6: only the buoy astern and nothing ahead.
    QCOMPARE(rig.page.panorama().lightsShown(), QList<int>{});
    QCOMPARE(rig.page.list().count(), 1);
    QCOMPARE(rig.page.list().item(0)->text(), u"No light in view from here tonight"_qs);
    rig.page.setField(360);
    QCOMPARE(rig.page.panorama().lightsShown(), QList<int>{3});
    QCOMPARE(rig.page.spokenLights().size(), 1);
}

void LookoutTest::theToneSoundsTheChosenLight()
{
    Rig rig;
    rig.page.findChild<QAbstractButton *>(QStringLiteral("LookoutTone"))->setChecked(true);
    QCOMPARE(rig.tones.opened, 1);
    rig.page.choose(0);
    rig.until(0, true);
    QVERIFY(!rig.tones.started.isEmpty());
    const int stops = rig.tones.stopped;
    rig.until(0, false);
    QVERIFY(rig.tones.stopped > stops);
}

void LookoutTest::aQuestionMarksItsLightOnTheHorizon()
{
    Rig rig;
    rig.page.setHeading(200);
    rig.page.setField(90);
    rig.page.setSpeed(5);
    rig.page.setUnderWay(true);
    rig.chart.setAsked(1); // the east light, bearing 060°
    QVERIFY(!rig.page.underWay());
    QCOMPARE(rig.page.vessel().headingDegrees(), 60.0);
    QCOMPARE(rig.page.panorama().marked(), 1);
    QVERIFY(rig.page.panorama().lightsShown().contains(1));
    // The ring shows where the light is, lit or dark.
    rig.until(1, false);
    const QRect ring = rig.page.panorama().lightRect(1);
    const QImage image = rig.picture();
    int bright = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x)
            bright += QColor(image.pixel(x, y)).lightness() > 150;
    QVERIFY(bright > 10);
    rig.chart.setAsked(-1);
    QCOMPARE(rig.page.vessel().headingDegrees(), 200.0);
    QCOMPARE(rig.page.panorama().marked(), -1);
}

void LookoutTest::aLightBeyondItsNominalRangeFlashesOnAClearNight()
{
    Rig rig;
    // 14 miles south of the head light of 12 M: beyond its nominal range, within its 18.2 M of a night of
    // 20 miles' visibility and its 15.0 M geographic range; the chart, from the vessel, does not draw it.
    rig.chart.setFromVessel(true);
    rig.chart.setVessel(destination(rig.chart.light(0).position, 180, 14));
    rig.page.setConditions({3, 20});
    QVERIFY(!rig.chart.drawn(0));
    const HorizonLight *head = rig.page.panorama().shown(0);
    QVERIFY(head && head->seen.seeing == Seeing::Light);
    rig.until(0, true);
    QVERIFY(rig.chart.scene().phaseNow(0));
    rig.until(0, false);
    QVERIFY(!rig.chart.scene().phaseNow(0));
}

void LookoutTest::keepsTheNightBetweenRuns()
{
    {
        Rig rig;
        rig.page.setHeading(123);
        rig.page.setSpeed(7.5);
        rig.page.setConditions({12, 4});
        rig.page.setField(90);
        rig.page.saveSettings();
    }
    testing::FakeClock clock;
    NightChart chart(clock);
    chart.setLights(coast());
    LookoutPage page(chart, clock, [] { return std::unique_ptr<ToneSink>(); });
    QCOMPARE(page.vessel().headingDegrees(), 123.0);
    QCOMPARE(page.vessel().speedKnots(), 7.5);
    QCOMPARE(page.horizon().conditions(), (Conditions{12, 4}));
    QCOMPARE(page.panorama().field(), 90);
}

QTEST_MAIN(LookoutTest)
#include "tst_lookout.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/horizon.h"
#include "chart/vessel_under_way.h"
#include "chart/visibility.h"

#include <QTest>

using namespace vardelume::chart;

namespace {

const GeoPosition Light{50.0, -5.0};

ChartedLight lightOf(const QString &entry, const QString &number = u"1"_qs)
{
    ChartedLight light;
    light.id = number;
    light.listed.featureNumber = number;
    light.entry = *readChartEntry(entry).entry;
    light.position = Light;
    for (double miles : light.entry.rangesMiles)
        light.ranges.append({std::nullopt, miles});
    return light;
}

// The vessel `miles` due south of the light: she sees it bearing 000°.
GeoPosition southOf(double miles)
{
    return destination(Light, 180.0, miles);
}

} // namespace

class VisibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void geographicRange_data();
    void geographicRange();
    void standsOnTheHorizonAtItsGeographicRange();
    void intensityOfNominalRange_data();
    void intensityOfNominalRange();
    void luminousRange_data();
    void luminousRange();
    void whatTheLookoutSees_data();
    void whatTheLookoutSees();
    void horizonByBearingAndSpoken();
    void vesselUnderWay();
};

// 2.08 (√H + √h), worked by hand.
void VisibilityTest::geographicRange_data()
{
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("eye");
    QTest::addColumn<double>("miles");
    QTest::newRow("sea level") << 0.0 << 0.0 << 0.0;
    QTest::newRow("a light of 30 m, an eye of 3 m") << 30.0 << 3.0 << 14.995;
    QTest::newRow("a light of 100 m from a bridge of 10 m") << 100.0 << 10.0 << 27.378;
    QTest::newRow("the eye alone, 4 m") << 0.0 << 4.0 << 4.16;
}

void VisibilityTest::geographicRange()
{
    QFETCH(double, elevation);
    QFETCH(double, eye);
    QFETCH(double, miles);
    QVERIFY2(std::abs(geographicRangeMiles(elevation, eye) - miles) < 0.001,
             qPrintable(QString::number(geographicRangeMiles(elevation, eye))));
}

void VisibilityTest::standsOnTheHorizonAtItsGeographicRange()
{
    const double range = geographicRangeMiles(40, 5);
    QVERIFY(std::abs(degreesAboveHorizon(40, 5, range)) < 1e-6);
    QVERIFY(degreesAboveHorizon(40, 5, range / 2) > 0);
    QVERIFY(degreesAboveHorizon(40, 5, range + 1) < 0);
    // 40 m a mile off stands 35 m over the eye's level, atan(35 / 1852) = 1.08°, and the horizon of 5 m dips
    // 1.76' √5 = 3.9' (0.066°) under that level.
    QVERIFY(std::abs(degreesAboveHorizon(40, 5, 1) - 1.146) < 0.01);
}

// I = 3.43 × 10⁶ · E · D² · T^-D (D in miles, E 2 × 10⁻⁷ lux, T = 0.05^(1/10)), as IALA E-200-2 tabulates
// nominal range against intensity: about 0.9 cd for 1 M, 1,400 cd for 10 M, 110,000 cd for 20 M.
void VisibilityTest::intensityOfNominalRange_data()
{
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("candela");
    QTest::newRow("1 M") << 1.0 << 0.926;
    QTest::newRow("10 M") << 10.0 << 1372.0;
    QTest::newRow("20 M") << 20.0 << 109757.0;
}

void VisibilityTest::intensityOfNominalRange()
{
    QFETCH(double, nominal);
    QFETCH(double, candela);
    const double got = vardelume::chart::intensityOfNominalRange(nominal);
    QVERIFY2(std::abs(got - candela) / candela < 0.002, qPrintable(QString::number(got)));
}

// The curves of the IALA luminous range diagram, the points worked by bisection with python3 apart from
// the program on the same law.
void VisibilityTest::luminousRange_data()
{
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("visibility");
    QTest::addColumn<double>("luminous");
    QTest::newRow("the nominal visibility") << 10.0 << 10.0 << 10.0;
    QTest::newRow("20 M in 5 M") << 20.0 << 5.0 << 11.77;
    QTest::newRow("20 M in 2 M") << 20.0 << 2.0 << 5.68;
    QTest::newRow("15 M in 1 M") << 15.0 << 1.0 << 2.66;
    QTest::newRow("25 M in half a mile") << 25.0 << 0.5 << 2.08;
    QTest::newRow("5 M in 20 M") << 5.0 << 20.0 << 6.50;
    QTest::newRow("30 M in 40 M") << 30.0 << 40.0 << 90.51;
    QTest::newRow("no range") << 0.0 << 10.0 << 0.0;
    QTest::newRow("a range of no number") << qQNaN() << 10.0 << 0.0;
    QTest::newRow("no visibility") << 10.0 << 0.0 << 0.0;
}

void VisibilityTest::luminousRange()
{
    QFETCH(double, nominal);
    QFETCH(double, visibility);
    QFETCH(double, luminous);
    const double got = luminousRangeMiles(nominal, visibility);
    QVERIFY2(std::abs(got - luminous) < 0.006, qPrintable(QString::number(got)));
    // A range or a visibility beyond reason ends, and in a number.
    QVERIFY(std::isfinite(luminousRangeMiles(qInf(), visibility)));
    QVERIFY(std::isfinite(luminousRangeMiles(nominal, qInf())));
}

void VisibilityTest::whatTheLookoutSees_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("miles");
    QTest::addColumn<double>("visibility");
    QTest::addColumn<int>("seeing");
    QTest::addColumn<bool>("loom");
    QTest::addColumn<double>("geographic"); // -1: no elevation listed

    // 30 m seen from 3 m rises at 14.99 miles.
    QTest::newRow("within both ranges") << u"Fl(2)W.10s30m20M"_qs << 10.0 << 10.0 << int(Seeing::Light) << false << 14.995;
    QTest::newRow("below the horizon, its loom") << u"Fl(2)W.10s30m20M"_qs << 17.0 << 10.0 << int(Seeing::BelowHorizon)
                                                 << true << 14.995;
    QTest::newRow("below the horizon, too weak for a loom")
        << u"Fl(2)W.10s9m12M"_qs << 11.5 << 10.0 << int(Seeing::BelowHorizon) << false << 9.843;
    QTest::newRow("beyond its nominal range on a clear night") << u"Fl(2)W.10s30m20M"_qs << 25.0 << 20.0
                                                               << int(Seeing::BelowHorizon) << true << 14.995;
    QTest::newRow("beyond its luminous range in poor visibility")
        << u"Fl(2)W.10s30m20M"_qs << 10.0 << 2.0 << int(Seeing::Nothing) << false << 14.995;
    QTest::newRow("no elevation: its range alone") << u"Q.G.5M"_qs << 4.9 << 10.0 << int(Seeing::Light) << false << -1.0;
}

void VisibilityTest::whatTheLookoutSees()
{
    QFETCH(QString, entry);
    QFETCH(double, miles);
    QFETCH(double, visibility);
    QFETCH(int, seeing);
    QFETCH(bool, loom);
    QFETCH(double, geographic);
    const ChartedLight light = lightOf(entry);
    const Conditions night{3, visibility};
    const LookoutSighting seen = vardelume::chart::whatTheLookoutSees(light, southOf(miles), night);
    QCOMPARE(int(seen.seeing), seeing);
    QCOMPARE(seen.loom, loom);
    QCOMPARE(seen.luminousMiles > 0, true);
    if (geographic < 0)
        QVERIFY(!seen.geographicMiles);
    else
        QVERIFY(std::abs(*seen.geographicMiles - geographic) < 0.001);
    QVERIFY(std::abs(seen.luminousMiles - luminousRangeMiles(seen.nominalMiles, visibility)) < 1e-9);
    // The same through the horizon, which keeps the night's ranges.
    Horizon horizon;
    horizon.setLights({light});
    horizon.setConditions(night);
    QCOMPARE(int(horizon.sightOf(0, southOf(miles)).seeing), seeing);
    QCOMPARE(horizon.from(southOf(miles)).size(), seeing == int(Seeing::Nothing) ? 0 : 1);
}

void VisibilityTest::horizonByBearingAndSpoken()
{
    ChartedLight east = lightOf(u"Fl(2)W.10s30m20M"_qs, u"2"_qs);
    east.position = destination(Light, 84.0, 12.0);
    ChartedLight north = lightOf(u"Q.G.5M"_qs, u"3"_qs);
    north.position = destination(Light, 10.0, 2.0);
    Horizon horizon;
    horizon.setLights({east, north});
    const QList<HorizonLight> seen = horizon.from(Light);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].light, 1); // 010° before 084°
    QCOMPARE(seen[1].light, 0);
    QCOMPARE(spokenOnHorizon(east, seen[1].seen), u"white, group flashing two, every 10 seconds, bearing 084°, 12 miles"_qs);
    QCOMPARE(spokenOnHorizon(north, seen[0].seen), u"green, quick, bearing 010°, 2.0 miles"_qs);
    QCOMPARE(bearingWords(359.7), u"000°"_qs);
}

void VisibilityTest::vesselUnderWay()
{
    VesselUnderWay vessel;
    vessel.place(Light);
    vessel.setHeading(-270); // 090°
    QCOMPARE(vessel.headingDegrees(), 90.0);
    vessel.setSpeed(12);
    vessel.advance(30 * 60'000); // half an hour at 12 knots: 6 miles east
    QVERIFY(std::abs(distanceMiles(Light, *vessel.position()) - 6.0) < 1e-4);
    QVERIFY(std::abs(bearingDegrees(Light, *vessel.position()) - 90.0) < 0.1);
    const qsizetype made = vessel.track().size();
    QVERIFY(made >= 2);
    vessel.advance(-15 * 60'000); // a quarter of an hour back: 3 miles, and the track with her
    QVERIFY(std::abs(distanceMiles(Light, *vessel.position()) - 3.0) < 1e-4);
    vessel.advance(-15 * 60'000);
    QVERIFY(distanceMiles(Light, *vessel.position()) < 1e-6); // back where she started
    QCOMPARE(vessel.track().size(), 1);
    QVERIFY(vessel.track().size() <= made);
    QVERIFY(distanceMiles(vessel.track().constLast(), *vessel.position()) < VesselUnderWay::TrackStepMiles + 1e-9);
    vessel.setSpeed(1e9);
    QCOMPARE(vessel.speedKnots(), VesselUnderWay::MostKnots);
    vessel.setSpeed(qQNaN());
    QCOMPARE(vessel.speedKnots(), 0.0);
    vessel.place(std::nullopt);
    vessel.advance(60'000);
    QVERIFY(!vessel.position());
    QVERIFY(vessel.track().isEmpty());
}

QTEST_GUILESS_MAIN(VisibilityTest)
#include "tst_visibility.moc"

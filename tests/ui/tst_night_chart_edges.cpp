// SPDX-License-Identifier: GPL-3.0-or-later
// The night chart at its edges: lights at the poles and across the date line, saved views that cannot
// stand, leaving it by keyboard, and changes that repaint only what they changed.
#include "chart/mercator.h"
#include "tests/support/fake_clock.h"
#include "tests/ui/night_chart_rig.h"
#include "ui/night_chart/chart_drawing.h"
#include "ui/night_chart/coast_layer.h"
#include "ui/night_chart/lights_in_view_model.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"
#include "ui/night_chart/night_chart_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <limits>

using namespace vardelume;
using namespace vardelume::chart;
using namespace vardelume::testing;

class NightChartEdgesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lightsWhereMapsEndAreDrawnAtTheEdgeAndMeasuredWhereTheyAre_data();
    void lightsWhereMapsEndAreDrawnAtTheEdgeAndMeasuredWhereTheyAre();
    void aSavedViewThatCannotStandStartsAtTheDefaultAndIsNotSavedBack_data();
    void aSavedViewThatCannotStandStartsAtTheDefaultAndIsNotSavedBack();
    void escapeAndF6LeaveTheChartWhichSaysHowAndWhereItStands();
    void aVesselMovedOrALightSelectedRepaintsOnlyWhatChanged();
    void theListTellsOnlyTheRowsAVesselMoveChanged();
    void aPanAtAFractionalPixelRatioReusesTheCoastsTiles();
};

void NightChartEdgesTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("vardelume-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_night_chart_edges"));
    QSettings().clear();
}

void NightChartEdgesTest::lightsWhereMapsEndAreDrawnAtTheEdgeAndMeasuredWhereTheyAre_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<double>("miles"); // from the vessel, on the sphere
    QTest::newRow("the south pole") << "90°00'00\"S 0°00'00\"E" << "89°S 0°E" << 60.0;
    QTest::newRow("the north pole") << "90°00'00\"N 10°00'00\"W" << "89°N 10°W" << 60.0;
    QTest::newRow("across the date line") << "0°00'00\"N 179°59'00\"E" << "0°N 179°59'W" << 2.0;
    QTest::newRow("nought and nought") << "0°00'00\"N 0°00'00\"E" << "0°01'N 0°E" << 1.0;
}

void NightChartEdgesTest::lightsWhereMapsEndAreDrawnAtTheEdgeAndMeasuredWhereTheyAre()
{
    QFETCH(QString, light);
    QFETCH(QString, vessel);
    QFETCH(double, miles);
    FakeClock clock;
    QList<ChartedLight> lights = harbour();
    lights.append(charted("9", "Edge", light.toUtf8().constData(), "Fl.W.\nperiod 5s", "10"));
    NightChartWindow window(clock, lights);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    NightChart &chart = window.chart();
    const QPointF place = chart.place(3);
    QVERIFY(std::isfinite(place.x()) && std::isfinite(place.y()));
    QVERIFY(std::abs(place.y()) <= MercatorYLimit);
    QVERIFY(window.placeVessel(vessel));
    QVERIFY(chart.sighting(3));
    QVERIFY2(std::abs(chart.sighting(3)->distanceMiles - miles) < 0.5,
             qPrintable(QString::number(chart.sighting(3)->distanceMiles)));
    // Drawn whole, centred on it and dragged past it.
    for (int round = 0; round < 2; ++round) {
        window.view().centreOn(3);
        QVERIFY(!window.view().grab().isNull());
        QTest::mousePress(&window.view(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&window.view(), QPoint(400, 500));
        QTest::mouseRelease(&window.view(), Qt::LeftButton, {}, QPoint(400, 500));
        QVERIFY(!window.view().grab().isNull());
        window.view().showAllLights();
    }
    QVERIFY(std::isfinite(window.view().viewport().centre().y()));
}

void NightChartEdgesTest::aSavedViewThatCannotStandStartsAtTheDefaultAndIsNotSavedBack_data()
{
    QTest::addColumn<QVariant>("centre");
    QTest::addColumn<QVariant>("scale");
    QTest::addColumn<QString>("told"); // the line on stderr
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("a centre at the end of the numbers") << QVariant(QPointF(-4.6, 1.7e308)) << QVariant(4000.0) << "centre";
    QTest::newRow("a centre beyond them") << QVariant(QPointF(std::numeric_limits<double>::infinity(), 50)) << QVariant(4000.0) << "centre";
    QTest::newRow("a centre not a number") << QVariant(QPointF(nan, 60)) << QVariant(4000.0) << "centre";
    QTest::newRow("a scale not a number") << QVariant(QPointF(-4.6, 58.6)) << QVariant(nan) << "scale";
    QTest::newRow("an infinite scale") << QVariant(QPointF(-4.6, 58.6)) << QVariant(std::numeric_limits<double>::infinity()) << "scale";
    QTest::newRow("a scale of words") << QVariant(QPointF(-4.6, 58.6)) << QVariant(QStringLiteral("near")) << "scale";
    QTest::newRow("a scale below the least") << QVariant(QPointF(-4.6, 58.6)) << QVariant(1e-9) << "scale";
}

void NightChartEdgesTest::aSavedViewThatCannotStandStartsAtTheDefaultAndIsNotSavedBack()
{
    QFETCH(QVariant, centre);
    QFETCH(QVariant, scale);
    QFETCH(QString, told);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("NightChart/centre"), centre);
        settings.setValue(QStringLiteral("NightChart/scale"), scale);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("night chart's saved %1 .* default").arg(told)));
    ChartViewport fitted;
    {
        WindowRig rig;
        fitted = rig.window.view().viewport();
        QVERIFY(ChartViewport::isCentreOnPlane(fitted.centre()));
        QVERIFY(ChartViewport::isScaleInRange(fitted.pixelsPerDegree()));
        rig.window.view().showAllLights();
        QCOMPARE(rig.window.view().viewport(), fitted); // the whole list, as at a first start
        rig.window.saveSettings();
    }
    QSettings settings;
    QVERIFY(ChartViewport::isCentreOnPlane(settings.value(QStringLiteral("NightChart/centre")).toPointF()));
    QVERIFY(ChartViewport::isScaleInRange(settings.value(QStringLiteral("NightChart/scale")).toDouble()));
    settings.clear();
}

void NightChartEdgesTest::escapeAndF6LeaveTheChartWhichSaysHowAndWhereItStands()
{
    WindowRig rig;
    NightChartView &view = rig.window.view();
    QApplication::setActiveWindow(&rig.window);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F6}) {
        view.setFocus();
        QVERIFY(view.hasFocus());
        QVERIFY(rig.window.statusBar()->currentMessage().contains(u"Escape, F6 or Ctrl+Tab"_qs));
        QTest::keyClick(&view, key);
        QVERIFY2(!view.hasFocus(), key == Qt::Key_Escape ? "Escape" : "F6");
    }
    QVERIFY(view.accessibleDescription().contains(u"Escape, F6 or Ctrl+Tab leave the chart"_qs));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Left);
    const QString where = view.whereInWords();
    QVERIFY2(where.startsWith(u"centre "_qs) && where.endsWith(u" lights in view"_qs), qPrintable(where));
    QVERIFY(view.accessibleDescription().contains(where));
    QCOMPARE(rig.window.statusBar()->currentMessage(), where);
}

void NightChartEdgesTest::aVesselMovedOrALightSelectedRepaintsOnlyWhatChanged()
{
    WindowRig rig;
    NightChartView &view = rig.window.view();
    NightChart &chart = rig.window.chart();
    QVERIFY(rig.window.placeVessel(u"50°20.5'N 4°41'W"_qs));
    rig.paint();
    PaintRecorder recorder;
    view.installEventFilter(&recorder);
    const auto paintedArea = [&] {
        rig.paint();
        qint64 area = 0;
        for (const QRegion &region : std::as_const(recorder.painted))
            for (const QRect &r : region)
                area += qint64(r.width()) * r.height();
        recorder.painted.clear();
        return area;
    };
    const qint64 whole = qint64(view.width()) * view.height();
    chart.setVessel(GeoPosition{50.342, -4.69});
    const qint64 moved = paintedArea();
    QVERIFY(moved > 0);
    QVERIFY2(moved * 20 < whole, qPrintable(QString::number(moved))); // the vessel where it was and is
    chart.select(1);
    const qint64 selected = paintedArea();
    QVERIFY(selected > 0);
    QVERIFY2(selected * 20 < whole, qPrintable(QString::number(selected))); // its ring and arcs
    // From the vessel, a move into another sector repaints that light too: from its red into its white.
    chart.setVessel(GeoPosition{50.3667, -4.695});
    QCOMPARE(chart.sighting(1)->colours, QList<Colour>{Colour::Red});
    rig.window.findChild<QAction *>(u"fromVessel"_qs)->setChecked(true);
    rig.paint();
    recorder.painted.clear();
    chart.setVessel(GeoPosition{50.3667, -4.685});
    QCOMPARE(chart.sighting(1)->colours, QList<Colour>{Colour::White});
    rig.paint();
    QRegion all;
    for (const QRegion &region : std::as_const(recorder.painted))
        all += region;
    QVERIFY(all.contains(view.lightRect(1).center()));
}

void NightChartEdgesTest::theListTellsOnlyTheRowsAVesselMoveChanged()
{
    WindowRig rig;
    QVERIFY(rig.window.placeVessel(u"50°20.5'N 4°41'W"_qs));
    QSignalSpy told(&rig.window.list(), &QAbstractItemModel::dataChanged);
    const GeoPosition at = *rig.window.chart().vessel();
    rig.window.chart().setVessel(GeoPosition{at.latitude + 1e-7, at.longitude}); // nothing a row shows
    QCOMPARE(told.size(), 0);
    rig.window.chart().setVessel(GeoPosition{at.latitude + 0.02, at.longitude});
    QVERIFY(!told.isEmpty());
}

// Tiles are cut from the plane's grid of device pixels: a pan of a few pixels at a pixel ratio of 1.5
// copies the tiles already drawn, and draws new ones only where the view reaches new ground.
void NightChartEdgesTest::aPanAtAFractionalPixelRatioReusesTheCoastsTiles()
{
    night::CoastLayer coast;
    ChartViewport view;
    view.setSize(QSizeF(640, 400));
    view.setCentre(mercator(-4.64, 50.32));
    view.setPixelsPerDegree(600);
    const double ratio = 1.5;
    QImage image(QSize(960, 600), QImage::Format_RGB32);
    const auto paint = [&] {
        QPainter painter(&image);
        coast.paint(painter, view, ratio, night::gridSpacingFor(view), image.rect());
    };
    paint();
    const int first = coast.tilesDrawn();
    QVERIFY(first > 0);
    for (int step = 0; step < 10; ++step) {
        view.panBy(QPointF(1.7, 0.9));
        paint();
    }
    QVERIFY2(coast.tilesDrawn() - first <= 8, qPrintable(QString::number(coast.tilesDrawn() - first)));
}

QTEST_MAIN(NightChartEdgesTest)
#include "tst_night_chart_edges.moc"

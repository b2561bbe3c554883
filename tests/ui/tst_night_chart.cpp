// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/mercator.h"
#include "tests/support/fake_clock.h"
#include "tests/ui/night_chart_rig.h"
#include "tests/ui/main_form_rig.h"
#include "ui/night_chart/chart_drawing.h"
#include "ui/night_chart/flare_sprites.h"
#include "ui/night_chart/light_pane.h"
#include "ui/night_chart/lights_in_view_model.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"
#include "ui/night_chart/night_chart_window.h"
#include "ui/chart_lamp/phase_strip.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vardelume;
using namespace vardelume::chart;
using namespace vardelume::testing;

namespace {

QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class NightChartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aLightDueAtTChangesAtTAndOnlyItsRectangleRepaints();
    void theVesselSeesTheColourOfItsSectorAndNothingOutOfRange_data();
    void theVesselSeesTheColourOfItsSectorAndNothingOutOfRange();
    void tabWalksTheLightsInViewNearestFirst();
    void findingByNameOrNumberSelectsInChartListAndPane();
    void theChartListAndPaneHaveNamesForAScreenReader();
    void theWindowKeepsItsViewAndVesselBetweenRuns();
    void ctrlMOpensItOnceBesideTheLightThatPlays();
    void aDraggedCoastLooksAsTheCoastDrawnWhole_data();
    void aDraggedCoastLooksAsTheCoastDrawnWhole();
    void aFlareDrawsNothingBeyondItsReach_data();
    void aFlareDrawsNothingBeyondItsReach();
};

void NightChartTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("vardelume-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_night_chart"));
    QSettings().clear();
}

void NightChartTest::aLightDueAtTChangesAtTAndOnlyItsRectangleRepaints()
{
    WindowRig rig;
    rig.paint();
    NightChart &chart = rig.window.chart();
    PaintRecorder recorder;
    rig.window.view().installEventFilter(&recorder);
    for (int step = 0; step < 6; ++step) {
        // The light that is due next, and when.
        int due = -1;
        for (int light = 0; light < chart.count(); ++light)
            if (chart.scene().nextChangeMs(light) >= 0
                && (due < 0 || chart.scene().nextChangeMs(light) < chart.scene().nextChangeMs(due)))
                due = light;
        QVERIFY(due >= 0);
        const qint64 at = chart.scene().nextChangeMs(due);
        const Phase *before = chart.scene().phaseNow(due);
        const bool litBefore = before != nullptr;
        rig.clock.advance(at - 1 - rig.clock.now());
        rig.paint();
        QVERIFY(recorder.painted.isEmpty()); // nothing changes before its time
        rig.clock.advance(1);
        QCOMPARE(chart.scene().phaseNow(due) != nullptr, !litBefore);
        rig.paint();
        QCOMPARE(recorder.painted.size(), 1);
        QCOMPARE(recorder.painted.first(), QRegion(rig.window.view().lightRect(due) & rig.window.view().rect()));
        recorder.painted.clear();
    }
}

void NightChartTest::theVesselSeesTheColourOfItsSectorAndNothingOutOfRange_data()
{
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<QString>("colours"); // what each light shows, one letter or '-' for nothing
    // A mile from the sector light, which is seen on 190° (red) and on 210° (white).
    QTest::newRow("in the red sector") << u"50°21.98'N 4°41.73'W"_qs << u"W R -"_qs;
    QTest::newRow("in the white sector") << u"50°21.87'N 4°41.22'W"_qs << u"W W -"_qs;
    QTest::newRow("out of every range") << u"50°50'N 4°40'W"_qs << u"- - -"_qs;
}

void NightChartTest::theVesselSeesTheColourOfItsSectorAndNothingOutOfRange()
{
    QFETCH(QString, vessel);
    QFETCH(QString, colours);
    WindowRig rig;
    QVERIFY(rig.window.placeVessel(vessel));
    rig.window.chart().setFromVessel(true);
    QStringList seen;
    for (int light = 0; light < rig.window.chart().count(); ++light) {
        const QList<Phase> &phases = rig.window.chart().scene().light(light).phases;
        QString colour = u"-"_qs;
        for (const Phase &phase : phases)
            if (phase.lit())
                colour = abbreviation(*phase.colour);
        seen.append(colour);
        QCOMPARE(rig.window.chart().isDrawn(light), rig.window.chart().sighting(light)->sight != Sight::OutOfRange);
    }
    QCOMPARE(seen.join(u' '), colours);
}

void NightChartTest::tabWalksTheLightsInViewNearestFirst()
{
    WindowRig rig;
    QVERIFY(rig.window.placeVessel(u"50°19.5'N 4°44.5'W"_qs)); // beside West Pier
    rig.window.view().setFocus();
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&rig.window.view(), Qt::Key_Tab);
        order.append(rig.window.chart().light(rig.window.chart().selected()).listed.name);
    }
    QCOMPARE(order, (QStringList{u"West Pier"_qs, u"Harbour Sector"_qs, u"East Head"_qs, u"West Pier"_qs}));
    QTest::keyClick(&rig.window.view(), Qt::Key_Backtab);
    QCOMPARE(rig.window.chart().light(rig.window.chart().selected()).listed.name, u"East Head"_qs);
}

void NightChartTest::findingByNameOrNumberSelectsInChartListAndPane()
{
    WindowRig rig;
    auto *find = rig.window.findChild<QLineEdit *>(u"find"_qs);
    QVERIFY(find);
    QTest::keyClicks(find, u"sector"_qs);
    QCOMPARE(rig.window.chart().selected(), 1);
    const auto *pane = rig.window.findChild<LightPane *>();
    QCOMPARE(pane->fieldText(u"name"_qs), u"Harbour Sector"_qs);
    QCOMPARE(pane->fieldText(u"int1"_qs), u"Iso.WR.4s9-7M"_qs);
    QCOMPARE(pane->findChild<PhaseStrip *>()->phases(), rig.window.chart().scene().light(1).phases);
    const QModelIndexList rows = rig.window.table().selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().data(LightsInViewModel::LightRole).toInt(), 1);
    find->clear();
    QTest::keyClicks(find, u"3"_qs); // a number
    QCOMPARE(rig.window.chart().selected(), 2);
    // A row chosen in the list is the light selected on the chart.
    rig.window.table().selectRow(0);
    const int light = rig.window.table().selectionModel()->selectedRows().first().data(LightsInViewModel::LightRole).toInt();
    QCOMPARE(rig.window.chart().selected(), light);
}

void NightChartTest::theChartListAndPaneHaveNamesForAScreenReader()
{
    WindowRig rig;
    QCOMPARE(rig.window.windowTitle(), u"Vardelume Night Chart"_qs);
    QCOMPARE(accessibleName(&rig.window.view()), u"Night chart"_qs);
    QCOMPARE(accessibleName(&rig.window.table()), u"Lights in view"_qs);
    QCOMPARE(accessibleName(rig.window.findChild<LightPane *>()), u"Selected light"_qs);
    QCOMPARE(accessibleName(rig.window.findChild<QLineEdit *>(u"find"_qs)), u"Find a light"_qs);
    QCOMPARE(accessibleName(rig.window.findChild<QLineEdit *>(u"vesselPosition"_qs)), u"Vessel position"_qs);
    // Each row says what the light shows from the vessel.
    QVERIFY(rig.window.placeVessel(u"50°21.98'N 4°41.73'W"_qs));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&rig.window.table());
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QStringList spoken;
    for (int row = 0; row < cells->rowCount(); ++row)
        spoken.append(cells->cellAt(row, LightsInViewModel::Name)->text(QAccessible::Name));
    QVERIFY2(spoken.contains(u"Harbour Sector: Isophase, white and red sectors, every 4 seconds; nominal ranges 9 and 7 "
                             "nautical miles; bearing 190.0 degrees, 1.00 nautical miles from the vessel; red seen."_qs),
             qPrintable(spoken.join(u'\n')));
    // What is not seen is said so, not "obscured seen".
    QVERIFY2(spoken.filter(u"from the vessel; out of range."_qs).size() == 1, qPrintable(spoken.join(u'\n')));
    QVERIFY(spoken.filter(u"obscured seen"_qs).isEmpty() && spoken.filter(u"out of range seen"_qs).isEmpty());
}

void NightChartTest::theWindowKeepsItsViewAndVesselBetweenRuns()
{
    ChartViewport kept;
    {
        WindowRig rig;
        QVERIFY(rig.window.placeVessel(u"50°21'N 4°41'W"_qs));
        QTest::keyClick(&rig.window.view(), Qt::Key_Plus);
        QTest::keyClick(&rig.window.view(), Qt::Key_Left);
        kept = rig.window.view().viewport();
        rig.window.close();
    }
    WindowRig again;
    QCOMPARE(again.window.view().viewport().centre(), kept.centre());
    QCOMPARE(again.window.view().viewport().pixelsPerDegree(), kept.pixelsPerDegree());
    QVERIFY(again.window.chart().vessel());
    QCOMPARE(positionText(*again.window.chart().vessel()), positionText({50.35, -4 - 41 / 60.0}));
}

void NightChartTest::ctrlMOpensItOnceBesideTheLightThatPlays()
{
    testing::MainFormRig rig;
    testing::activate(rig.form);
    rig.type(QStringLiteral("Fl"), {}, QStringLiteral("2"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    QTest::keyClick(rig.text1(), Qt::Key_M, Qt::ControlModifier);
    testing::activate(rig.form);
    QTest::keyClick(rig.text1(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(rig.form.learning());
    QVERIFY(rig.form.learning()->isVisible());
    QCOMPARE(rig.form.learning()->view(), LearningWindow::View::NightChart);
    QCOMPARE(rig.form.learning()->windowTitle(), u"Vardelume Learning"_qs);
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return w->objectName() == u"LearningWindow"_qs; }),
             1);
    QVERIFY(rig.form.learning()->nightChart().chart().count() > 900); // the list of lights stored with the program
    // The trainer's lamp goes on with its own light, beside the chart's many.
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(500);
    QVERIFY(!rig.flash()->isVisible());
    rig.clock.advance(1500);
    QVERIFY(rig.label("Go")->hasBorder());
}

void NightChartTest::aDraggedCoastLooksAsTheCoastDrawnWhole_data()
{
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<double>("scale");
    QTest::newRow("east, the whole coast") << QPoint(37, 0) << 60.0;
    QTest::newRow("north-west, a harbour") << QPoint(-23, -41) << 6000.0;
    QTest::newRow("further than the view") << QPoint(900, 0) << 600.0;
}

void NightChartTest::aDraggedCoastLooksAsTheCoastDrawnWhole()
{
    QFETCH(QPoint, drag);
    QFETCH(double, scale);
    testing::FakeClock clock;
    NightChart chart(clock);
    NightChartView dragged(chart), whole(chart);
    for (NightChartView *view : {&dragged, &whole})
        view->resize(640, 400);
    ChartViewport start;
    start.setCentre(mercator(-4.64, 50.32)); // Fowey
    start.setPixelsPerDegree(scale);
    dragged.setViewport(start);
    (void)dragged.grab(); // drawn whole once, then scrolled by the drag
    const QPoint from(320, 200);
    QTest::mousePress(&dragged, Qt::LeftButton, {}, from);
    QTest::mouseMove(&dragged, from + drag);
    QTest::mouseRelease(&dragged, Qt::LeftButton, {}, from + drag);
    whole.setViewport(dragged.viewport());
    const QImage scrolled = dragged.grab().toImage(), drawn = whole.grab().toImage();
    QCOMPARE(dragged.viewport().toScreen(start.centre()), QPointF(from + drag));
    // Alike to the eye: smoothed edges may round a step apart.
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = scrolled.pixelColor(x, y), b = drawn.pixelColor(x, y);
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 12;
        }
    QCOMPARE(differing, 0);
}

void NightChartTest::aFlareDrawsNothingBeyondItsReach_data()
{
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("brighter");
    QTest::addColumn<double>("ratio");
    QTest::newRow("lit") << true << false << 1.0;
    QTest::newRow("lit, brighter") << true << true << 1.0;
    QTest::newRow("dark") << false << false << 1.0;
    QTest::newRow("lit, brighter, at twice the pixels") << true << true << 2.0;
    QTest::newRow("dark, at one and a half") << false << false << 1.5;
}

// A light beside one that changes is drawn again only where its reach meets the change: anything it drew
// beyond that would be wiped by the coast and left so. The picture copied is the flare drawn, uncut.
void NightChartTest::aFlareDrawsNothingBeyondItsReach()
{
    QFETCH(bool, lit);
    QFETCH(bool, brighter);
    QFETCH(double, ratio);
    const auto blank = [ratio] {
        QImage image((QSizeF(100, 100) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        return image;
    };
    QImage painted = blank(), copied = blank();
    const QPointF place(50, 50);
    {
        QPainter painter(&painted);
        painter.setClipRect(night::flareArea(place)); // as every picture of a flare is cut
        night::paintFlare(painter, place, QColor(255, 255, 255), lit, brighter);
    }
    {
        QPainter painter(&copied);
        night::drawFlare(painter, place, QColor(255, 255, 255), lit, brighter);
    }
    const QRectF reach = night::flareReach(place, lit);
    QRectF drawn;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (qAlpha(painted.pixel(x, y)) > 0)
                drawn |= QRectF(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(reach.toAlignedRect().contains(drawn.toAlignedRect()),
             qPrintable(QStringLiteral("drawn %1,%2 %3x%4 beyond the reach %5,%6 %7x%8")
                            .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())
                            .arg(reach.x()).arg(reach.y()).arg(reach.width()).arg(reach.height())));
    // The same to the eye: smoothed edges drawn elsewhere on the pixel grid may round a step apart.
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            differing += std::abs(qAlpha(painted.pixel(x, y)) - qAlpha(copied.pixel(x, y))) > 2;
    QCOMPARE(differing, 0);
}

QTEST_MAIN(NightChartTest)
#include "tst_night_chart.moc"

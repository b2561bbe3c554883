// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include "ui/controls/frame_control.h"
#include "ui/controls/twips.h"

#include <QGroupBox>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

// Every width the window is given, in order.
struct WidthRecord
{
    explicit WidthRecord(MainForm &form)
    {
        QObject::connect(&form, &MainForm::widthSet, &form, [this](int twips) { widths.append(twips); });
    }
    QList<int> widths;
};

// Every width on the grid of `step` from `first`, each further along it than the one before.
bool onTheGridOneWay(const QList<int> &widths, int first, int step)
{
    int previous = -1;
    for (int width : widths) {
        const int offset = width - first;
        if (offset % step != 0 || offset / step <= previous)
            return false;
        previous = offset / step;
    }
    return true;
}

void finishAnimation(MainFormRig &rig)
{
    while (rig.form.sidePanels().animating() && rig.clock.advanceToNextTick()) {
    }
}

} // namespace

class SidePanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsStartHidden();
    void transitionsSetTheirWidthsFramesAndBorders_data();
    void transitionsSetTheirWidthsFramesAndBorders();
    void framesFillTheirBlueAndCarryTheCaptionOnTheTopBorder_data();
    void framesFillTheirBlueAndCarryTheCaptionOnTheTopBorder();
    void aSecondLabelDuringAnAnimationEndsItAndStartsTheNewOne_data();
    void aSecondLabelDuringAnAnimationEndsItAndStartsTheNewOne();
    void aLightGoesOnPlayingWhileTheWindowChangesWidth();
    void theChosenViewAndARunningCommandAreTwoStates();
};

void SidePanelsTest::theChosenViewAndARunningCommandAreTwoStates()
{
    MainFormRig rig;
    rig.type(QStringLiteral("Fl"), QStringLiteral("r"), QStringLiteral("4"));
    rig.click("Go");
    QVERIFY(!rig.label("Go")->hasBorder()); // it runs
    openPanel(rig, "Cardinals");
    QVERIFY(!rig.label("Go")->hasBorder());
    rig.click("CardN"); // the cardinal lamp's light ends the main one
    QVERIFY(rig.label("Go")->hasBorder());
    for (const char *name : {"Lights", "PortTraffic", "Cardinals", "Quiz"})
        QCOMPARE(rig.label(name)->hasBorder(), QLatin1String(name) != u"Cardinals");
    // A click on the chosen view keeps it chosen; the Quiz label opens a window and chooses no view.
    rig.click("Cardinals");
    finishAnimation(rig);
    QVERIFY(!rig.label("Cardinals")->hasBorder());
    rig.click("Quiz");
    QVERIFY(!rig.form.sidePanels().animating());
    QVERIFY(rig.label("Quiz")->hasBorder());
    QVERIFY(!rig.label("Cardinals")->hasBorder());
    QVERIFY(rig.get<QWidget>("CardFrame")->isVisible());
}

void SidePanelsTest::panelsStartHidden()
{
    MainFormRig rig;
    auto *card = rig.get<QGroupBox>("CardFrame");
    auto *port = rig.get<QGroupBox>("PortFrame");
    QVERIFY(!card->isVisible());
    QVERIFY(card->isEnabled());
    QVERIFY(!port->isVisible());
    QVERIFY(!port->isEnabled());
    QCOMPARE(card->title(), QStringLiteral("Cardinal Buoy Lights"));
    QCOMPARE(port->title(), QStringLiteral("Port Traffic Lights"));
    for (QGroupBox *frame : {card, port})
        QCOMPARE(frame->geometry(), twipsRect(3000, 120, 4092, 4092));
    // The narrow window shows nothing of them.
    QVERIFY(card->geometry().left() >= rig.form.width());
}

void SidePanelsTest::framesFillTheirBlueAndCarryTheCaptionOnTheTopBorder_data()
{
    QTest::addColumn<QString>("frame");
    QTest::newRow("CardFrame") << "CardFrame";
    QTest::newRow("PortFrame") << "PortFrame";
}

void SidePanelsTest::framesFillTheirBlueAndCarryTheCaptionOnTheTopBorder()
{
    QFETCH(QString, frame);
    MainFormRig rig;
    auto *control = rig.form.findChild<FrameControl *>(frame);
    QVERIFY(control);
    const QImage shot = control->grab().toImage();
    const int line = control->borderTop();
    QVERIFY2(line > 0 && line < control->fontMetrics().height(), qPrintable(QString::number(line)));
    const QColor blue(0, 0, 255);
    QCOMPARE(shot.pixelColor(4, shot.height() / 2), blue);
    QCOMPARE(shot.pixelColor(shot.width() - 8, line - 1), blue);
    QVERIFY(shot.pixelColor(shot.width() - 8, line) != blue); // the border's top line
    // The caption stands on that line: where its text begins, the line does not run through.
    int lineUnderCaption = 0;
    for (int x = 8; x < 8 + control->fontMetrics().horizontalAdvance(control->title()); ++x)
        lineUnderCaption += shot.pixelColor(x, line) == shot.pixelColor(shot.width() - 8, line);
    QCOMPARE(lineUnderCaption, 0);
}

void SidePanelsTest::transitionsSetTheirWidthsFramesAndBorders_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("first"); // 0: no width is set
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("frame"); // the frame shown at the end, if any
    QTest::addColumn<bool>("portEnabled");

    const QString none;
    QTest::newRow("Card. from the plain view") << QStringList{} << "Cardinals" << 2868 << 10 << 7388 << "CardFrame"
                                              << false;
    QTest::newRow("Traffic from the plain view") << QStringList{} << "PortTraffic" << 2868 << 10 << 7388
                                                << "PortFrame" << true;
    QTest::newRow("Traffic from the cardinal panel")
        << QStringList{"Cardinals"} << "PortTraffic" << 2868 << 10 << 7388 << "PortFrame" << true;
    QTest::newRow("Card. from the port panel")
        << QStringList{"PortTraffic"} << "Cardinals" << 2868 << 10 << 7388 << "CardFrame" << true;
    QTest::newRow("Card. again snaps back and widens")
        << QStringList{"Cardinals"} << "Cardinals" << 2868 << 10 << 7388 << "CardFrame" << false;
    QTest::newRow("Lights from the cardinal panel")
        << QStringList{"Cardinals"} << "Lights" << 7392 << -15 << 2877 << none << false;
    QTest::newRow("Lights from the port panel")
        << QStringList{"PortTraffic"} << "Lights" << 7392 << -15 << 2877 << none << true;
    QTest::newRow("Lights from the plain view") << QStringList{} << "Lights" << 0 << 0 << 2868 << none << false;
    QTest::newRow("Card. after Lights widens from narrow")
        << QStringList{"Cardinals", "Lights"} << "Cardinals" << 2868 << 10 << 7388 << "CardFrame" << false;
}

void SidePanelsTest::transitionsSetTheirWidthsFramesAndBorders()
{
    QFETCH(QStringList, before);
    QFETCH(QString, label);
    QFETCH(int, first);
    QFETCH(int, step);
    QFETCH(int, last);
    QFETCH(QString, frame);
    QFETCH(bool, portEnabled);
    MainFormRig rig;
    for (const QString &view : before)
        openPanel(rig, view.toUtf8().constData());
    rig.type(QStringLiteral("Fl"), QStringLiteral("r"), QStringLiteral("4"));
    auto *card = rig.get<QWidget>("CardFrame");
    auto *port = rig.get<QWidget>("PortFrame");
    const bool cardBefore = card->isVisible();
    const bool portBefore = port->isVisible();
    const bool lights = label == u"Lights";

    WidthRecord record(rig.form);
    rig.click(label.toUtf8().constData());
    for (const char *name : {"Lights", "PortTraffic", "Cardinals", "Quiz"})
        QCOMPARE(rig.label(name)->hasBorder(), label != QLatin1String(name));

    if (first != 0) {
        // The first width at once, the frames as they were (Lights hides both at once).
        QCOMPARE(record.widths, QList<int>{first});
        QVERIFY(rig.form.sidePanels().animating());
        QCOMPARE(card->isVisible(), !lights && cardBefore);
        QCOMPARE(port->isVisible(), !lights && portBefore);
        // The next frame of the animation leaves the window between its first and its last width.
        rig.clock.advanceToNextTick();
        QVERIFY(qMin(first, last) < rig.form.widthTwips() && rig.form.widthTwips() < qMax(first, last));
        QCOMPARE(card->isVisible(), !lights && cardBefore);
        QCOMPARE(port->isVisible(), !lights && portBefore);
        finishAnimation(rig);
        QCOMPARE(record.widths.front(), first);
        QCOMPARE(record.widths.back(), last);
        QVERIFY(record.widths.size() > 10);
        QVERIFY(onTheGridOneWay(record.widths, first, step));
    } else {
        QVERIFY(record.widths.isEmpty());
        QVERIFY(!rig.form.sidePanels().animating());
    }
    QCOMPARE(rig.form.widthTwips(), last);
    QCOMPARE(card->isVisible(), frame == u"CardFrame");
    QCOMPARE(port->isVisible(), frame == u"PortFrame");
    QCOMPARE(port->isEnabled(), portEnabled);
    QVERIFY(card->isEnabled());
    for (const char *name : {"Lights", "PortTraffic", "Cardinals", "Quiz"})
        QCOMPARE(rig.label(name)->hasBorder(), label != QLatin1String(name));
    if (lights) {
        QVERIFY(rig.text1()->text().isEmpty());
        QVERIFY(rig.colour()->text().isEmpty());
        QVERIFY(rig.text2()->text().isEmpty());
        QCOMPARE(rig.form.focusWidget(), rig.text1());
    } else {
        QCOMPARE(rig.text1()->text(), QStringLiteral("Fl"));
        QCOMPARE(rig.colour()->text(), QStringLiteral("r"));
        QCOMPARE(rig.text2()->text(), QStringLiteral("4"));
    }
}

void SidePanelsTest::aSecondLabelDuringAnAnimationEndsItAndStartsTheNewOne_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("ending"); // the widths the second click sets at once
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("frame");

    QTest::newRow("Traffic during Card.") << "PortTraffic" << QList<int>{7388, 2868} << 7388 << "PortFrame";
    QTest::newRow("Lights during Card.") << "Lights" << QList<int>{7388, 7392} << 2877 << "";
    QTest::newRow("Card. again during Card.") << "Cardinals" << QList<int>{7388, 2868} << 7388 << "CardFrame";
}

void SidePanelsTest::aSecondLabelDuringAnAnimationEndsItAndStartsTheNewOne()
{
    QFETCH(QString, second);
    QFETCH(QList<int>, ending);
    QFETCH(int, last);
    QFETCH(QString, frame);
    MainFormRig rig;
    rig.click("Cardinals");
    rig.clock.advanceToNextTick();
    rig.clock.advanceToNextTick();
    QVERIFY(rig.form.sidePanels().animating());

    WidthRecord record(rig.form);
    rig.click(second.toUtf8().constData());
    // The widening ends at its last width and shows its panel; then the new transition begins.
    QCOMPARE(record.widths, ending);
    QCOMPARE(rig.get<QWidget>("CardFrame")->isVisible(), second != u"Lights");
    QVERIFY(rig.form.sidePanels().animating());
    finishAnimation(rig);
    QCOMPARE(rig.form.widthTwips(), last);
    QCOMPARE(rig.get<QWidget>("CardFrame")->isVisible(), frame == u"CardFrame");
    QCOMPARE(rig.get<QWidget>("PortFrame")->isVisible(), frame == u"PortFrame");
    for (const char *name : {"Lights", "PortTraffic", "Cardinals"})
        QCOMPARE(rig.label(name)->hasBorder(), second != QLatin1String(name));
}

void SidePanelsTest::aLightGoesOnPlayingWhileTheWindowChangesWidth()
{
    MainFormRig rig;
    // Fl with a period of 2: lit for 500 ms, dark for 1500 ms, five times.
    rig.type(QStringLiteral("Fl"), {}, QStringLiteral("2"));
    rig.click("Go");
    rig.clock.advance(100);
    rig.click("Cardinals");
    rig.clock.advance(399);
    QVERIFY(rig.form.sidePanels().animating());
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(1);
    QVERIFY(rig.form.sidePanels().animating());
    QVERIFY(!rig.flash()->isVisible());
    finishAnimation(rig);
    QCOMPARE(rig.form.widthTwips(), 7388);

    rig.clock.advance(1900 - rig.clock.now());
    rig.click("Lights");
    rig.clock.advance(99);
    QVERIFY(!rig.flash()->isVisible());
    rig.clock.advance(1);
    QVERIFY(rig.form.sidePanels().animating());
    QVERIFY(rig.flash()->isVisible());
    finishAnimation(rig);
    QCOMPARE(rig.form.widthTwips(), 2877);
    // The period that plays goes on to its end; the fields that Lights emptied hold no further light.
    QVERIFY(rig.trainer().lightRunning());
    rig.clock.runUntilIdle();
    QCOMPARE(rig.clock.now(), 4000);
    QVERIFY(rig.label("Go")->hasBorder());
}

QTEST_MAIN(SidePanelsTest)
#include "tst_side_panels.moc"

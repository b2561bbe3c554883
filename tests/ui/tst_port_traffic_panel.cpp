// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include "tests/support/late_clock.h"

#include "ui/controls/twips.h"
#include "ui/port_traffic/port_traffic_panel.h"

#include <QTemporaryDir>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

QString file(const char *name)
{
    return QStringLiteral(VARDELUME_PROGRAM_DIR "/") + QLatin1String(name);
}

const QStringList EmergencyLamps = {QStringLiteral("Image10"), QStringLiteral("Image15"), QStringLiteral("Image20")};

QStringList otherSignalsLamps()
{
    QStringList names;
    for (int number = 22; number <= 41; ++number)
        names << QStringLiteral("Image%1").arg(number);
    return names;
}

struct PortRig : MainFormRig
{
    PortRig() { openPanel(*this, "PortTraffic"); }

    PictureControl *picture(const QString &name) const { return get<PictureControl>(name.toUtf8().constData()); }
    QList<PictureControl *> bigLamps() const
    {
        return {get<PictureControl>("BigTT"), get<PictureControl>("BigTM"), get<PictureControl>("BigTB")};
    }
    QString trafficText() const { return get<QLabel>("TrafficText")->text(); }
    bool flashing() { return form.portTrafficPanel().flashing(); }
    // The three big lamps show or hide together; what they show.
    bool bigLampsShown() const
    {
        const auto lamps = bigLamps();
        const bool shown = lamps[0]->isVisible();
        for (PictureControl *lamp : lamps)
            if (lamp->isVisible() != shown)
                qFatal("the big lamps of a signal parted");
        return shown;
    }
    bool otherSignalsEnabled(bool enabled) const
    {
        for (const QString &name : otherSignalsLamps())
            if (picture(name)->isEnabled() != enabled)
                return false;
        return true;
    }
};

} // namespace

class PortTrafficPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void chartLampsStandInTheirPlaces();
    void anyLampOfASignalShowsThatSignal_data();
    void anyLampOfASignalShowsThatSignal();
    void emergencyFlashesTenTimesThenStaysShown();
    void lateTicksNeverStretchTheFlashing();
    void anEmergencyLampDuringTheFlashingStartsItAgain();
    void flashingAndALightGoOnSideBySide();
    void missingPicturesLeaveTheBigLampsEmpty();
};

void PortTrafficPanelTest::chartLampsStandInTheirPlaces()
{
    PortRig rig;
    struct Place
    {
        const char *name;
        QRect twips;
    };
    for (const Place &place : {Place{"Image10", {240, 360, 252, 252}}, Place{"Image24", {960, 840, 264, 264}},
                               Place{"Image34", {3360, 360, 252, 252}}, Place{"Image38", {3360, 1320, 264, 264}},
                               Place{"Image41", {3600, 1800, 252, 252}}}) {
        auto *lamp = rig.get<PictureControl>(place.name);
        QCOMPARE(lamp->parentWidget()->objectName(), QStringLiteral("PortFrame"));
        QCOMPARE(lamp->geometry(), twipsRect(place.twips.x(), place.twips.y(), place.twips.width(),
                                             place.twips.height()));
        QVERIFY(lamp->hasPicture());
        QCOMPARE(lamp->cursor().shape(), Qt::BitmapCursor);
    }
    for (const char *name : {"BigTT", "BigTM", "BigTB", "BigTX"}) {
        QVERIFY(!rig.get<PictureControl>(name)->hasPicture());
        QVERIFY(rig.get<PictureControl>(name)->isVisible());
    }
    QVERIFY(rig.trafficText().isEmpty());
    for (const char *name : {"Label14", "Label15"}) {
        auto *heading = rig.get<QLabel>(name);
        QVERIFY2(heading->sizeHint().width() <= heading->width(), name);
    }
}

void PortTrafficPanelTest::anyLampOfASignalShowsThatSignal_data()
{
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QStringList>("pictures"); // top, middle, bottom, exemption
    QTest::addColumn<QString>("text");

    struct Signal
    {
        QStringList lamps;
        QStringList pictures;
        const char *text;
    };
    const QString red = file("RedLightOn.ico");
    const QString green = file("GreenLightOn.ico");
    const QString white = file("WhiteLightOn.ico");
    const QString yellow = file("YellowLightOn.ico");
    const QString out = file("BlueOut.ico");
    const QString emergency = file("liter.ico");
    const Signal chart[] = {
        {{"Image10", "Image15", "Image20"}, {emergency, emergency, emergency, out},
         "Serious emergency! All vessels to stop or divert according to instructions."},
        {{"Image22", "Image23", "Image24"}, {red, red, red, out},
         "Vessels shall not proceed. (See possible exemptions.) [Lights fixed or slow occulting.]"},
        {{"Image25", "Image26", "Image27"}, {green, green, green, out},
         "Vessels may proceed. One-way traffic. [Lights fixed or slow occulting.]"},
        {{"Image28", "Image29", "Image30"}, {green, green, white, out},
         "Vessels may proceed. Two-way traffic. [Lights fixed or slow occulting.]"},
        {{"Image31", "Image32", "Image33"}, {green, white, green, out},
         "Vessels may proceed only on receiving specific orders. [Lights fixed or slow occulting.]"},
        {{"Image34", "Image35", "Image36", "Image37"}, {red, red, red, yellow},
         "Vessels shall not proceed unless navigating outside the main channel."},
        {{"Image38", "Image39", "Image40", "Image41"}, {green, white, green, yellow},
         "Vessels may proceed on receiving specific orders. (Except vessels navigating outside main channel.)"},
    };
    for (const Signal &signal : chart)
        for (const QString &lamp : signal.lamps)
            QTest::newRow(qPrintable(lamp)) << lamp << signal.pictures << QString::fromLatin1(signal.text);
}

void PortTrafficPanelTest::anyLampOfASignalShowsThatSignal()
{
    QFETCH(QString, lamp);
    QFETCH(QStringList, pictures);
    QFETCH(QString, text);
    PortRig rig;
    // Another signal first, so that the click has to change what is shown.
    const bool lastSignal = lamp.mid(5).toInt() >= 38;
    rig.click(lastSignal ? "Image22" : "Image38");
    rig.click(rig.picture(lamp));
    const char *names[] = {"BigTT", "BigTM", "BigTB", "BigTX"};
    for (int i = 0; i < 4; ++i) {
        auto *big = rig.get<PictureControl>(names[i]);
        QCOMPARE(big->pictureFile(), pictures[i]);
        QVERIFY(big->hasPicture());
        QVERIFY(big->isVisible());
        // At its natural size, from its place.
        QCOMPARE(big->size(), big->naturalSize());
    }
    QCOMPARE(rig.get<PictureControl>("BigTX")->pos(), twipsRect(360, 2520, 372, 372).topLeft());
    QCOMPARE(rig.trafficText(), text);
    auto *meaning = rig.get<QLabel>("TrafficText");
    QVERIFY2(meaning->heightForWidth(meaning->width()) <= meaning->height(), "the meaning is cut off");
}

void PortTrafficPanelTest::emergencyFlashesTenTimesThenStaysShown()
{
    PortRig rig;
    rig.click("Image15");
    QVERIFY(rig.flashing());
    QStringList halves;
    while (rig.flashing()) {
        QVERIFY(rig.otherSignalsEnabled(false));
        for (const QString &lamp : EmergencyLamps)
            QVERIFY(rig.picture(lamp)->isEnabled());
        QVERIFY(rig.get<PictureControl>("BigTX")->isVisible());
        const bool shown = rig.bigLampsShown();
        const qint64 start = rig.clock.now();
        QVERIFY(rig.clock.advanceToNextTick());
        halves << QStringLiteral("%1%2").arg(shown ? "on" : "off").arg(rig.clock.now() - start);
    }
    QStringList cycles;
    for (int i = 0; i < 10; ++i)
        cycles << QStringLiteral("on250") << QStringLiteral("off250");
    QCOMPARE(halves, cycles);
    QVERIFY(rig.bigLampsShown());
    QVERIFY(rig.otherSignalsEnabled(true));
    QCOMPARE(rig.get<PictureControl>("BigTX")->pictureFile(), file("BlueOut.ico"));
    QVERIFY(!rig.clock.anyTimerActive());
}

void PortTrafficPanelTest::lateTicksNeverStretchTheFlashing()
{
    // Every tick 7 ms late, as in a busy window: each change still falls due on the schedule from the click.
    FakeClock clock;
    LateClock late(clock, 7);
    RecordingHelpEngine help;
    MainForm form(late, help, QStringLiteral(VARDELUME_PROGRAM_DIR));
    form.Load();
    QTest::mouseClick(form.findChild<CommandLabel *>(QStringLiteral("PortTraffic")), Qt::LeftButton);
    clock.runUntilIdle();
    const qint64 click = clock.now();
    QTest::mouseClick(form.findChild<PictureControl *>(QStringLiteral("Image10")), Qt::LeftButton);
    const auto *top = form.findChild<PictureControl *>(QStringLiteral("BigTT"));
    QStringList changes, schedule;
    while (form.portTrafficPanel().flashing()) {
        QVERIFY(clock.advanceToNextTick());
        changes << QStringLiteral("%1 %2").arg(clock.now() - click).arg(top->isVisible() ? "on" : "off");
    }
    for (int half = 1; half <= 20; ++half)
        schedule << QStringLiteral("%1 %2").arg(half * 250 + 7).arg(half % 2 == 0 ? "on" : "off");
    QCOMPARE(changes, schedule);
}

void PortTrafficPanelTest::anEmergencyLampDuringTheFlashingStartsItAgain()
{
    PortRig rig;
    rig.click("Image10");
    rig.clock.advance(1300); // the third cycle, dark
    QVERIFY(!rig.bigLampsShown());
    // The other signals take no clicks meanwhile.
    rig.click("Image28");
    QVERIFY(rig.trafficText().startsWith(u"Serious emergency!"));

    rig.click("Image20");
    QVERIFY(rig.bigLampsShown());
    const qint64 restart = rig.clock.now();
    while (rig.flashing()) {
        QVERIFY(rig.otherSignalsEnabled(false));
        QVERIFY(rig.clock.advanceToNextTick());
    }
    QCOMPARE(rig.clock.now() - restart, 10 * 500);
    QVERIFY(rig.bigLampsShown());
    QVERIFY(rig.otherSignalsEnabled(true));
    rig.click("Image28");
    QVERIFY(rig.trafficText().contains(u"Two-way traffic"));
}

void PortTrafficPanelTest::flashingAndALightGoOnSideBySide()
{
    PortRig rig;
    // Fl with a period of 2, once: lit for 500 ms, dark for 1500 ms.
    rig.type(QStringLiteral("Fl"), {}, QStringLiteral("2"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    const qint64 go = rig.clock.now();
    rig.click("Go");
    rig.clock.advance(100);
    rig.click("Image10");
    rig.clock.advance(249);
    QVERIFY(rig.bigLampsShown());
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(1);
    QVERIFY(!rig.bigLampsShown());
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(150);
    QVERIFY(!rig.flash()->isVisible());
    QVERIFY(!rig.bigLampsShown());
    rig.clock.advance(100);
    QVERIFY(rig.bigLampsShown());
    // The light ends on time inside the flashing; the flashing goes on to its tenth cycle.
    rig.clock.advance(go + 2000 - rig.clock.now() - 1);
    QVERIFY(rig.trainer().lightRunning());
    rig.clock.advance(1);
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(rig.label("Go")->hasBorder());
    QVERIFY(rig.flashing());
    rig.clock.advance(go + 100 + 5000 - rig.clock.now() - 1);
    QVERIFY(rig.flashing());
    rig.clock.advance(1);
    QVERIFY(!rig.flashing());
    QVERIFY(rig.bigLampsShown());
}

void PortTrafficPanelTest::missingPicturesLeaveTheBigLampsEmpty()
{
    QTemporaryDir emptyFolder;
    FakeClock clock;
    RecordingHelpEngine help;
    MainForm form(clock, help, emptyFolder.path());
    form.Load();
    QTest::mouseClick(form.findChild<CommandLabel *>(QStringLiteral("PortTraffic")), Qt::LeftButton);
    clock.runUntilIdle();
    QTest::mouseClick(form.findChild<PictureControl *>(QStringLiteral("Image10")), Qt::LeftButton);
    for (const char *name : {"BigTT", "BigTM", "BigTB", "BigTX"})
        QVERIFY(!form.findChild<PictureControl *>(QString::fromLatin1(name))->hasPicture());
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("TrafficText"))->text().startsWith(u"Serious emergency!"));
    QCOMPARE(clock.runUntilIdle(), 5000);
    QVERIFY(form.findChild<PictureControl *>(QStringLiteral("Image22"))->isEnabled());
}

QTEST_MAIN(PortTrafficPanelTest)
#include "tst_port_traffic_panel.moc"

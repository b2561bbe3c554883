// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include "ui/controls/twips.h"

#include <QTemporaryDir>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

const QString LitLamp = QStringLiteral(VARDELUME_PROGRAM_DIR "/litew.ico");
const QString DarkLamp = QStringLiteral(VARDELUME_PROGRAM_DIR "/CardLamp.ico");
const QStringList Lamps = {QStringLiteral("CardN"), QStringLiteral("CardE"), QStringLiteral("CardS"),
                           QStringLiteral("CardW")};

// Steps as the lamp shows them: "L250" lit for 250 ms, "D8750" dark for 8750 ms.
QString lit(int ms)
{
    return QStringLiteral("L%1").arg(ms);
}

QString dark(int ms)
{
    return QStringLiteral("D%1").arg(ms);
}

QStringList flashes(int count, int unitMs)
{
    QStringList steps;
    for (int i = 0; i < count; ++i)
        steps << lit(unitMs) << dark(unitMs);
    return steps;
}

QStringList repeated(const QStringList &play, int plays)
{
    QStringList steps;
    for (int i = 0; i < plays; ++i)
        steps += play;
    return steps;
}

struct CardinalRig : MainFormRig
{
    CardinalRig() { openPanel(*this, "Cardinals"); }

    PictureControl *lamp(const QString &name) const { return get<PictureControl>(name.toUtf8().constData()); }
    void choose(bool quick) { click(quick ? "CardQuick" : "CardVQuick"); }
};

} // namespace

class CardinalPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void panelShowsTheFourBuoysAroundTheDanger_data();
    void panelShowsTheFourBuoysAroundTheDanger();
    void lettersAndCaptionShowWhole();
    void eachLampPlaysItsBuoysLight_data();
    void eachLampPlaysItsBuoysLight();
    void aCardinalLampEndsTheMainLight();
    void goEndsTheCardinalLight();
    void aSecondClickOnThePlayingLampRestartsItsLight();
    void theDangerEndsTheProgramAndTheNorthTopmarkDoesNothing();
    void missingPicturesLeaveTheLampEmptyAndTheLightGoesOn();
};

void CardinalPanelTest::panelShowsTheFourBuoysAroundTheDanger_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("hand");

    QTest::newRow("CardN") << "CardN" << QRect(1920, 480, 252, 252) << true;
    QTest::newRow("CardE") << "CardE" << QRect(3600, 1560, 252, 252) << true;
    QTest::newRow("CardS") << "CardS" << QRect(1800, 2880, 252, 252) << true;
    QTest::newRow("CardW") << "CardW" << QRect(240, 1800, 252, 252) << true;
    QTest::newRow("north topmark") << "Image1" << QRect(1920, 120, 264, 264) << false;
    QTest::newRow("danger") << "Image3" << QRect(1200, 1560, 1692, 852) << false;
    QTest::newRow("south foot") << "Image7" << QRect(1800, 3600, 264, 264) << false;
}

void CardinalPanelTest::panelShowsTheFourBuoysAroundTheDanger()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(bool, hand);
    CardinalRig rig;
    auto *picture = rig.lamp(name);
    QCOMPARE(picture->parentWidget()->objectName(), QStringLiteral("CardFrame"));
    QCOMPARE(picture->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QVERIFY(picture->isVisible());
    QVERIFY(picture->hasPicture());
    QCOMPARE(picture->cursor().shape() == Qt::BitmapCursor || picture->cursor().shape() == Qt::PointingHandCursor,
             hand);
    QVERIFY(rig.get<OptionButton>("CardQuick")->isChecked());
    QVERIFY(!rig.get<OptionButton>("CardVQuick")->isChecked());
}

void CardinalPanelTest::lettersAndCaptionShowWhole()
{
    CardinalRig rig;
    for (const char *name : {"Label11", "Label6", "Label12", "Label4", "Label13"}) {
        auto *label = rig.get<QLabel>(name);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        QVERIFY2(label->minimumSizeHint().width() <= label->width(), name);
    }
}

void CardinalPanelTest::eachLampPlaysItsBuoysLight_data()
{
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QString>("period"); // the period field at the click
    QTest::addColumn<QStringList>("play"); // the steps of one play
    QTest::addColumn<int>("plays");
    QTest::addColumn<QString>("shown"); // the period field while the light plays

    const QString empty;
    QTest::newRow("N quick") << "CardN" << true << empty << flashes(45, 250) << 1 << "25";
    QTest::newRow("N very quick") << "CardN" << false << empty << flashes(35, 125) << 2 << "25";
    QTest::newRow("N ignores the period field") << "CardN" << true << "20" << flashes(45, 250) << 1 << "25";
    QTest::newRow("E quick") << "CardE" << true << empty << flashes(2, 250) + QStringList{lit(250), dark(8750)}
                             << 3 << "10";
    QTest::newRow("E very quick") << "CardE" << false << empty
                                  << flashes(2, 125) + QStringList{lit(125), dark(4375)} << 5 << "5";
    QTest::newRow("E quick, period 4") << "CardE" << true << "4"
                                       << flashes(2, 250) + QStringList{lit(250), dark(2750)} << 3 << "4";
    QTest::newRow("S quick") << "CardS" << true << empty << flashes(6, 250) + QStringList{lit(2000), dark(10000)}
                             << 2 << "15";
    QTest::newRow("S very quick") << "CardS" << false << empty
                                  << flashes(6, 125) + QStringList{lit(2000), dark(6500)} << 3 << "10";
    QTest::newRow("S very quick, period 12.5") << "CardS" << false << "12.5"
                                               << flashes(6, 125) + QStringList{lit(2000), dark(9000)} << 3
                                               << "12.5";
    // The last flash's dark and the eclipse are two steps of the pattern.
    QTest::newRow("W quick") << "CardW" << true << empty << flashes(9, 250) + QStringList{dark(10500)} << 2 << "15";
    QTest::newRow("W very quick") << "CardW" << false << empty << flashes(9, 125) + QStringList{dark(7750)} << 3
                                  << "10";
    QTest::newRow("W quick, period 20") << "CardW" << true << "20" << flashes(9, 250) + QStringList{dark(15500)}
                                        << 2 << "20";
    // Periods that leave an eclipse the timer cannot wait: skipped when not positive, held for the
    // longest wait when too long.
    QTest::newRow("E quick, period 1: no eclipse") << "CardE" << true << "1"
                                                   << flashes(2, 250) + QStringList{lit(250)} << 3 << "1";
    QTest::newRow("S quick, no number: no eclipse") << "CardS" << true << "x"
                                                    << flashes(6, 250) + QStringList{lit(2000)} << 2 << "0";
    QTest::newRow("W quick, period 100: the longest wait") << "CardW" << true << "100"
                                                          << flashes(9, 250) + QStringList{dark(65535)} << 2
                                                          << "100";
}

void CardinalPanelTest::eachLampPlaysItsBuoysLight()
{
    QFETCH(QString, lamp);
    QFETCH(bool, quick);
    QFETCH(QString, period);
    QFETCH(QStringList, play);
    QFETCH(int, plays);
    QFETCH(QString, shown);
    CardinalRig rig;
    rig.choose(quick);
    // The colour field plays no part: the lit lamp is always white.
    rig.type({}, QStringLiteral("r"), period);
    PictureControl *played = rig.lamp(lamp);
    rig.click(played);

    QVERIFY(rig.trainer().lightRunning());
    QCOMPARE(rig.trainer().Direction, lamp.right(1));
    QStringList steps;
    while (rig.trainer().lightRunning()) {
        QCOMPARE(rig.text2()->text(), shown);
        for (const QString &other : Lamps)
            QCOMPARE(rig.lamp(other)->isEnabled(), other == lamp);
        const qint64 start = rig.clock.now();
        const QString picture = played->pictureFile();
        QVERIFY(picture == LitLamp || picture == DarkLamp);
        QVERIFY(rig.clock.advanceToNextTick());
        steps << (picture == LitLamp ? lit : dark)(int(rig.clock.now() - start));
    }
    QCOMPARE(steps, repeated(play, plays));
    QVERIFY(rig.text2()->text().isEmpty());
    for (const QString &other : Lamps)
        QVERIFY(rig.lamp(other)->isEnabled());
    QCOMPARE(played->pictureFile(), DarkLamp);
    QVERIFY(played->hasPicture());
    QVERIFY(!rig.flash()->isVisible());
}

void CardinalPanelTest::aCardinalLampEndsTheMainLight()
{
    CardinalRig rig;
    rig.type(QStringLiteral("Fl"), {}, QStringLiteral("20"));
    rig.get<OptionButton>("Repeat10")->setChecked(true);
    rig.click("Go");
    rig.clock.advance(300);
    QVERIFY(rig.flash()->isVisible());
    rig.click("CardS");
    // The main light has closed: Go's border back, x5 chosen, the lamp box dark.
    QVERIFY(rig.label("Go")->hasBorder());
    QVERIFY(rig.get<OptionButton>("Repeat5")->isChecked());
    QVERIFY(!rig.flash()->isVisible());
    // The south light takes the period field as it stands: 20.
    QCOMPARE(rig.text2()->text(), QStringLiteral("20"));
    QCOMPARE(rig.lamp(QStringLiteral("CardS"))->pictureFile(), LitLamp);
    const qint64 start = rig.clock.now();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.clock.now() - start, 2 * 20000);
    QVERIFY(!rig.flash()->isVisible());
}

void CardinalPanelTest::goEndsTheCardinalLight()
{
    CardinalRig rig;
    rig.click("CardE");
    rig.clock.advance(100);
    QCOMPARE(rig.lamp(QStringLiteral("CardE"))->pictureFile(), LitLamp);
    rig.type(QStringLiteral("Fl"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    // The east light has closed: its lamp dark, every lamp enabled; the main light plays its default period.
    QCOMPARE(rig.lamp(QStringLiteral("CardE"))->pictureFile(), DarkLamp);
    for (const QString &lamp : Lamps)
        QVERIFY(rig.lamp(lamp)->isEnabled());
    QVERIFY(rig.flash()->isVisible());
    QCOMPARE(rig.text2()->text(), QStringLiteral("5"));
    const qint64 start = rig.clock.now();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.clock.now() - start, 5000);
    QCOMPARE(rig.lamp(QStringLiteral("CardE"))->pictureFile(), DarkLamp);
    QVERIFY(rig.label("Go")->hasBorder());
}

void CardinalPanelTest::aSecondClickOnThePlayingLampRestartsItsLight()
{
    CardinalRig rig;
    rig.choose(false);
    rig.click("CardW");
    rig.clock.advance(13000); // in the eclipse of the second of three plays of 10 s
    QCOMPARE(rig.lamp(QStringLiteral("CardW"))->pictureFile(), DarkLamp);
    // The other lamps take no clicks meanwhile.
    rig.click("CardN");
    QCOMPARE(rig.trainer().Direction, QStringLiteral("W"));
    rig.click("CardW");
    QCOMPARE(rig.lamp(QStringLiteral("CardW"))->pictureFile(), LitLamp);
    QCOMPARE(rig.text2()->text(), QStringLiteral("10"));
    for (const QString &lamp : Lamps)
        QCOMPARE(rig.lamp(lamp)->isEnabled(), lamp == u"CardW");
    const qint64 start = rig.clock.now();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.clock.now() - start, 3 * 10000);
    QVERIFY(rig.text2()->text().isEmpty());
}

void CardinalPanelTest::theDangerEndsTheProgramAndTheNorthTopmarkDoesNothing()
{
    CardinalRig rig;
    rig.click("Image1");
    QCOMPARE(rig.programEnds, 0);
    QVERIFY(!rig.trainer().lightRunning());
    QCOMPARE(rig.form.widthTwips(), 7388);
    QVERIFY(rig.get<QWidget>("CardFrame")->isVisible());

    rig.click("CardN");
    rig.click("Image3");
    QCOMPARE(rig.programEnds, 1);
    QVERIFY(rig.help.calls.isEmpty()); // unlike Exit, the help is not closed
    QVERIFY(!rig.clock.anyTimerActive());
}

void CardinalPanelTest::missingPicturesLeaveTheLampEmptyAndTheLightGoesOn()
{
    QTemporaryDir emptyFolder;
    FakeClock clock;
    RecordingHelpEngine help;
    MainForm form(clock, help, emptyFolder.path());
    form.Load();
    form.findChild<CommandLabel *>(QStringLiteral("Cardinals"))->clicked();
    clock.runUntilIdle();
    auto *lamp = form.findChild<PictureControl *>(QStringLiteral("CardE"));
    QTest::mouseClick(lamp, Qt::LeftButton);
    QVERIFY(form.trainer().lightRunning());
    QVERIFY(!lamp->hasPicture());
    QCOMPARE(clock.runUntilIdle(), 3 * 10000);
    QVERIFY(!lamp->hasPicture());
    QVERIFY(lamp->isEnabled());
}

QTEST_MAIN(CardinalPanelTest)
#include "tst_cardinal_panel.moc"

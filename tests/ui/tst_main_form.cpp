// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include "ui/controls/twips.h"
#include "ui/information_windows.h"

#include <QAccessible>
#include <QImageReader>
#include <QTemporaryDir>

using namespace vardelume;
using namespace vardelume::testing;

class MainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void startsNarrowWithItsControls();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void goWithoutCharacteristicDoesNothing();
    void goCapitalisesAndPlaysInTheChosenColour();
    void goPlaysTheChosenRepetitionsThenResets();
    void unknownCharacteristicPlaysNothingButResets_data();
    void unknownCharacteristicPlaysNothingButResets();
    void unknownCharacteristicShowsAHintUntilTheNextKey_data();
    void unknownCharacteristicShowsAHintUntilTheNextKey();
    void repeatDoesWhatGoDoes();
    void enterInAnyFieldRunsGo_data();
    void enterInAnyFieldRunsGo();
    void clearEmptiesTheFieldsWhileTheLightGoesOn();
    void goDuringALightEndsItAndStartsTheNewOne();
    void alternatingLightSwapsColoursAndRestoresTheWhiteLamp();
    void exitClosesHelpAndEndsAtOnceDuringALight();
    void helpAsksForTheContentsEveryTime();
    void missingLampPicturesLeaveTheLampEmpty();
    void aboutWindowsOpenOnceWhileALightPlays();
    void theReadmePictureIsTheWindowAtItsSize();
    void chartNotationPlaysAsTheWindowReadsItWithANote();
};

void MainFormTest::startsNarrowWithItsControls()
{
    MainFormRig rig;
    QCOMPARE(rig.form.windowTitle(), QStringLiteral("Tarrowby Vardelume"));
    QCOMPARE(rig.form.widthTwips(), 2868);
    QCOMPARE(rig.form.size(), QSize(twipsToPixels(2868), twipsToPixels(4368)));
    QCOMPARE(rig.form.minimumSize(), rig.form.maximumSize());
    QVERIFY(!(rig.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(rig.form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!rig.form.windowIcon().isNull());
    QVERIFY(!rig.label("Lights")->hasBorder());
    for (const char *name : {"PortTraffic", "Cardinals", "Clear", "Repeat", "Go"})
        QVERIFY2(rig.label(name)->hasBorder(), name);
    QVERIFY(rig.get<PictureControl>("Exit")->hasBorder());
    QVERIFY(!rig.get<PictureControl>("Help")->hasBorder());
    QVERIFY(rig.get<OptionButton>("Repeat5")->isChecked());
    QVERIFY(!rig.flash()->isVisible());
    QCOMPARE(rig.flash()->pictureFile(), QStringLiteral(VARDELUME_PROGRAM_DIR "/litew.ico"));
    QVERIFY(rig.flash()->hasPicture());
    QVERIFY(rig.trainer().OffPicture.isEmpty());
    QCOMPARE(rig.trainer().UltraQuickTime, 0.0625f);
    QCOMPARE(rig.help.calls.size(), 0);
    QVERIFY(rig.form.helpModule().helpOwner() != 0);
    QCOMPARE(rig.form.focusWidget(), rig.text1());
}

void MainFormTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("hand");

    const QColor none;
    QTest::newRow("Box") << "Box" << QRect(120, 120, 1692, 1692) << "" << QColor(0, 0, 128) << false;
    QTest::newRow("Flash") << "Flash" << QRect(480, 480, 732, 732) << "" << none << false;
    QTest::newRow("Text1") << "Text1" << QRect(120, 2160, 1692, 456) << "" << QColor(0, 0, 128) << false;
    QTest::newRow("Text2") << "Text2" << QRect(1080, 3000, 732, 408) << "" << QColor(0, 0, 128) << false;
    QTest::newRow("Lights") << "Lights" << QRect(1920, 120, 732, 252) << "Lights" << QColor(255, 0, 255) << true;
    QTest::newRow("PortTraffic") << "PortTraffic" << QRect(1920, 480, 732, 252) << "Traffic" << QColor(255, 255, 0) << true;
    QTest::newRow("Cardinals") << "Cardinals" << QRect(1920, 840, 732, 252) << "Card." << QColor(192, 0, 192) << true;
    QTest::newRow("Repeat") << "Repeat" << QRect(1920, 1800, 732, 252) << "Repeat" << QColor(0, 255, 0) << true;
    QTest::newRow("Go") << "Go" << QRect(1920, 2160, 732, 252) << "Go" << QColor(0, 255, 0) << true;
    QTest::newRow("Label5") << "Label5" << QRect(1080, 3480, 732, 252) << "Seconds" << none << false;
    QTest::newRow("Repeat10") << "Repeat10" << QRect(2040, 3240, 132, 252) << "Option3" << QColor(0, 0, 255) << false;
    QTest::newRow("Label9") << "Label9" << QRect(2280, 3240, 372, 252) << "x10" << QColor(0, 0, 255) << false;
    QTest::newRow("Image2") << "Image2" << QRect(120, 3720, 504, 504) << "" << none << true;
    QTest::newRow("Exit") << "Exit" << QRect(2160, 3720, 528, 528) << "" << none << true;
}

void MainFormTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QColor, back);
    QFETCH(bool, hand);
    MainFormRig rig;
    auto *widget = rig.get<QWidget>(name.toUtf8().constData());
    QCOMPARE(widget->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    if (auto *option = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(option->text(), text);
    QCOMPARE(widget->autoFillBackground(), back.isValid());
    if (back.isValid())
        QCOMPARE(widget->palette().color(QPalette::Window), back);
    QCOMPARE(widget->cursor().shape() == Qt::BitmapCursor || widget->cursor().shape() == Qt::PointingHandCursor, hand);
}

void MainFormTest::goWithoutCharacteristicDoesNothing()
{
    MainFormRig rig;
    rig.get<OptionButton>("Repeat10")->setChecked(true);
    rig.colour()->setText(QStringLiteral("r"));
    rig.click("Go");
    QVERIFY(rig.label("Go")->hasBorder());
    QVERIFY(rig.get<OptionButton>("Repeat10")->isChecked());
    QCOMPARE(rig.colour()->text(), QStringLiteral("r"));
    QVERIFY(!rig.trainer().lightRunning());
    QCOMPARE(rig.flash()->pictureFile(), QStringLiteral(VARDELUME_PROGRAM_DIR "/litew.ico"));
}

void MainFormTest::goCapitalisesAndPlaysInTheChosenColour()
{
    MainFormRig rig;
    rig.type(QStringLiteral("fl(3)"), QStringLiteral("r"), QStringLiteral("10"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    QCOMPARE(rig.text1()->text(), QStringLiteral("Fl(3)"));
    QCOMPARE(rig.colour()->text(), QStringLiteral("R"));
    QCOMPARE(rig.flash()->pictureFile(), QStringLiteral(VARDELUME_PROGRAM_DIR "/liter.ico"));
    QVERIFY(!rig.label("Go")->hasBorder());
    // Three flashes of 0.5 s, then 7 s dark.
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(500);
    QVERIFY(!rig.flash()->isVisible());
    rig.clock.advance(500);
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(2500);
    QVERIFY(!rig.flash()->isVisible());
    QVERIFY(rig.trainer().lightRunning());
    rig.clock.advance(6499);
    QVERIFY(rig.trainer().lightRunning());
    QVERIFY(!rig.label("Go")->hasBorder());
    rig.clock.advance(1);
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(rig.label("Go")->hasBorder());
    QCOMPARE(rig.text2()->text(), QStringLiteral("10"));
}

void MainFormTest::goPlaysTheChosenRepetitionsThenResets()
{
    MainFormRig rig;
    rig.type(QStringLiteral("F"), {}, QStringLiteral("5"));
    rig.get<OptionButton>("Repeat10")->setChecked(true);
    rig.click("Go");
    // Lit for ten periods of 5 s without a dark gap, then hidden.
    for (int second = 0; second < 50; ++second) {
        QVERIFY2(rig.flash()->isVisible(), qPrintable(QString::number(second)));
        rig.clock.advance(1000);
    }
    QVERIFY(!rig.flash()->isVisible());
    QVERIFY(rig.get<OptionButton>("Repeat5")->isChecked());
    QVERIFY(!rig.trainer().lightRunning());
}

void MainFormTest::unknownCharacteristicPlaysNothingButResets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("xyz") << "xyz" << "Xyz";
    // The first character is capitalised whole, never half of it.
    QTest::newRow("a ship first") << QStringLiteral("\U0001F6A2fl") << QStringLiteral("\U0001F6A2fl");
    QTest::newRow("a letter outside the basic plane") << QStringLiteral("\U00010428x")
                                                      << QStringLiteral("\U00010400x");
}

void MainFormTest::unknownCharacteristicPlaysNothingButResets()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainFormRig rig;
    rig.text1()->setText(typed); // pasted: no key types a ship
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    QCOMPARE(rig.text1()->text(), shown);
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(rig.get<OptionButton>("Repeat5")->isChecked());
    QVERIFY(rig.label("Go")->hasBorder());
    QVERIFY(!rig.flash()->isVisible());
    QVERIFY(rig.text2()->text().isEmpty());
}

void MainFormTest::unknownCharacteristicShowsAHintUntilTheNextKey_data()
{
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<bool>("hint");
    QTest::newRow("unknown") << "xyz" << true;
    QTest::newRow("unknown group") << "Zz(3)" << true;
    QTest::newRow("one letter too few") << "i" << true;
    QTest::newRow("known") << "fl(3)" << false;
    // A known light whose count is beyond its builder's limit plays nothing, but the trainer knows it.
    QTest::newRow("known, refused count") << "fl(99)" << false;
    QTest::newRow("empty") << "" << false;
}

void MainFormTest::unknownCharacteristicShowsAHintUntilTheNextKey()
{
    QFETCH(QString, characteristic);
    QFETCH(bool, hint);
    MainFormRig rig;
    auto *note = rig.form.findChild<QLabel *>(QStringLiteral("CharacteristicHint"));
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    rig.type(characteristic);
    QTest::keyClick(rig.text1(), Qt::Key_Return);
    QCOMPARE(note->isVisible(), hint);
    if (!hint)
        return;
    // It names the lights the trainer knows and points to the help, beside the field, not in a dialog.
    QVERIFY(note->text().contains(QStringLiteral("Fl(n+m)")));
    QVERIFY(note->text().contains(QStringLiteral("Mo(letter)")));
    QVERIFY(note->text().contains(QStringLiteral("F1")));
    QVERIFY(note->isWindow());
    QCOMPARE(note->windowType(), Qt::ToolTip);
    QCOMPARE(QAccessible::queryAccessibleInterface(note)->role(), QAccessible::ToolTip);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    const QPoint field = rig.text1()->mapToGlobal(QPoint(0, rig.text1()->height()));
    QVERIFY(qAbs(note->geometry().top() - field.y()) <= 4);
    // Nothing else changes: the window plays nothing and keeps the text.
    QVERIFY(!rig.trainer().lightRunning());
    QCOMPARE(rig.text1()->text(), characteristic.left(1).toUpper() + characteristic.mid(1));
    QTest::keyClick(rig.text1(), Qt::Key_Backspace);
    QVERIFY(!note->isVisible());
}

void MainFormTest::repeatDoesWhatGoDoes()
{
    MainFormRig rig;
    rig.type(QStringLiteral("fl"), {}, QStringLiteral("2"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Repeat");
    QCOMPARE(rig.text1()->text(), QStringLiteral("Fl"));
    QVERIFY(!rig.label("Go")->hasBorder());
    QVERIFY(rig.label("Repeat")->hasBorder());
    QCOMPARE(rig.clock.runUntilIdle(), 2000); // once
    QVERIFY(rig.label("Go")->hasBorder());
    rig.click("Repeat");
    QCOMPARE(rig.clock.runUntilIdle(), 10000); // five times: the choice went back to x5
}

void MainFormTest::enterInAnyFieldRunsGo_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("characteristic") << "Text1";
    QTest::newRow("colour") << "Colour";
    QTest::newRow("period") << "Text2";
}

void MainFormTest::enterInAnyFieldRunsGo()
{
    QFETCH(QString, field);
    MainFormRig rig;
    rig.type(QStringLiteral("iso"), QStringLiteral("g"), QStringLiteral("4"));
    QTest::keyClick(rig.get<TextBox>(field.toUtf8().constData()), Qt::Key_Return);
    QCOMPARE(rig.text1()->text(), QStringLiteral("Iso"));
    QVERIFY(rig.trainer().lightRunning());
    QCOMPARE(rig.clock.runUntilIdle(), 5 * 4000);
}

void MainFormTest::clearEmptiesTheFieldsWhileTheLightGoesOn()
{
    MainFormRig rig;
    rig.type(QStringLiteral("Fl"), QStringLiteral("G"), QStringLiteral("3"));
    rig.click("Go");
    rig.clock.advance(1000);
    rig.click("Clear");
    QVERIFY(rig.text1()->text().isEmpty());
    QVERIFY(rig.colour()->text().isEmpty());
    QVERIFY(rig.text2()->text().isEmpty());
    QVERIFY(rig.label("Clear")->hasBorder());
    QCOMPARE(rig.form.focusWidget(), rig.text1());
    // The period that plays goes on to its end; the emptied fields then hold no further light.
    QVERIFY(rig.trainer().lightRunning());
    QCOMPARE(rig.clock.runUntilIdle(), 2000);
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(rig.label("Go")->hasBorder());
}

void MainFormTest::goDuringALightEndsItAndStartsTheNewOne()
{
    MainFormRig rig;
    rig.type(QStringLiteral("F"), {}, QStringLiteral("20"));
    rig.click("Go");
    rig.clock.advance(3000);
    rig.type(QStringLiteral("Fl"), QStringLiteral("y"), QStringLiteral("2"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    // The fixed light has ended; the flashing one plays once from its start in yellow.
    QVERIFY(rig.trainer().lightRunning());
    QVERIFY(!rig.label("Go")->hasBorder());
    QVERIFY(rig.flash()->isVisible());
    QCOMPARE(rig.flash()->pictureFile(), QStringLiteral(VARDELUME_PROGRAM_DIR "/litey.ico"));
    QVERIFY(rig.get<OptionButton>("Repeat1")->isChecked());
    QCOMPARE(rig.clock.runUntilIdle(), 2000);
    QVERIFY(rig.label("Go")->hasBorder());
    QVERIFY(rig.get<OptionButton>("Repeat5")->isChecked());
}

void MainFormTest::alternatingLightSwapsColoursAndRestoresTheWhiteLamp()
{
    MainFormRig rig;
    rig.type(QStringLiteral("al.wr"), {}, QStringLiteral("4"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    QCOMPARE(rig.colour()->text(), QStringLiteral("wr"));
    QCOMPARE(rig.flash()->pictureFile(), QStringLiteral(VARDELUME_PROGRAM_DIR "/litew.ico"));
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(2000);
    QCOMPARE(rig.flash()->pictureFile(), QStringLiteral(VARDELUME_PROGRAM_DIR "/liter.ico"));
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(2000);
    QVERIFY(!rig.flash()->isVisible());
    QCOMPARE(rig.flash()->pictureFile(), QStringLiteral(VARDELUME_PROGRAM_DIR "/litew.ico"));
    QVERIFY(rig.trainer().OffPicture.isEmpty());
}

void MainFormTest::exitClosesHelpAndEndsAtOnceDuringALight()
{
    MainFormRig rig;
    rig.type(QStringLiteral("Q"));
    rig.click("Go");
    rig.clock.advance(300);
    rig.click("Exit");
    QCOMPARE(rig.programEnds, 1);
    QCOMPARE(rig.help.calls.size(), 1);
    QCOMPARE(rig.help.calls[0].command, HelpEngine::HELP_QUIT);
    QCOMPARE(rig.help.calls[0].owner, rig.form.helpModule().helpOwner());
    QCOMPARE(rig.help.calls[0].file, QByteArray(VARDELUME_PROGRAM_DIR "/TBVDHELP.HLP"));
    // Nothing plays on after the end.
    QVERIFY(!rig.clock.anyTimerActive());
}

void MainFormTest::helpAsksForTheContentsEveryTime()
{
    MainFormRig rig;
    rig.click("Help");
    rig.click("Help");
    QCOMPARE(rig.help.calls.size(), 2);
    for (const auto &call : rig.help.calls) {
        QCOMPARE(call.command, HelpEngine::HELP_CONTENTS);
        QCOMPARE(call.owner, rig.form.helpModule().helpOwner());
        QCOMPARE(call.file, QByteArray(VARDELUME_PROGRAM_DIR "/TBVDHELP.HLP"));
    }
    QVERIFY(!rig.get<PictureControl>("Help")->hasBorder());
}

void MainFormTest::missingLampPicturesLeaveTheLampEmpty()
{
    QTemporaryDir emptyFolder;
    MainFormRig rig(emptyFolder.path());
    QVERIFY(!rig.flash()->hasPicture());
    rig.type(QStringLiteral("FFl"), QStringLiteral("R"), QStringLiteral("3"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    QVERIFY(rig.flash()->isVisible());
    QVERIFY(!rig.flash()->hasPicture());
    QCOMPARE(rig.clock.runUntilIdle(), 3000);
    QVERIFY(!rig.flash()->isVisible());
}

void MainFormTest::aboutWindowsOpenOnceWhileALightPlays()
{
    MainFormRig rig;
    rig.type(QStringLiteral("Fl"), {}, QStringLiteral("2"));
    rig.get<OptionButton>("Repeat1")->setChecked(true);
    rig.click("Go");
    rig.click("Image2");
    rig.click("Image2");
    QVERIFY(rig.form.information());
    QVERIFY(rig.form.information()->about());
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return w->objectName() == QLatin1String("AboutForm") && w->isVisible(); }),
             1);
    rig.form.information()->openLegals();
    QVERIFY(rig.form.information()->legals());
    // The main window goes on playing with both windows open.
    QVERIFY(rig.flash()->isVisible());
    rig.clock.advance(500);
    QVERIFY(!rig.flash()->isVisible());
    QCOMPARE(rig.clock.runUntilIdle(), 1500);
    QVERIFY(rig.label("Go")->hasBorder());
}

// Fl(2)W.10s plays as the window reads it (the period from its field), and the hint says so in one line.
void MainFormTest::chartNotationPlaysAsTheWindowReadsItWithANote()
{
    MainFormRig rig;
    auto *note = rig.form.findChild<QLabel *>(QStringLiteral("CharacteristicHint"));
    rig.type(QStringLiteral("Fl(2)W.10s"));
    QTest::keyClick(rig.text1(), Qt::Key_Return);
    QVERIFY(rig.trainer().lightRunning());
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("W.10s: colour and period go in their fields; Chart entries plays it as charted"));
    QVERIFY(!note->wordWrap());
    QTest::keyClick(rig.text1(), Qt::Key_End);
    QVERIFY(!note->isVisible());
    // A light typed as the window reads it has no note.
    rig.type(QStringLiteral("Fl(2)"), QStringLiteral("W"), QStringLiteral("10"));
    QTest::keyClick(rig.text1(), Qt::Key_Return);
    QVERIFY(!note->isVisible());
}

// The README shows the window as large as it stands on a screen of scale 1, not at a grab's scale 2.
void MainFormTest::theReadmePictureIsTheWindowAtItsSize()
{
    MainFormRig rig;
    QCOMPARE(QImageReader(QStringLiteral(VARDELUME_SOURCE_DIR "/docs/vardelume.png")).size(), rig.form.size());
}

QTEST_MAIN(MainFormTest)
#include "tst_main_form.moc"


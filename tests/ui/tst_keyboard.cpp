// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include "ui/information_windows.h"
#include "ui/about_form.h"
#include "ui/legals_form.h"
#include "ui/controls/colours.h"

#include <QLabel>
#include <QPainter>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

// The window takes its keys only while it is the active window.
QStringList tabStops(int count)
{
    QStringList stops;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.append(QApplication::focusWidget()->objectName());
    }
    return stops;
}

QImage rendering(QWidget &widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void tabWalksTheCommandsThenTheOpenPanel_data();
    void tabWalksTheCommandsThenTheOpenPanel();
    void spaceAndEnterRunTheFocusedCommand_data();
    void spaceAndEnterRunTheFocusedCommand();
    void aMouseClickLeavesTheFocusInTheField();
    void functionKeysOpenHelpAndExit();
    void escapeEndsTheMainLightAsAtItsEndKeepingTheText();
    void escapeEndsACardinalLightAsAtItsEnd();
    void escapeClosesTheInformationWindowThatHasTheFocus_data();
    void escapeClosesTheInformationWindowThatHasTheFocus();
    void commandLabelDrawsAsAPlainLabel_data();
    void commandLabelDrawsAsAPlainLabel();
    void focusShowsAsDotsJustInsideTheEdge();
    void theRepeatOptionsShowTheirFocus();
};

void KeyboardTest::tabWalksTheCommandsThenTheOpenPanel_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("panelStops");
    QTest::newRow("narrow") << QString() << QStringList();
    QTest::newRow("cardinal") << "Cardinals" << QStringList{"CardN", "CardE", "CardS", "CardW", "CardQuick"};
    // One stop for each signal, whichever lamp of it.
    QTest::newRow("port traffic") << "PortTraffic"
                                  << QStringList{"Image10", "Image22", "Image25", "Image28", "Image31", "Image34",
                                                 "Image38"};
}

void KeyboardTest::tabWalksTheCommandsThenTheOpenPanel()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, panelStops);
    MainFormRig rig;
    activate(rig.form);
    if (!panel.isEmpty()) {
        openPanel(rig, panel.toUtf8().constData());
        rig.text1()->setFocus();
    }
    QStringList expected{"Colour", "Text2", "Go", "Repeat", "Clear", "Repeat5", "Lights", "PortTraffic",
                         "Cardinals", "Quiz", "Help", "Image2", "Exit"};
    expected += panelStops;
    expected += QStringList{"Text1", "Colour"};
    QCOMPARE(tabStops(int(expected.size())), expected);
}

void KeyboardTest::spaceAndEnterRunTheFocusedCommand_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void KeyboardTest::spaceAndEnterRunTheFocusedCommand()
{
    QFETCH(int, key);
    MainFormRig rig;
    activate(rig.form);
    rig.type(QStringLiteral("fl"), QStringLiteral("g"), QStringLiteral("2"));
    rig.label("Go")->setFocus();
    QTest::keyClick(rig.label("Go"), Qt::Key(key));
    QVERIFY(rig.trainer().lightRunning());
    QCOMPARE(rig.text1()->text(), QStringLiteral("Fl"));

    rig.get<QWidget>("Clear")->setFocus();
    QTest::keyClick(rig.get<QWidget>("Clear"), Qt::Key(key));
    QVERIFY(rig.text1()->text().isEmpty());

    rig.get<QWidget>("Help")->setFocus();
    QTest::keyClick(rig.get<QWidget>("Help"), Qt::Key(key));
    QCOMPARE(rig.help.calls.size(), 1);

    rig.get<QWidget>("Exit")->setFocus();
    QTest::keyClick(rig.get<QWidget>("Exit"), Qt::Key(key));
    QCOMPARE(rig.programEnds, 1);
}

void KeyboardTest::aMouseClickLeavesTheFocusInTheField()
{
    MainFormRig rig;
    activate(rig.form);
    rig.type(QStringLiteral("iso"), {}, QStringLiteral("2"));
    rig.text1()->setFocus();
    rig.click("Go");
    rig.click("Cardinals");
    QCOMPARE(QApplication::focusWidget(), rig.text1());
}

void KeyboardTest::functionKeysOpenHelpAndExit()
{
    MainFormRig rig;
    activate(rig.form);
    QTest::keyClick(rig.text1(), Qt::Key_F1);
    QCOMPARE(rig.help.calls.size(), 1);
    QCOMPARE(rig.help.calls[0].command, HelpEngine::HELP_CONTENTS);
    QCOMPARE(rig.programEnds, 0);
    QTest::keyClick(rig.text1(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(rig.programEnds, 1);
    QCOMPARE(rig.help.calls.size(), 2);
    QCOMPARE(rig.help.calls[1].command, HelpEngine::HELP_QUIT);
}

void KeyboardTest::escapeEndsTheMainLightAsAtItsEndKeepingTheText()
{
    MainFormRig rig;
    activate(rig.form);
    rig.type(QStringLiteral("iso"), QStringLiteral("r"), QStringLiteral("8"));
    rig.get<OptionButton>("Repeat10")->setChecked(true);
    QTest::keyClick(rig.text1(), Qt::Key_Return);
    rig.clock.advance(1200);
    QVERIFY(rig.trainer().lightRunning());
    QVERIFY(rig.flash()->isVisible());
    QTest::keyClick(rig.text1(), Qt::Key_Escape);
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(!rig.clock.anyTimerActive());
    QVERIFY(!rig.flash()->isVisible());
    QVERIFY(rig.label("Go")->hasBorder());
    QVERIFY(rig.get<OptionButton>("Repeat5")->isChecked());
    QCOMPARE(rig.text1()->text(), QStringLiteral("Iso"));
    QCOMPARE(rig.colour()->text(), QStringLiteral("R"));
    QCOMPARE(rig.text2()->text(), QStringLiteral("8"));
    // With nothing playing Escape changes nothing.
    QTest::keyClick(rig.text1(), Qt::Key_Escape);
    QCOMPARE(rig.text1()->text(), QStringLiteral("Iso"));
    QCOMPARE(rig.programEnds, 0);
}

void KeyboardTest::escapeEndsACardinalLightAsAtItsEnd()
{
    MainFormRig rig;
    activate(rig.form);
    openPanel(rig, "Cardinals");
    rig.click("CardE");
    rig.clock.advance(300);
    QVERIFY(!rig.get<PictureControl>("CardN")->isEnabled());
    QCOMPARE(rig.text2()->text(), QStringLiteral("10"));
    QTest::keyClick(rig.get<QWidget>("CardE"), Qt::Key_Escape);
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(rig.text2()->text().isEmpty());
    for (const char *lamp : {"CardN", "CardE", "CardS", "CardW"})
        QVERIFY2(rig.get<PictureControl>(lamp)->isEnabled(), lamp);
}

void KeyboardTest::escapeClosesTheInformationWindowThatHasTheFocus_data()
{
    QTest::addColumn<bool>("legals");
    QTest::newRow("about") << false;
    QTest::newRow("legal notice") << true;
}

void KeyboardTest::escapeClosesTheInformationWindowThatHasTheFocus()
{
    QFETCH(bool, legals);
    MainFormRig rig;
    rig.click("Image2");
    InformationWindows &windows = *rig.form.information();
    if (legals)
        windows.openLegals();
    QWidget *window = legals ? static_cast<QWidget *>(windows.legals()) : windows.about();
    QWidget *other = legals ? static_cast<QWidget *>(windows.about()) : nullptr;
    activate(*window);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(legals ? !windows.legals() : !windows.about());
    if (other)
        QVERIFY(windows.about());
    // The main window and its light are not touched by it.
    QCOMPARE(rig.programEnds, 0);
}

void KeyboardTest::commandLabelDrawsAsAPlainLabel_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

// The commands were labels; as buttons they must look the same, their border apart.
void KeyboardTest::commandLabelDrawsAsAPlainLabel()
{
    QFETCH(qreal, ratio);
    MainFormRig rig;
    // A view command draws its border while another view is the chosen one.
    const auto setBorder = [&](CommandLabel *command, bool border) {
        if (command->isCheckable())
            (border ? rig.label("Lights") : command)->setChecked(true);
        else
            command->setBorder(border);
    };
    for (const char *name : {"Go", "Repeat", "Cardinals", "PortTraffic"}) {
        CommandLabel *command = rig.label(name);
        QLabel label(command->text());
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setContentsMargins(1, 1, 1, 1);
        label.setPalette(command->palette());
        label.setFont(command->font());
        label.setAutoFillBackground(true);
        label.resize(command->size());
        setBorder(command, false);
        QCOMPARE(rendering(*command, ratio), rendering(label, ratio));

        // The border is the outermost logical pixel, all black, and nothing else changes.
        setBorder(command, true);
        const QImage bordered = rendering(*command, ratio);
        const QImage plain = rendering(label, ratio);
        const QRect inside = QRect(QPoint(0, 0), bordered.size()).adjusted(ratio, ratio, -ratio, -ratio);
        for (int y = 0; y < bordered.height(); ++y)
            for (int x = 0; x < bordered.width(); ++x) {
                if (inside.contains(x, y))
                    QCOMPARE(bordered.pixel(x, y), plain.pixel(x, y));
                else
                    QCOMPARE(bordered.pixel(x, y), qRgb(0, 0, 0));
            }
    }
}

void KeyboardTest::focusShowsAsDotsJustInsideTheEdge()
{
    MainFormRig rig;
    activate(rig.form);
    for (const char *name : {"Go", "Help", "Exit"}) {
        auto *command = rig.get<QWidget>(name);
        rig.text1()->setFocus();
        const QImage resting = rendering(*command, 1);
        command->setFocus(Qt::TabFocusReason);
        const QImage focused = rendering(*command, 1);
        const QRect dots = command->rect().adjusted(2, 2, -3, -3);
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const bool onEdge = dots.contains(x, y) && !dots.adjusted(1, 1, -1, -1).contains(x, y);
                const bool dot = onEdge && (x - dots.left() + y - dots.top()) % 2 == 0;
                // A dot inverts what lies beneath it; every other pixel stays.
                const QRgb expected = dot ? (resting.pixel(x, y) ^ 0x00ffffff) : resting.pixel(x, y);
                QCOMPARE(focused.pixel(x, y), expected);
                changed += dot;
            }
        QVERIFY(changed > 10);
        rig.text1()->setFocus();
        QCOMPARE(rendering(*command, 1), resting);
    }
}

// The focus shows beyond the circle, where the blue of the window lies, not on the circle's dark edge.
void KeyboardTest::theRepeatOptionsShowTheirFocus()
{
    MainFormRig rig;
    activate(rig.form);
    for (const char *name : {"Repeat1", "Repeat5", "Repeat10"}) {
        auto *option = rig.get<QWidget>(name);
        rig.text1()->setFocus();
        const QImage resting = rendering(*option, 1);
        option->setFocus(Qt::TabFocusReason);
        const QImage focused = rendering(*option, 1);
        // Dots on the top and bottom rows, the window's blue, well clear of the circle.
        int dots = 0;
        for (int y : {0, focused.height() - 1})
            for (int x = 0; x < focused.width(); ++x) {
                QCOMPARE(resting.pixel(x, y), colours::Blue.rgb());
                dots += focused.pixel(x, y) != resting.pixel(x, y);
            }
        QVERIFY2(dots >= focused.width() / 2, qPrintable(QStringLiteral("%1: %2 dots").arg(name).arg(dots)));
        rig.text1()->setFocus();
        QCOMPARE(rendering(*option, 1), resting);
    }
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

QAccessibleInterface *accessible(MainFormRig &rig, const char *name)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(rig.get<QWidget>(name));
    if (!interface)
        qFatal("no accessibility for %s", name);
    return interface;
}

QString description(MainFormRig &rig)
{
    return accessible(rig, "Box")->text(QAccessible::Description);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasItsNameAndRole_data();
    void everyControlHasItsNameAndRole();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void picturesSayWhatTheyDoInTooltips_data();
    void picturesSayWhatTheyDoInTooltips();
    void pressActionRunsTheCommand();
    void lampTellsWhichLightAndPeriodPlays_data();
    void lampTellsWhichLightAndPeriodPlays();
};

void AccessibilityTest::everyControlHasItsNameAndRole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const auto row = [](const char *control, const char *name, QAccessible::Role role) {
        QTest::newRow(control) << control << name << int(role);
    };
    row("MainForm", "Tarrowby Vardelume", QAccessible::Window);
    row("Text1", "Characteristic", QAccessible::EditableText);
    row("Colour", "Colour letters", QAccessible::EditableText);
    row("Text2", "Period in seconds", QAccessible::EditableText);
    row("Repeat1", "Repeat once", QAccessible::RadioButton);
    row("Repeat5", "Repeat five times", QAccessible::RadioButton);
    row("Repeat10", "Repeat ten times", QAccessible::RadioButton);
    row("Box", "Lamp", QAccessible::Graphic);
    row("Go", "Go", QAccessible::Button);
    row("Repeat", "Repeat", QAccessible::Button);
    row("Clear", "Clear", QAccessible::Button);
    row("Lights", "Lights", QAccessible::Button);
    row("PortTraffic", "Port traffic signals", QAccessible::Button);
    row("Cardinals", "Cardinal buoy lights", QAccessible::Button);
    row("Help", "Help", QAccessible::Button);
    row("Image2", "About Vardelume", QAccessible::Button);
    row("Exit", "Exit", QAccessible::Button);
    row("Label10", "Repeat", QAccessible::StaticText);
    row("CardN", "North cardinal lamp", QAccessible::Button);
    row("CardW", "West cardinal lamp", QAccessible::Button);
    row("CardQuick", "Quick", QAccessible::RadioButton);
    row("Image1", "Topmark of the north buoy", QAccessible::Graphic);
    row("Image8", "Body of the south buoy", QAccessible::Graphic);
    row("Image10", "Serious emergency signal, top lamp", QAccessible::Button);
    row("Image24", "Vessels shall not proceed signal, bottom lamp", QAccessible::Button);
    row("Image34", "Exemption to shall not proceed signal, exemption lamp", QAccessible::Button);
    row("Image41", "Exemption to specific orders signal, bottom lamp", QAccessible::Button);
    row("BigTX", "Shown signal, exemption lamp", QAccessible::Graphic);
}

void AccessibilityTest::everyControlHasItsNameAndRole()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    MainFormRig rig;
    QAccessibleInterface *interface = control == QLatin1String("MainForm")
                                          ? QAccessible::queryAccessibleInterface(&rig.form)
                                          : accessible(rig, control.toUtf8().constData());
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(int(interface->role()), role);
}

void AccessibilityTest::labelsNameTheirFields_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::newRow("characteristic") << "Label1" << "Text1";
    QTest::newRow("colour") << "Label3" << "Colour";
    QTest::newRow("period") << "Label2" << "Text2";
    QTest::newRow("x1") << "Label7" << "Repeat1";
    QTest::newRow("x10") << "Label9" << "Repeat10";
}

void AccessibilityTest::labelsNameTheirFields()
{
    QFETCH(QString, label);
    QFETCH(QString, field);
    MainFormRig rig;
    QCOMPARE(rig.get<QLabel>(label.toUtf8().constData())->buddy(), rig.get<QWidget>(field.toUtf8().constData()));
    const auto relations = accessible(rig, field.toUtf8().constData())->relations(QAccessible::Label);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.front().first->object(), rig.get<QLabel>(label.toUtf8().constData()));
}

void AccessibilityTest::picturesSayWhatTheyDoInTooltips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    QTest::newRow("ship") << "Image2" << "About Vardelume";
    QTest::newRow("lifebuoy") << "Help" << "Help (F1)";
    QTest::newRow("flag") << "Exit" << "Exit (Ctrl+Q)";
    QTest::newRow("east lamp") << "CardE" << "Plays the east cardinal light: groups of three quick or very quick flashes";
    QTest::newRow("emergency lamp") << "Image20" << "Shows the signal Serious emergency and flashes it";
    QTest::newRow("exemption lamp") << "Image38" << "Shows the signal Exemption to specific orders";
}

void AccessibilityTest::picturesSayWhatTheyDoInTooltips()
{
    QFETCH(QString, control);
    QFETCH(QString, tip);
    MainFormRig rig;
    QCOMPARE(rig.get<QWidget>(control.toUtf8().constData())->toolTip(), tip);
}

void AccessibilityTest::pressActionRunsTheCommand()
{
    MainFormRig rig;
    rig.type(QStringLiteral("q"), {}, {});
    QAccessibleActionInterface *go = accessible(rig, "Go")->actionInterface();
    QVERIFY(go);
    QVERIFY(go->actionNames().contains(QAccessibleActionInterface::pressAction()));
    go->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(rig.trainer().lightRunning());
    accessible(rig, "Help")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(rig.help.calls.size(), 1);
    // A picture that does nothing has no press.
    QAccessibleActionInterface *topmark = accessible(rig, "Image1")->actionInterface();
    QVERIFY(!topmark || !topmark->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void AccessibilityTest::lampTellsWhichLightAndPeriodPlays_data()
{
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("periodMs");
    QTest::newRow("grouped, red") << "fl(3)" << "r" << "10" << "Fl(3), red, 10 s" << 10000;
    QTest::newRow("no colour is white") << "iso" << "" << "" << "Iso, white, 5 s" << 5000;
    QTest::newRow("alternating") << "al.wg" << "" << "3" << "Al.wg, white and green, 3 s" << 3000;
    QTest::newRow("fractional period") << "q" << "y" << "2.5" << "Q, yellow, 2.5 s" << 2500;
}

void AccessibilityTest::lampTellsWhichLightAndPeriodPlays()
{
    QFETCH(QString, characteristic);
    QFETCH(QString, colours);
    QFETCH(QString, period);
    QFETCH(QString, said);
    QFETCH(int, periodMs);
    MainFormRig rig;
    QVERIFY(description(rig).isEmpty());
    rig.type(characteristic, colours, period);
    rig.click("Go");
    QCOMPARE(description(rig), said + QStringLiteral(": period 1 of 5"));
    rig.clock.advance(periodMs);
    QCOMPARE(description(rig), said + QStringLiteral(": period 2 of 5"));
    rig.clock.advance(3 * periodMs);
    QCOMPARE(description(rig), said + QStringLiteral(": period 5 of 5"));
    rig.clock.advance(periodMs);
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(description(rig).isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

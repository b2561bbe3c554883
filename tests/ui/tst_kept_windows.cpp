// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows keep: Ctrl+Q ends the program from every window, every way out keeps the learning
// window's place, view and chart, and what is read back is checked before it is used.
#include "tests/ui/main_form_rig.h"

#include "ui/about_form.h"
#include "ui/information_windows.h"
#include "ui/learning/learning_window.h"
#include "ui/night_chart/night_chart_window.h"
#include "ui/chart_lamp/chart_light_player.h"
#include "engine/saved_geometry.h"

#include <QAction>
#include <QDataStream>
#include <QSettings>
#include <QStandardPaths>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

using View = LearningWindow::View;

enum class Window { Main, Learning, About, LearningAlone };
enum class WayOut { CtrlQ, FlagP, Rocks };

// A place as QWidget::saveGeometry writes it (Qt 6: version 3.0).
QByteArray savedPlace(QRect frame, QRect normal, quint32 magic = 0x1D9D0CB)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << magic << quint16(3) << quint16(0) << frame << normal << qint32(0) << quint8(0) << quint8(0)
           << qint32(1920) << normal;
    return bytes;
}

} // namespace

class KeptWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }
    void ctrlQEndsTheProgramFromEveryWindow_data();
    void ctrlQEndsTheProgramFromEveryWindow();
    void everyWayOutKeepsTheLearningWindowsPlace_data();
    void everyWayOutKeepsTheLearningWindowsPlace();
    void aSavedPlaceIsCheckedAgainstTheScreens_data();
    void aSavedPlaceIsCheckedAgainstTheScreens();
    void aPlaceOrViewThatDoesNotFitIsSetAsideOnce_data();
    void aPlaceOrViewThatDoesNotFitIsSetAsideOnce();
};

void KeptWindowsTest::ctrlQEndsTheProgramFromEveryWindow_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("the main window") << int(Window::Main);
    QTest::newRow("the learning window") << int(Window::Learning);
    QTest::newRow("the about window") << int(Window::About);
    QTest::newRow("the learning window alone") << int(Window::LearningAlone);
}

void KeptWindowsTest::ctrlQEndsTheProgramFromEveryWindow()
{
    QFETCH(int, window);
    MainFormRig rig;
    QWidget *active = &rig.form;
    switch (Window(window)) {
    case Window::Main:
        break;
    case Window::Learning:
        rig.form.openLearning(View::ChartEntries);
        active = rig.form.learning();
        break;
    case Window::About:
        rig.form.aboutClick();
        active = rig.form.information()->about();
        break;
    case Window::LearningAlone:
        rig.form.hide();
        rig.form.LoadLearningOnly();
        active = rig.form.learning();
        break;
    }
    activate(*active);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : active, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(rig.programEnds, 1);
}

void KeptWindowsTest::everyWayOutKeepsTheLearningWindowsPlace_data()
{
    QTest::addColumn<int>("wayOut");
    QTest::newRow("Ctrl+Q") << int(WayOut::CtrlQ);
    QTest::newRow("the flag P") << int(WayOut::FlagP);
    QTest::newRow("the rocks") << int(WayOut::Rocks);
}

void KeptWindowsTest::everyWayOutKeepsTheLearningWindowsPlace()
{
    QFETCH(int, wayOut);
    QSettings().clear();
    QRect place;
    {
        MainFormRig rig;
        rig.form.openLearning(View::ChartEntries);
        LearningWindow &learning = *rig.form.learning();
        learning.setGeometry(learning.geometry().translated(23, 17).adjusted(0, 0, 31, 11));
        place = learning.geometry();
        learning.nightChart().findChild<QAction *>("ranges")->setChecked(true);
        switch (WayOut(wayOut)) {
        case WayOut::CtrlQ:
            activate(rig.form);
            QTest::keyClick(rig.text1(), Qt::Key_Q, Qt::ControlModifier);
            break;
        case WayOut::FlagP:
            rig.click("Exit");
            break;
        case WayOut::Rocks:
            openPanel(rig, "Cardinals");
            rig.click("Image3");
            break;
        }
        QCOMPARE(rig.programEnds, 1);
    }
    QSettings settings;
    QCOMPARE(settings.value("Learning/view").toInt(), int(View::ChartEntries));
    QVERIFY(settings.contains("Learning/geometry"));
    MainFormRig again;
    again.form.openLearning(View::Quiz);
    QCOMPARE(again.form.learning()->geometry().size(), place.size());
    QVERIFY(again.form.learning()->nightChart().findChild<QAction *>("ranges")->isChecked());
}

void KeptWindowsTest::aSavedPlaceIsCheckedAgainstTheScreens_data()
{
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("problem");
    const QRect usual(100, 80, 1100, 720);
    QTest::newRow("the usual place") << savedPlace(usual, usual) << QString();
    QTest::newRow("larger than the screen") << savedPlace({0, 0, 2600, 1500}, {0, 0, 2600, 1500}) << QString();
    QTest::newRow("on the second screen") << savedPlace(usual.translated(1920, 0), usual.translated(1920, 0)) << QString();
    QTest::newRow("a terabyte's window") << savedPlace({0, 0, 600000, 500000}, usual) << "does not fit";
    QTest::newRow("a huge normal size") << savedPlace(usual, {0, 0, 2000000000, 720}) << "does not fit";
    QTest::newRow("no size") << savedPlace({10, 10, 0, 0}, usual) << "does not fit";
    QTest::newRow("off every screen") << savedPlace(usual.translated(50000, -50000), usual) << "on no screen";
    QTest::newRow("not a saved place") << savedPlace(usual, usual, 0xdeadbeef) << "does not read";
    QTest::newRow("cut short") << savedPlace(usual, usual).left(9) << "does not read";
}

void KeptWindowsTest::aSavedPlaceIsCheckedAgainstTheScreens()
{
    QFETCH(QByteArray, saved);
    QFETCH(QString, problem);
    const QString found = savedGeometryProblem(saved, {QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1024)});
    QCOMPARE(found.isEmpty(), problem.isEmpty());
    QVERIFY2(found.contains(problem), qPrintable(found));
}

void KeptWindowsTest::aPlaceOrViewThatDoesNotFitIsSetAsideOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("warning");
    QTest::newRow("a huge place") << "Learning/geometry" << QVariant(savedPlace({0, 0, 900000, 900000}, {0, 0, 900000, 900000}))
                                  << "does not fit the screens";
    QTest::newRow("a view of 7") << "Learning/view" << QVariant(7) << "Learning/view is none of its 4 choices";
    QTest::newRow("a view of words") << "Learning/view" << QVariant("quiz") << "Learning/view is none of its 4 choices";
    QTest::newRow("a tone of words") << "quiz/toneWhileLit" << QVariant("loud") << "quiz/toneWhileLit is neither true nor false";
}

void KeptWindowsTest::aPlaceOrViewThatDoesNotFitIsSetAsideOnce()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);
    QSettings().clear();
    QSettings().setValue(key, value);
    {
        MainFormRig rig;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        rig.form.openLearning(View::NightChart);
        QCOMPARE(rig.form.learning()->size(), QSize(1100, 720));
        QVERIFY(!rig.form.learning()->quizPlayer().toneWhileLit());
        rig.click("Exit");
    }
    // What the window saved at its end is read without a word.
    MainFormRig again;
    QTest::failOnWarning(QRegularExpression("vardelume"));
    again.form.openLearning(View::NightChart);
    QCOMPARE(again.form.learning()->size(), QSize(1100, 720));
}

QTEST_MAIN(KeptWindowsTest)
#include "tst_kept_windows.moc"

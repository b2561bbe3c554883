// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/shipped_lights.h"
#include "quiz/night_passage_deck.h"
#include "quiz/quiz_session.h"
#include "tests/support/fake_clock.h"
#include "tests/support/test_files.h"
#include "tests/ui/main_form_rig.h"
#include "ui/learning/learning_window.h"
#include "ui/night_chart/lights_reading.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_window.h"

#include <QAction>
#include <QBuffer>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <sys/stat.h>

using namespace vardelume;
using namespace vardelume::chart;

namespace {

const QByteArray Header = "featureNumber,name,position,characteristic,range\n";

// Three lights of a harbour, shown before a file is opened.
QList<ChartedLight> harbour()
{
    QByteArray csv = Header + "1,East Head,\"50°20'00\"\"N 4°40'00\"\"W\",Fl.W.\nperiod 5s,10\n"
                              "2,West Pier,\"50°19'30\"\"N 4°44'00\"\"W\",F.G.,2\n"
                              "3,Mole,\"50°19'00\"\"N 4°43'00\"\"W\",Q.R.,2\n";
    QBuffer buffer(&csv);
    buffer.open(QIODevice::ReadOnly);
    return readChartedLights(buffer).lights;
}

// Two lights of another coast, each seen from the sea around it.
const QByteArray AnotherCoast = Header + "1,North Mole,\"60°10'00\"\"N 24°57'00\"\"E\",Fl.R.\nperiod 3s,5\n"
                                         "2,South Mole,\"60°09'30\"\"N 24°57'30\"\"E\",Fl.G.\nperiod 3s,5\n";

// Opens the file and lets the event loop run until the reading ends, read or refused: a worker thread, not
// time, is waited for.
bool openAndWait(NightChartWindow &window, const QString &path)
{
    QEventLoop loop;
    bool whole = false;
    QObject::connect(&window.reading(), &LightsReading::read, &loop, [&] {
        whole = true;
        loop.quit();
    });
    QObject::connect(&window.reading(), &LightsReading::refused, &loop, &QEventLoop::quit);
    window.openLights(path);
    if (window.reading().running())
        loop.exec();
    return whole;
}

QAction *action(QWidget &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

} // namespace

class LightsOpeningTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openedLightsShowOnceReadWholeOrAreRefused_data();
    void openedLightsShowOnceReadWholeOrAreRefused();
    void aReadingCancelledKeepsTheLightsShown();
    void theQuizAsksAboutTheLightsTheChartShows();
    void anEncCellShowsItsLightsOverItsLand();
};

void LightsOpeningTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("vardelume-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_lights_opening"));
    QSettings().clear();
}

void LightsOpeningTest::openedLightsShowOnceReadWholeOrAreRefused_data()
{
    QTest::addColumn<QString>("kind"); // "file", "none", "folder", "fifo"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told"); // in the status bar; the harbour's 3 lights stay unless the file is read
    QTest::newRow("a list of another coast") << "file" << AnotherCoast << "from lights.csv";
    QTest::newRow("no such file") << "none" << QByteArray() << "there is no such file";
    QTest::newRow("neither lights nor a list") << "file" << QByteArray("a,b\n1,2\n") << "it is neither a list of lights";
    QTest::newRow("cut off in a quote") << "file" << QByteArray(Header + "1,\"Mole") << "a quoted field is not closed";
    QTest::newRow("a list of no light") << "file" << Header << "it holds no light";
    QTest::newRow("a folder") << "folder" << QByteArray() << "a folder that holds no ENC cell";
    // A FIFO's open would block for ever: it is refused before it is opened.
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << "not a regular file";
}

void LightsOpeningTest::openedLightsShowOnceReadWholeOrAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("lights.csv"));
    if (kind == u"file")
        testing::writtenFile(dir, QStringLiteral("lights.csv"), bytes);
    else if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lights.csv")));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    testing::FakeClock clock;
    NightChartWindow window(clock, harbour());
    const bool whole = told.startsWith(u"from");
    QCOMPARE(openAndWait(window, path), whole);
    QCOMPARE(window.chart().count(), whole ? 2 : 3);
    QCOMPARE(window.opened(), whole ? QStringLiteral("lights.csv") : QString());
    QVERIFY2(window.statusBar()->currentMessage().contains(told), qPrintable(window.statusBar()->currentMessage()));
    QVERIFY(!window.findChild<QProgressBar *>(QStringLiteral("lightsProgress"))->isVisibleTo(&window));
    // The program's own lights come back.
    QCOMPARE(action(window, "shippedLights")->isEnabled(), whole);
    action(window, "shippedLights")->trigger();
    QCOMPARE(window.chart().count(), whole ? shippedLights().lights.size() : 3);
}

void LightsOpeningTest::aReadingCancelledKeepsTheLightsShown()
{
    QTemporaryDir dir;
    QByteArray many = Header;
    for (int row = 0; row < 20000; ++row)
        many += QByteArray::number(row) + ",Buoy,\"60°10'00\"\"N 24°57'00\"\"E\",Fl.R.\nperiod 3s,5\n";
    const QString path = testing::writtenFile(dir, QStringLiteral("many.csv"), many);
    testing::FakeClock clock;
    NightChartWindow window(clock, harbour());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window)); // the chart's own word on taking the focus comes first
    QCoreApplication::processEvents();
    window.openLights(path);
    // While it reads, the lights shown stay, with a bar and Cancel beside them.
    QCOMPARE(window.chart().count(), 3);
    QVERIFY(window.findChild<QProgressBar *>(QStringLiteral("lightsProgress"))->isVisible());
    auto *cancel = window.findChild<QPushButton *>(QStringLiteral("cancelLights"));
    QVERIFY(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.chart().count(), 3);
    QVERIFY(!window.reading().running());
    QVERIFY(!cancel->isVisible());
    QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral("cancelled")),
             qPrintable(window.statusBar()->currentMessage()));
}

// After Open lights the night passage places the vessel among the lights shown, not off the shipped coast,
// in decks of their own; the shipped lights bring their own decks back.
void LightsOpeningTest::theQuizAsksAboutTheLightsTheChartShows()
{
    testing::MainFormRig rig;
    rig.form.openLearning(LearningWindow::View::NightChart);
    LearningWindow &window = *rig.form.learning();
    NightChartWindow &chartWindow = window.nightChart();
    QTemporaryDir dir;
    QVERIFY(openAndWait(chartWindow, testing::writtenFile(dir, QStringLiteral("helsinki.csv"), AnotherCoast)));
    QuizSession &session = window.session();
    const int passage = session.deckIndex(QStringLiteral("night-passage-opened"));
    QVERIFY(passage >= 0);
    QCOMPARE(session.deckIndex(QStringLiteral("night-passage")), -1);
    QVERIFY(session.deck(passage).title().contains(QStringLiteral("helsinki.csv")));
    QCOMPARE(session.deck(session.deckIndex(QStringLiteral("lights-opened"))).cards(),
             (QStringList{QStringLiteral("list 1"), QStringLiteral("recall list 1"), QStringLiteral("list 2"),
                          QStringLiteral("recall list 2")}));
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("QuizDeck-night-passage-opened")));
    window.findChild<QPushButton *>(QStringLiteral("QuizDeck-night-passage-opened"))->click();
    const Question &q = session.question();
    QVERIFY(q.vessel);
    QVERIFY(q.askedLight >= 0 && q.askedLight < 2);
    const Sighting seen = whatIsSeen(chartWindow.chart().light(q.askedLight), *q.vessel);
    QVERIFY(seen.seen());
    QCOMPARE(chartWindow.chart().vessel()->latitude, q.vessel->latitude);

    action(chartWindow, "shippedLights")->trigger();
    QCOMPARE(session.deckIndex(QStringLiteral("night-passage")), passage);
    QCOMPARE(chartWindow.chart().count(), shippedLights().lights.size());
    const Question &again = session.question();
    QVERIFY(again.vessel && again.askedLight >= 0);
    QVERIFY(whatIsSeen(chartWindow.chart().light(again.askedLight), *again.vessel).seen());
}

// An ENC cell opens with its lights over its land, named as not for navigation; a damaged cell is refused
// on one line and leaves them; a list of lights takes the cell's land away.
void LightsOpeningTest::anEncCellShowsItsLightsOverItsLand()
{
    testing::FakeClock clock;
    NightChartWindow window(clock, harbour());
    QVERIFY(openAndWait(window, QStringLiteral(VARDELUME_ENC_DIR "/US4MD81M/US4MD81M.000")));
    QCOMPARE(window.chart().lights().size(), 148);
    QVERIFY(!window.chart().cellLand().isEmpty() && !window.chart().cellCoastline().isEmpty());
    QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral("not for navigation")),
             qPrintable(window.statusBar()->currentMessage()));
    QTemporaryDir dir;
    const QString broken = testing::writtenFile(dir, QStringLiteral("BROKEN.000"), "00xyz3LE1 garbage");
    QVERIFY(!openAndWait(window, broken));
    QCOMPARE(window.chart().lights().size(), 148);
    QVERIFY2(window.statusBar()->currentMessage().startsWith(QStringLiteral("BROKEN.000 cannot be read: ")),
             qPrintable(window.statusBar()->currentMessage()));
    QVERIFY(openAndWait(window, testing::writtenFile(dir, QStringLiteral("list.csv"), AnotherCoast)));
    QVERIFY(window.chart().cellLand().isEmpty());
}

QTEST_MAIN(LightsOpeningTest)
#include "tst_lights_opening.moc"

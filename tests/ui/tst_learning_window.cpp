// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"

#include "quiz/progress_store.h"
#include "quiz/quiz_session.h"
#include "help/help_module.h"
#include "ui/learning/chart_entries_page.h"
#include "quiz/night_passage_deck.h"
#include "ui/learning/learning_window.h"
#include "ui/learning/quiz_page.h"
#include "ui/lookout/lookout_page.h"
#include "ui/lookout/panorama.h"
#include "ui/night_chart/light_pane.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"
#include "ui/night_chart/night_chart_window.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"
#include "ui/chart_lamp/phase_strip.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

using View = LearningWindow::View;

// A control of the learning window, opened at the chart entries when it is not open yet.
template<typename T> T *learned(MainFormRig &rig, const char *name)
{
    if (!rig.form.learning())
        rig.form.openLearning(View::ChartEntries);
    T *found = rig.form.learning()->findChild<T *>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

ChartLampView *lamp(MainFormRig &rig)
{
    return learned<ChartLampView>(rig, "ChartLamp");
}

bool lit(MainFormRig &rig)
{
    return lamp(rig)->light().has_value();
}

void playEntry(MainFormRig &rig, const QString &entry)
{
    rig.form.openLearning(View::ChartEntries);
    auto *field = learned<QLineEdit>(rig, "ChartEntry");
    field->clear();
    QTest::keyClicks(field, entry);
    QTest::keyClick(field, Qt::Key_Return);
}

// Lets the question's light play one whole period, after which an answer counts.
void watchOnePeriod(MainFormRig &rig, const Question &q)
{
    rig.clock.advance(chart::lengthMs(chart::phasesOfOnePeriod(q.light, q.sector)));
}

// The Night passage deck opened in the quiz, asked a card of the kind wanted: a light to find on the
// chart, or "Which light is this?".
const Question &passageQuestion(MainFormRig &rig, AnswerMode mode)
{
    rig.form.openLearning(View::Quiz);
    LearningWindow &window = *rig.form.learning();
    learned<QPushButton>(rig, "QuizDeck-night-passage")->click();
    const QString kind = mode == AnswerMode::FindOnChart ? QStringLiteral("find ") : QStringLiteral("which ");
    for (const QString &card : window.session().deck(window.session().currentDeck()).cards()) {
        if (!card.startsWith(kind))
            continue;
        window.quizPage().ask(card);
        if (window.session().question().mode == mode)
            return window.session().question();
    }
    qFatal("the deck asks no such question");
}

} // namespace

class LearningWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(ProgressStore::defaultPath());
        QSettings().clear();
    }

    void phasesInWordsFoldARepeatedGroup_data();
    void phasesInWordsFoldARepeatedGroup();
    void chartEntryPlaysPeriodAfterPeriodUntilStopped();
    void aSteadyLightShowsNoPeriod();
    void stripCursorMovesWithTheLamp();
    void playheadWakesOnlyToMoveAColumn_data();
    void playheadWakesOnlyToMoveAColumn();
    void refusedEntrySaysWhatAndWhere();
    void oneLightAtATimeAcrossTheWindow();
    void escapeStopsTheChartLamp();
    void severalLampsStandAsCharted_data();
    void severalLampsStandAsCharted();
    void lampsOfSeveralColoursShowEachItsOwn();
    void theBrighterFlashIsDrawnBrighterAndTaller();
    void stripsShareOneTimeScale();
    void theQuizLabelOpensTheWindowAtTheQuiz();
    void comingToTheQuizStartsItsDeck_data();
    void comingToTheQuizStartsItsDeck();
    void theWindowKeepsItsView();
    void theChartEntriesTakeTheKeyboard();
    void aloneItsCloseEndsTheProgram();
    void aPassageQuestionIsShownOnTheChart();
    void aLightIsFoundBySelectingItOnTheChart();
    void f1OpensTheHelpAtTheViewsTopic_data();
    void f1OpensTheHelpAtTheViewsTopic();
};

void LearningWindowTest::phasesInWordsFoldARepeatedGroup_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("words");
    QTest::newRow("flashing") << "Fl.R.5s" << "R 0.5 s, dark 4.5 s";
    QTest::newRow("a pair is no group") << "Fl(2)W.10s" << "W 0.5 s, dark 1 s, W 0.5 s, dark 8 s";
    QTest::newRow("group") << "Fl(3)G.10s" << "2 \u00d7 (G 0.5 s, dark 1 s), G 0.5 s, dark 6.5 s";
    QTest::newRow("south cardinal") << "Q(6)+LFl.15s" << "6 \u00d7 (W 0.4 s, dark 0.6 s), W 2 s, dark 7 s";
}

void LearningWindowTest::phasesInWordsFoldARepeatedGroup()
{
    QFETCH(QString, entry);
    QFETCH(QString, words);
    QCOMPARE(phasesInWords(chart::phasesOfOnePeriod(*chart::readChartEntry(entry).entry)), words);
}

void LearningWindowTest::aSteadyLightShowsNoPeriod()
{
    MainFormRig rig;
    playEntry(rig, "F.R");
    QCOMPARE(learned<QLabel>(rig, "ChartPhases")->text(), "A steady light: it has no period.");
    playEntry(rig, "FFl.R.5s");
    QCOMPARE(learned<QLabel>(rig, "ChartPhases")->text(), "One period, 5 s: R 0.5 s, brighter, R 4.5 s");
}

void LearningWindowTest::chartEntryPlaysPeriodAfterPeriodUntilStopped()
{
    MainFormRig rig;
    playEntry(rig, "Fl(2)W.10s");
    QCOMPARE(learned<QLabel>(rig, "ChartForm")->text(), "Fl(2)W.10s");
    QVERIFY(learned<QLabel>(rig, "ChartReading")->text().startsWith("Group flashing (2)"));
    const qint64 start = rig.clock.now();
    // Two flashes, then the long eclipse, and the next period begins at 10 s.
    QList<bool> seen;
    for (qint64 t : {0, 100, 600, 1600, 2100, 5000, 10100, 10600, 11600})
    {
        rig.clock.advance(start + t - rig.clock.now());
        seen << lit(rig);
    }
    QCOMPARE(seen, QList<bool>({true, true, false, true, false, false, true, false, true}));
    rig.click(learned<QPushButton>(rig, "ChartStop"));
    QVERIFY(!lit(rig));
    QVERIFY(!rig.trainer().lightRunning());
    rig.clock.advance(20000);
    QVERIFY(!lit(rig));
}

void LearningWindowTest::stripCursorMovesWithTheLamp()
{
    MainFormRig rig;
    playEntry(rig, "Iso.R.4s");
    auto *strip = learned<PhaseStrip>(rig, "ChartStrip");
    QCOMPARE(strip->phases().size(), 2);
    QCOMPARE(*strip->playhead(), 0);
    rig.clock.advance(1000);
    QVERIFY2(*strip->playhead() > 900 && *strip->playhead() <= 1000, qPrintable(QString::number(*strip->playhead())));
    rig.clock.advance(1500);
    QVERIFY(*strip->playhead() > 2400 && *strip->playhead() <= 2500);
    rig.click(learned<QPushButton>(rig, "ChartStop"));
    QVERIFY(!strip->playhead());
}

void LearningWindowTest::playheadWakesOnlyToMoveAColumn_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<qreal>("scale");
    // Slow: a column takes longer than a frame. Quick: many columns go by in a frame.
    QTest::newRow("slow") << "Iso.R.60s" << 1.0;
    QTest::newRow("slow, stretched strip") << "Iso.R.60s" << 2.0;
    QTest::newRow("quick") << "Q.W" << 1.0;
    QTest::newRow("group") << "Fl(3)W.10s" << 1.0;
}

void LearningWindowTest::playheadWakesOnlyToMoveAColumn()
{
    QFETCH(QString, entry);
    QFETCH(qreal, scale);
    MainFormRig rig;
    auto *strip = learned<PhaseStrip>(rig, "ChartStrip");
    strip->setFixedWidth(int(strip->width() * scale));
    playEntry(rig, entry);
    const qint64 start = rig.clock.now();
    const qint64 period = chart::lengthMs(strip->phases());
    QList<qint64> onsets;
    for (qint64 at = 0; const chart::Phase &phase : strip->phases()) {
        onsets << at;
        at += phase.ms;
    }
    qint64 before = *strip->playhead();
    qint64 lastMove = start;
    while (rig.clock.now() - start < 2 * period + 1000 && rig.clock.advanceToNextTick()) {
        const qint64 now = rig.clock.now();
        const qint64 at = *strip->playhead();
        // Every wake moves the play head to where the lamp stands, on another column.
        QCOMPARE(at, (now - start) % period);
        if (!onsets.contains(at)) {
            QVERIFY2(at >= *strip->nextColumnMs(before), qPrintable(QStringLiteral("%1 after %2").arg(at).arg(before)));
            QVERIFY(now - lastMove >= ChartLightPlayer::FrameMs);
        }
        before = at;
        lastMove = now;
    }
}

void LearningWindowTest::refusedEntrySaysWhatAndWhere()
{
    MainFormRig rig;
    playEntry(rig, "Fl(2)W.10s");
    playEntry(rig, "Fl.Xq");
    QVERIFY2(learned<QLabel>(rig, "ChartReading")->text().contains("cannot read"), qPrintable(learned<QLabel>(rig, "ChartReading")->text()));
    QVERIFY(learned<PhaseStrip>(rig, "ChartStrip")->phases().isEmpty());
    QVERIFY(!rig.trainer().lightRunning());
}

void LearningWindowTest::oneLightAtATimeAcrossTheWindow()
{
    MainFormRig rig;
    playEntry(rig, "Q.G");
    QVERIFY(lit(rig));
    rig.type("fl", "r", "5");
    rig.click("Go");
    QVERIFY(rig.flash()->isVisible());
    QVERIFY(!lit(rig));
    rig.clock.advance(3000);
    QVERIFY(!lit(rig));
    QTest::keyClick(learned<QLineEdit>(rig, "ChartEntry"), Qt::Key_Return);
    QVERIFY(lit(rig));
    QVERIFY(!rig.flash()->isVisible());
}

void LearningWindowTest::escapeStopsTheChartLamp()
{
    MainFormRig rig;
    playEntry(rig, "VQ(6)+LFl.W.10s");
    activate(*rig.form.learning());
    QVERIFY(rig.trainer().lightRunning());
    QTest::keyClick(learned<QLineEdit>(rig, "ChartEntry"), Qt::Key_Escape);
    QVERIFY(!rig.trainer().lightRunning());
    QCOMPARE(learned<QLineEdit>(rig, "ChartEntry")->text(), "VQ(6)+LFl.W.10s");
}

void LearningWindowTest::severalLampsStandAsCharted_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<QPoint>>("litAt"); // centres of lamps, in a 90 x 90 lamp view
    QTest::newRow("one") << "F.R" << QList<QPoint>{{45, 45}};
    QTest::newRow("two, one above the other") << "2 F.R (vert)" << QList<QPoint>{{45, 22}, {45, 67}};
    QTest::newRow("two side by side") << "2 F.G (hor)" << QList<QPoint>{{22, 45}, {67, 45}};
}

void LearningWindowTest::severalLampsStandAsCharted()
{
    QFETCH(QString, entry);
    QFETCH(QList<QPoint>, litAt);
    MainFormRig rig;
    playEntry(rig, entry);
    ChartLampView *view = lamp(rig);
    view->setFixedSize(90, 90);
    const QImage picture = view->grab().toImage();
    for (const QPoint &centre : litAt)
        QVERIFY2(qGray(picture.pixel(centre)) > 150, qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
    if (litAt.size() == 2) // between two lamps it is dark
        QVERIFY(qGray(picture.pixel((litAt[0] + litAt[1]) / 2)) < qGray(picture.pixel(litAt[0])));
}

void LearningWindowTest::lampsOfSeveralColoursShowEachItsOwn()
{
    MainFormRig rig;
    playEntry(rig, "3 F.GRG(vert)");
    ChartLampView *view = lamp(rig);
    QCOMPARE(view->lampShows(0).colour, colourOnScreen(chart::Colour::Green));
    QCOMPARE(view->lampShows(1).colour, colourOnScreen(chart::Colour::Red));
    QCOMPARE(view->lampShows(2).colour, colourOnScreen(chart::Colour::Green));
    // Drawn so: the middle lamp of three one above the other is red, the top one green.
    view->setFixedSize(90, 270);
    const QImage picture = view->grab().toImage();
    const QColor top = picture.pixelColor(45, 45 - 20), middle = picture.pixelColor(45, 135 - 20);
    QVERIFY2(top.green() > top.red(), qPrintable(top.name()));
    QVERIFY2(middle.red() > middle.green(), qPrintable(middle.name()));
}

// Counts the pixels of a lamp drawn alone that are well lit.
int litPixels(const LampLight &light)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintLamp(painter, QRectF(0, 0, 100, 100), light);
    painter.end();
    int count = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            count += qGray(image.pixel(x, y)) > 60;
    return count;
}

void LearningWindowTest::theBrighterFlashIsDrawnBrighterAndTaller()
{
    const QColor white = colourOnScreen(chart::Colour::White);
    // Seen at once: the brighter flash lights half as much again of the lamp.
    QVERIFY2(litPixels({white, true}) > 3 * litPixels({white, false}) / 2,
             qPrintable(QStringLiteral("%1 against %2").arg(litPixels({white, true})).arg(litPixels({white, false}))));
    // On the strip it stands taller than the fixed light it breaks.
    const QList<chart::Phase> phases = chart::phasesOfOnePeriod(*chart::readChartEntry(QStringLiteral("FFl.W.5s")).entry);
    QImage strip(100, 20, QImage::Format_ARGB32);
    QPainter painter(&strip);
    paintPhaseStrip(painter, QRectF(0, 0, 100, 20), phases, std::nullopt);
    painter.end();
    const auto litHeight = [&strip](int x) {
        int count = 0;
        for (int y = 0; y < strip.height(); ++y)
            count += qGray(strip.pixel(x, y)) > 200;
        return count;
    };
    QVERIFY(phases.first().brighter);
    QVERIFY2(litHeight(5) > litHeight(50) && litHeight(50) > 0, qPrintable(QStringLiteral("%1 %2").arg(litHeight(5)).arg(litHeight(50))));
}

void LearningWindowTest::stripsShareOneTimeScale()
{
    PhaseStrip quick, slow;
    for (PhaseStrip *strip : {&quick, &slow})
        strip->resize(200, 20);
    quick.setPhases(chart::phasesOfOnePeriod(*chart::readChartEntry(QStringLiteral("Fl.W.5s")).entry));
    slow.setPhases(chart::phasesOfOnePeriod(*chart::readChartEntry(QStringLiteral("Fl.W.10s")).entry));
    for (PhaseStrip *strip : {&quick, &slow})
        strip->setTimeScale(10000);
    QCOMPARE(quick.shownMs(), 10000);
    // One scale: the quick light's period ends halfway across, and its play head stands where the slow one's does.
    quick.setPlayhead(2500);
    slow.setPlayhead(2500);
    const QImage a = quick.grab().toImage(), b = slow.grab().toImage();
    const auto playheadColumn = [](const QImage &image) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, 2) == QColor(255, 0, 255))
                return x;
        return -1;
    };
    QCOMPARE(playheadColumn(a), playheadColumn(b));
    QVERIFY(playheadColumn(a) > 40 && playheadColumn(a) < 60);
    QVERIFY(a.pixelColor(150, 2) != b.pixelColor(150, 2)); // greyed beyond the quick light's period
    // A period longer than the scale widens it.
    quick.setTimeScale(2000);
    QCOMPARE(quick.shownMs(), 5000);
}

void LearningWindowTest::theQuizLabelOpensTheWindowAtTheQuiz()
{
    MainFormRig rig;
    const int width = rig.form.widthTwips();
    rig.click("Quiz");
    QVERIFY(rig.form.learning());
    QVERIFY(rig.form.learning()->isVisible());
    QCOMPARE(rig.form.learning()->view(), View::Quiz);
    QCOMPARE(rig.form.widthTwips(), width); // no side panel opens
    QVERIFY(!rig.form.sidePanels().animating());
    // The chart lamp and the main lamp stay one light at a time.
    playEntry(rig, "Q.G");
    QVERIFY(lit(rig));
    rig.form.learning()->setView(View::Quiz);
    QVERIFY(!lit(rig)); // the chart entries' light is no longer seen; the quiz's plays again
    QVERIFY(rig.form.learning()->quizPlayer().playing());
    rig.click("Quiz");
    QCOMPARE(rig.form.learning()->view(), View::Quiz);
}

void LearningWindowTest::comingToTheQuizStartsItsDeck_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the Quiz command") << "command";
    QTest::newRow("Ctrl+PageDown from the chart entries") << "next view";
    QTest::newRow("the open deck pressed, its lamp stopped") << "deck pressed";
}

void LearningWindowTest::comingToTheQuizStartsItsDeck()
{
    QFETCH(QString, way);
    MainFormRig rig;
    if (way == u"next view") {
        rig.form.openLearning(View::ChartEntries);
        activate(*rig.form.learning());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    } else {
        rig.click("Quiz");
    }
    LearningWindow &window = *rig.form.learning();
    activate(window);
    if (way == u"deck pressed") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.quizPlayer().playing());
        QTest::mouseClick(learned<QPushButton>(rig, "QuizDeck-rhythms"), Qt::LeftButton);
    }
    QCOMPARE(window.view(), View::Quiz);
    QVERIFY(window.quizPlayer().playing());
    QCOMPARE(QApplication::focusWidget(), learned<QLabel>(rig, "QuizPrompt"));
    // The keys answer there, but only once the light has played one whole period.
    const Question q = window.session().question();
    QCOMPARE(q.mode, AnswerMode::Choices);
    const int answers = window.session().deckCounts(window.session().currentDeck()).fresh;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + q.answer));
    QVERIFY(!window.session().answered());
    QCOMPARE(window.session().deckCounts(window.session().currentDeck()).fresh, answers); // no box moved
    watchOnePeriod(rig, q);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + q.answer));
    QVERIFY(window.session().answered());
    QCOMPARE(window.session().score().right, 1);
}

void LearningWindowTest::theWindowKeepsItsView()
{
    for (View view : {View::ChartEntries, View::Quiz}) {
        {
            MainFormRig rig;
            rig.form.openLearning(view);
            rig.form.learning()->close();
        }
        MainFormRig rig;
        LearningWindow window(rig.trainer(), rig.clock, {}, QString(), {});
        QCOMPARE(window.view(), view);
    }
}

void LearningWindowTest::theChartEntriesTakeTheKeyboard()
{
    MainFormRig rig;
    rig.form.openLearning(View::ChartEntries);
    activate(*rig.form.learning());
    QCOMPARE(QApplication::focusWidget(), learned<QLineEdit>(rig, "ChartEntry"));
    QStringList stops;
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, QStringList({"ChartPlay", "ChartStop"}));
    QTest::keyClick(learned<QPushButton>(rig, "ChartPlay"), Qt::Key_Space);
    QVERIFY(!rig.trainer().lightRunning()); // an empty entry plays nothing and says what to type
    QVERIFY2(!learned<QLabel>(rig, "ChartReading")->text().isEmpty(), "the view says why nothing plays");
    // Ctrl+PageDown steps to the quiz, Ctrl+PageUp back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(rig.form.learning()->view(), View::Quiz);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(rig.form.learning()->view(), View::ChartEntries);
}

void LearningWindowTest::aloneItsCloseEndsTheProgram()
{
    MainFormRig rig;
    rig.form.hide();
    rig.form.LoadLearningOnly();
    QCOMPARE(rig.form.learning()->view(), View::NightChart);
    QVERIFY(rig.form.learning()->isVisible());
    rig.help.calls.clear();
    activate(*rig.form.learning());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!rig.form.learning()->isVisible());
    QCOMPARE(rig.programEnds, 1);
    QCOMPARE(rig.help.calls.size(), 1); // the help window goes with it
    QCOMPARE(rig.help.calls.first().command, HelpEngine::HELP_QUIT);
}

void LearningWindowTest::aPassageQuestionIsShownOnTheChart()
{
    MainFormRig rig;
    rig.form.openLearning(View::NightChart);
    NightChartWindow &chartWindow = rig.form.learning()->nightChart();
    NightChart &chart = chartWindow.chart();
    QVERIFY(chartWindow.placeVessel(QStringLiteral("50.0 -5.0")));
    const auto own = chart.vessel();
    const Question q = passageQuestion(rig, AnswerMode::Choices);
    QVERIFY(q.vessel);
    QCOMPARE(chart.vessel()->latitude, q.vessel->latitude);
    QCOMPARE(chart.vessel()->longitude, q.vessel->longitude);
    QVERIFY(chart.fromVessel());
    QVERIFY(q.askedLight >= 0);
    QCOMPARE(chart.asked(), q.askedLight);
    QVERIFY(chart.isDrawn(chart.asked()));
    // The command of the quiz shows it there, the chart's keys in hand.
    activate(*rig.form.learning());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(rig.form.learning()->view(), View::NightChart);
    QCOMPARE(QApplication::focusWidget(), &chartWindow.view());
    // While it is asked, neither the pane nor the list of lights in view names a light or shows its light.
    const chart::ChartedLight &asked = chart.light(chart.asked());
    const auto pane = chartWindow.findChild<LightPane *>();
    chart.select(chart.asked());
    QVERIFY2(!pane->fieldText("name").contains(fullPlace(asked)), qPrintable(pane->fieldText("name")));
    for (const char *field : {"number", "listed", "int1", "reading", "ranges", "remarks"})
        QVERIFY2(pane->fieldText(field).isEmpty(), field);
    QVERIFY(!pane->fieldText("fromVessel").isEmpty());
    const QAbstractItemModel &list = *chartWindow.table().model();
    QVERIFY(list.rowCount() > 0);
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column < list.columnCount(); ++column) {
            const QString shown = list.index(row, column).data().toString() + list.index(row, column).data(Qt::AccessibleTextRole).toString();
            QVERIFY2(!shown.contains(fullPlace(asked)) && !shown.contains(chart::int1Form(asked.entry)), qPrintable(shown));
        }
    QVERIFY(!chartWindow.view().accessibleDescription().contains(fullPlace(asked)));
    QVERIFY(chart.find(asked.name.left(5)).isEmpty()); // nor is any light found by its name
    // Answered in the quiz once its lamp has shown the light, the ring goes; the vessel stays with the question.
    rig.form.learning()->setView(View::Quiz);
    watchOnePeriod(rig, q);
    rig.form.learning()->quizPage().choose(q.answer);
    QCOMPARE(chart.asked(), -1);
    QCOMPARE(pane->fieldText("name"), fullPlace(asked)); // answered, the pane names it
    QVERIFY(!chart.find(fullPlace(asked)).isEmpty());
    QCOMPARE(chart.vessel()->latitude, q.vessel->latitude);
    // Another deck gives the learner's own vessel and chart back.
    rig.form.learning()->quizPage().next();
    QVERIFY(chart.asked() >= 0 || rig.form.learning()->session().question().mode == AnswerMode::FindOnChart);
    learned<QPushButton>(rig, "QuizDeck-rhythms")->click();
    QCOMPARE(chart.asked(), -1);
    QCOMPARE(chart.vessel()->latitude, own->latitude);
    QCOMPARE(chart.vessel()->longitude, own->longitude);
    QVERIFY(!chart.fromVessel());
}

void LearningWindowTest::aLightIsFoundBySelectingItOnTheChart()
{
    MainFormRig rig;
    const Question q = passageQuestion(rig, AnswerMode::FindOnChart);
    LearningWindow &window = *rig.form.learning();
    NightChartWindow &chartWindow = window.nightChart();
    QCOMPARE(chartWindow.chart().asked(), -1); // the light to find is not shown
    QVERIFY(!learned<QPushButton>(rig, "QuizChoice1")->isVisibleTo(&window));
    QVERIFY(learned<QPushButton>(rig, "QuizAnswerSelected")->isVisibleTo(&window));
    const int rightBefore = window.session().deckScore(window.session().currentDeck()).right;
    // A light out of view is told and not scored.
    int outOfView = 0;
    while (choiceOfLight(q, outOfView) >= 0)
        ++outOfView;
    window.setView(View::NightChart);
    chartWindow.chart().select(outOfView);
    QTest::keyClick(&chartWindow.view(), Qt::Key_Return);
    QVERIFY(!window.session().answered());
    QCOMPARE(window.view(), View::NightChart);
    QVERIFY(chartWindow.statusBar()->currentMessage().contains(QStringLiteral("not in view")));
    // The lookout has the question's vessel, the light to find unmarked; Enter on its horizon answers as
    // Enter on the chart does, and a light out of view is not scored there either.
    QCOMPARE(window.lookout().vessel().position(), q.vessel);
    QCOMPARE(window.lookout().panorama().marked(), -1);
    window.setView(View::Lookout);
    QTest::keyClick(&window.lookout().panorama(), Qt::Key_Return);
    QVERIFY(!window.session().answered());
    QCOMPARE(window.view(), View::Lookout);
    QVERIFY2(window.lookout().told().contains(QStringLiteral("not in view")), qPrintable(window.lookout().told()));
    window.setView(View::NightChart);
    // The light asked, selected in view, is the right answer.
    chartWindow.chart().select(q.askedLight);
    QTest::keyClick(&chartWindow.view(), Qt::Key_Return);
    QVERIFY2(window.session().answered(), qPrintable(learned<QLabel>(rig, "QuizNotice")->text()));
    QCOMPARE(window.session().deckScore(window.session().currentDeck()).right, rightBefore + 1);
    QCOMPARE(window.view(), View::Quiz); // where the result is read
    QVERIFY(learned<QLabel>(rig, "QuizResult")->isVisible());
}

void LearningWindowTest::f1OpensTheHelpAtTheViewsTopic_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QByteArray>("topic");
    QTest::newRow("night chart") << int(View::NightChart) << QByteArray("night-chart");
    QTest::newRow("chart entries") << int(View::ChartEntries) << QByteArray("chart-entries");
    QTest::newRow("quiz") << int(View::Quiz) << QByteArray("quiz");
    QTest::newRow("lookout") << int(View::Lookout) << QByteArray("lookout");
}

void LearningWindowTest::f1OpensTheHelpAtTheViewsTopic()
{
    QFETCH(int, view);
    QFETCH(QByteArray, topic);
    MainFormRig rig;
    rig.form.openLearning(View(view));
    activate(*rig.form.learning());
    rig.help.calls.clear();
    QTest::keyClick(rig.form.learning(), Qt::Key_F1);
    QCOMPARE(rig.help.calls.size(), 1);
    QCOMPARE(rig.help.calls.first().command, HelpEngine::HELP_KEY);
    QCOMPARE(rig.help.topics.value(0), topic);
}

QTEST_MAIN(LearningWindowTest)
#include "tst_learning_window.moc"


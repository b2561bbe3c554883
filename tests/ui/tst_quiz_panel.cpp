// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main_form_rig.h"

#include "quiz/progress_store.h"
#include "quiz/quiz_session.h"
#include "ui/quiz/chart_entry_view.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/quiz/chart_light_player.h"
#include "ui/quiz/phase_strip.h"
#include "ui/quiz/quiz_panel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

ChartLampView *lamp(MainFormRig &rig)
{
    return rig.get<ChartLampView>("QuizLamp");
}

// No light in the view means dark, between two flashes as well as after a stop. A false result
// alone therefore does not show that playing has ended; tests that need to know ask lightRunning()
// too.
bool lit(MainFormRig &rig)
{
    return lamp(rig)->light().has_value();
}

// Types the entry and presses Return as a user would, so the panel's own reading and playing are
// tested. Clearing the field first lets one test play several entries in turn.
void playEntry(MainFormRig &rig, const QString &entry)
{
    openPanel(rig, "Quiz");
    auto *field = rig.get<TextBox>("ChartEntry");
    field->clear();
    QTest::keyClicks(field, entry);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class QuizPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode redirects the standard paths, so it must be set before defaultPath() is asked
        // and the file there removed.
        QStandardPaths::setTestModeEnabled(true);
        // Done once for the whole class and not before each test, so a test may find progress that
        // an earlier one saved.
        QFile::remove(ProgressStore::defaultPath());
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
    void quizQuestionPlaysAnAnswerScoresAndTheNextComes();
    void aMissedAnswerShowsTheLearnersLight();
    void damagedProgressIsToldOnce();
    void aSaveThatFailsIsShownAtOnce();
    void severalLampsStandAsCharted_data();
    void severalLampsStandAsCharted();
};

void QuizPanelTest::phasesInWordsFoldARepeatedGroup_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("words");
    QTest::newRow("flashing") << "Fl.R.5s" << "R 0.5 s, dark 4.5 s";
    // The two flashes are followed by different darks, 1 s and 8 s, so no pair of flash and dark
    // repeats and nothing is folded.
    QTest::newRow("a pair is no group") << "Fl(2)W.10s" << "W 0.5 s, dark 1 s, W 0.5 s, dark 8 s";
    // The last flash stays outside the fold because its dark is longer: 2 × 1.5 s + 0.5 s + 6.5 s
    // makes the 10 s period.
    QTest::newRow("group") << "Fl(3)G.10s" << "2 \u00d7 (G 0.5 s, dark 1 s), G 0.5 s, dark 6.5 s";
    // Here all six quick flashes have the same dark, so they fold whole: 6 × 1 s + 2 s + 7 s = 15
    // s.
    QTest::newRow("south cardinal") << "Q(6)+LFl.15s" << "6 \u00d7 (W 0.4 s, dark 0.6 s), W 2 s, dark 7 s";
}

void QuizPanelTest::phasesInWordsFoldARepeatedGroup()
{
    QFETCH(QString, entry);
    QFETCH(QString, words);
    QCOMPARE(phasesInWords(chart::phasesOfOnePeriod(*chart::readChartEntry(entry).entry)), words);
}

void QuizPanelTest::aSteadyLightShowsNoPeriod()
{
    MainFormRig rig;
    playEntry(rig, "F.R");
    QCOMPARE(rig.get<QLabel>("ChartPhases")->text(), "A steady light: it has no period.");
    playEntry(rig, "FFl.R.5s");
    // This light does not go dark between flashes, so both phases are red and the flash is told
    // apart by the word "brighter": 0.5 s + 4.5 s = 5 s.
    QCOMPARE(rig.get<QLabel>("ChartPhases")->text(), "One period, 5 s: R 0.5 s, brighter, R 4.5 s");
}

void QuizPanelTest::chartEntryPlaysPeriodAfterPeriodUntilStopped()
{
    MainFormRig rig;
    playEntry(rig, "Fl(2)W.10s");
    QCOMPARE(rig.get<QLabel>("ChartForm")->text(), "Fl(2)W.10s");
    QVERIFY(rig.get<QLabel>("ChartReading")->text().startsWith("Group flashing (2)"));
    const qint64 start = rig.clock.now();
    // Two flashes, then the long eclipse, and the next period begins at 10 s.
    QList<bool> seen;
    // Milliseconds from the start. The flashes last from 0 to 500 and from 1500 to 2000, so 600
    // and 2100 are dark; 10100, 10600 and 11600 repeat 100, 600 and 1600 one period later.
    for (qint64 t : {0, 100, 600, 1600, 2100, 5000, 10100, 10600, 11600})
    {
        // advance() takes a step, not a moment, so the time already gone is taken off the target.
        rig.clock.advance(start + t - rig.clock.now());
        seen << lit(rig);
    }
    QCOMPARE(seen, QList<bool>({true, true, false, true, false, false, true, false, true}));
    rig.click("ChartStop");
    QVERIFY(!lit(rig));
    QVERIFY(!rig.trainer().lightRunning());
    // Two more periods go by, which shows that the coming flashes were cancelled and not just the
    // present one cut short.
    rig.clock.advance(20000);
    QVERIFY(!lit(rig));
}

void QuizPanelTest::stripCursorMovesWithTheLamp()
{
    MainFormRig rig;
    playEntry(rig, "Iso.R.4s");
    auto *strip = rig.get<PhaseStrip>("ChartStrip");
    QCOMPARE(strip->phases().size(), 2);
    QCOMPARE(*strip->playhead(), 0);
    rig.clock.advance(1000);
    // The play head moves in steps and may lag behind the clock by less than 100 ms, but it must
    // not run ahead of it.
    QVERIFY2(*strip->playhead() > 900 && *strip->playhead() <= 1000, qPrintable(QString::number(*strip->playhead())));
    rig.clock.advance(1500);
    QVERIFY(*strip->playhead() > 2400 && *strip->playhead() <= 2500);
    rig.click("ChartStop");
    // A stopped strip has no play head at all, which is not the same as one standing at 0.
    QVERIFY(!strip->playhead());
}

void QuizPanelTest::playheadWakesOnlyToMoveAColumn_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<qreal>("scale");
    // Slow: a column takes longer than a frame. Quick: many columns go by in a frame.
    QTest::newRow("slow") << "Iso.R.60s" << 1.0;
    // Twice the width halves the time per column: 60 s over 300 columns is 200 ms each, over 600
    // columns 100 ms.
    QTest::newRow("slow, stretched strip") << "Iso.R.60s" << 2.0;
    QTest::newRow("quick") << "Q.W" << 1.0;
    QTest::newRow("group") << "Fl(3)W.10s" << 1.0;
}

void QuizPanelTest::playheadWakesOnlyToMoveAColumn()
{
    QFETCH(QString, entry);
    QFETCH(qreal, scale);
    MainFormRig rig;
    auto *strip = rig.get<PhaseStrip>("ChartStrip");
    // Resized before playing, so the new width counts from the first wake on.
    strip->resize(int(strip->width() * scale), strip->height());
    playEntry(rig, entry);
    const qint64 start = rig.clock.now();
    const qint64 period = chart::lengthMs(strip->phases());
    // The moments within a period at which a phase begins, 0 and 30000 for Iso.R.60s. The lamp
    // changes there, so a wake is due whatever the column.
    QList<qint64> onsets;
    for (qint64 at = 0; const chart::Phase &phase : strip->phases()) {
        onsets << at;
        at += phase.ms;
    }
    qint64 before = *strip->playhead();
    qint64 lastMove = start;
    // A little more than two periods, so the return from the end to the start is crossed twice.
    // Going from tick to tick, not by a fixed step, lets the test see each wake.
    while (rig.clock.now() - start < 2 * period + 1000 && rig.clock.advanceToNextTick()) {
        const qint64 now = rig.clock.now();
        const qint64 at = *strip->playhead();
        // Every wake moves the play head to where the lamp stands, on another column.
        QCOMPARE(at, (now - start) % period);
        // Wakes at an onset are exempt from both rules below. As 0 is an onset, this covers the
        // start of a new period, where the position falls back below the one before.
        if (!onsets.contains(at)) {
            QVERIFY2(at >= *strip->nextColumnMs(before), qPrintable(QStringLiteral("%1 after %2").arg(at).arg(before)));
            // When many columns pass within a frame, the wakes must still lie at least one frame
            // apart.
            QVERIFY(now - lastMove >= ChartLightPlayer::FrameMs);
        }
        before = at;
        lastMove = now;
    }
}

void QuizPanelTest::refusedEntrySaysWhatAndWhere()
{
    MainFormRig rig;
    // A good entry plays first, so the refusal has a running light and a filled strip to clear.
    playEntry(rig, "Fl(2)W.10s");
    playEntry(rig, "Fl.Xq");
    QVERIFY2(rig.get<QLabel>("ChartReading")->text().contains("cannot read"), qPrintable(rig.get<QLabel>("ChartReading")->text()));
    QVERIFY(rig.get<PhaseStrip>("ChartStrip")->phases().isEmpty());
    QVERIFY(!rig.trainer().lightRunning());
}

void QuizPanelTest::oneLightAtATimeAcrossTheWindow()
{
    MainFormRig rig;
    playEntry(rig, "Q.G");
    QVERIFY(lit(rig));
    rig.type("fl", "r", "5");
    rig.click("Go");
    QVERIFY(rig.flash()->isVisible());
    QVERIFY(!lit(rig));
    // Looked at again later, because a lamp that is dark at one moment may only be between
    // flashes.
    rig.clock.advance(3000);
    QVERIFY(!lit(rig));
    // The entry is still in the field, so Return alone plays it again and must now put out the
    // window's own lamp.
    QTest::keyClick(rig.get<TextBox>("ChartEntry"), Qt::Key_Return);
    QVERIFY(lit(rig));
    QVERIFY(!rig.flash()->isVisible());
}

void QuizPanelTest::escapeStopsTheChartLamp()
{
    MainFormRig rig;
    activate(rig.form);
    playEntry(rig, "VQ(6)+LFl.W.10s");
    QVERIFY(rig.trainer().lightRunning());
    QTest::keyClick(rig.get<TextBox>("ChartEntry"), Qt::Key_Escape);
    QVERIFY(!rig.trainer().lightRunning());
    QCOMPARE(rig.get<TextBox>("ChartEntry")->text(), "VQ(6)+LFl.W.10s");
}

void QuizPanelTest::quizQuestionPlaysAnAnswerScoresAndTheNextComes()
{
    MainFormRig rig;
    activate(rig.form);
    openPanel(rig, "Quiz");
    rig.click("QuizMarks");
    QuizPanel &panel = rig.form.quizPanel();
    QVERIFY(rig.get<CommandLabel>("QuizChoice1")->isVisible());
    QVERIFY(!rig.get<QLabel>("QuizResult")->isVisible());
    QVERIFY(rig.trainer().lightRunning());
    // The light plays on until answered.
    rig.clock.advance(60000);
    QVERIFY(rig.trainer().lightRunning());

    // A copy, because the session moves on to another question and the last check compares the two
    // cards.
    const Question question = panel.session().question();
    QTest::keyClick(rig.get<QWidget>("QuizChoice1"), Qt::Key(Qt::Key_1 + question.answer));
    QVERIFY(rig.get<QLabel>("QuizResult")->isVisible());
    QVERIFY(rig.get<QLabel>("QuizResult")->text().startsWith("Right"));
    QVERIFY(rig.get<QLabel>("QuizScore")->text().startsWith("Right 1, wrong 0, streak 1"));
    QVERIFY(!rig.trainer().lightRunning());
    QVERIFY(!rig.get<PhaseStrip>("QuizStrip")->phases().isEmpty());

    QTest::keyClick(rig.get<QWidget>("QuizNext"), Qt::Key_Return);
    QVERIFY(rig.get<CommandLabel>("QuizChoice1")->isVisible());
    QVERIFY(!panel.session().answered());
    QVERIFY(panel.session().question().card != question.card);
}

void QuizPanelTest::aMissedAnswerShowsTheLearnersLight()
{
    MainFormRig rig;
    openPanel(rig, "Quiz");
    rig.click("QuizRhythms");
    QuizPanel &panel = rig.form.quizPanel();
    // The choice after the right one, wrapping at four: answer 3 gives 0, which is the control
    // QuizChoice1.
    const int wrong = (panel.session().question().answer + 1) % 4;
    rig.click(rig.get<QWidget>(QStringLiteral("QuizChoice%1").arg(wrong + 1).toLatin1().constData()));
    QVERIFY(rig.get<QLabel>("QuizResult")->text().startsWith("Not "));
    QVERIFY(rig.get<PhaseStrip>("QuizMineStrip")->isVisible());
    rig.click("QuizMine");
    QVERIFY(rig.trainer().lightRunning());
    // Runs the clock until nothing waits on it, so the test need not know how long the learner's
    // light lasts.
    rig.clock.runUntilIdle();
    QVERIFY(!rig.trainer().lightRunning()); // once, on request
}

void QuizPanelTest::damagedProgressIsToldOnce()
{
    const QString path = ProgressStore::defaultPath();
    // The file must be in place before the form is made, and its directory may not exist yet under
    // the test paths.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not progress");
    file.close();
    MainFormRig rig;
    openPanel(rig, "Quiz");
    rig.click("QuizMarks");
    auto *prompt = rig.get<QLabel>("QuizPrompt");
    QVERIFY2(prompt->text().startsWith("Saved progress could not be read: kept as quiz-progress.json.damaged-"),
             qPrintable(prompt->text()));
    rig.click("QuizRhythms");
    QVERIFY(!prompt->text().contains("Saved progress"));
    // The end of the kept copy's name varies, so the copies are found by pattern and removed.
    for (const QString &name : QDir(QFileInfo(path).absolutePath()).entryList({"quiz-progress.json.damaged-*"}))
        QFile::remove(QFileInfo(path).absolutePath() + u'/' + name);
}

void QuizPanelTest::aSaveThatFailsIsShownAtOnce()
{
    const QString lock = ProgressStore::defaultPath() + QStringLiteral(".lock");
    // A directory where the lock file belongs makes the save fail without any change to
    // permissions.
    QVERIFY(QDir().mkpath(lock));
    MainFormRig rig;
    openPanel(rig, "Quiz");
    rig.click("QuizRhythms");
    // The expected warning has to be announced before the click that causes it; Qt Test also fails
    // the test if it does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be saved")));
    rig.click(rig.get<QWidget>(QStringLiteral("QuizChoice%1").arg(rig.form.quizPanel().session().question().answer + 1).toLatin1().constData()));
    auto *prompt = rig.get<QLabel>("QuizPrompt");
    QVERIFY2(prompt->text().startsWith("Progress not saved: its lock is not a file;"), qPrintable(prompt->text()));
    // Removed so that later tests can save; rmdir() succeeds only on an empty directory.
    QVERIFY(QDir().rmdir(lock));
}

void QuizPanelTest::severalLampsStandAsCharted_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<QPoint>>("litAt"); // centres of lamps, in a 90 x 90 lamp view
    QTest::newRow("one") << "F.R" << QList<QPoint>{{45, 45}};
    // Two lamps share the 90 pixels evenly, with centres at a quarter and three quarters: 22.5 and
    // 67.5, rounded down.
    QTest::newRow("two, one above the other") << "2 F.R (vert)" << QList<QPoint>{{45, 22}, {45, 67}};
    QTest::newRow("two side by side") << "2 F.G (hor)" << QList<QPoint>{{22, 45}, {67, 45}};
}

void QuizPanelTest::severalLampsStandAsCharted()
{
    QFETCH(QString, entry);
    QFETCH(QList<QPoint>, litAt);
    MainFormRig rig;
    playEntry(rig, entry);
    ChartLampView *view = lamp(rig);
    // The points in the data hold for this size only.
    view->resize(90, 90);
    const QImage picture = view->grab().toImage();
    // Pure red has a grey value of only 87, so more than 150 means that the centre of a lit lamp
    // is drawn much paler than its plain colour.
    for (const QPoint &centre : litAt)
        QVERIFY2(qGray(picture.pixel(centre)) > 150, qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
    // The midpoint is compared with a lamp's centre, not with a fixed value, so the background
    // need not be black.
    if (litAt.size() == 2) // between two lamps it is dark
        QVERIFY(qGray(picture.pixel((litAt[0] + litAt[1]) / 2)) < qGray(picture.pixel(litAt[0])));
}

QTEST_MAIN(QuizPanelTest)
#include "tst_quiz_panel.moc"


// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_reader.h"
#include "chart/entry_speech.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "engine/light_engine.h"
#include "marks/mark_pictures.h"
#include "quiz/mark_questions.h"
#include "marks/marks.h"
#include "quiz/progress_store.h"
#include "quiz/quiz_session.h"
#include "quiz/weak_spots.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_parts.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/mark_picture_view.h"
#include "ui/learning/quiz_page.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"
#include "ui/chart_lamp/phase_strip.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

// A deck of one card that always asks the same light, with the choices given.
class FixedDeck : public Deck
{
public:
    FixedDeck(QString light, QStringList choices) : light_(std::move(light)), choices_(std::move(choices)) {}
    QString id() const override { return QStringLiteral("fixed"); }
    QString title() const override { return QStringLiteral("Fixed"); }
    QStringList cards() const override { return {light_}; }
    Question question(const QString &, QRandomGenerator &) const override
    {
        Question q;
        q.deck = id();
        q.card = light_;
        q.light = *chart::readChartEntry(light_).entry;
        q.prompt = QStringLiteral("Which rhythm is this light?");
        for (const QString &text : choices_)
            q.choices << Choice{text, *chart::readChartEntry(text).entry};
        q.answer = int(choices_.indexOf(light_));
        q.details = chart::readingInWords(q.light);
        return q;
    }

private:
    QString light_;
    QStringList choices_;
};

// The Marks deck asked by day only.
class DayMarksDeck : public Deck
{
public:
    QString id() const override { return marks_->id(); }
    QString title() const override { return marks_->title(); }
    QStringList cards() const override { return dayCards(); }
    Question question(const QString &card, QRandomGenerator &random) const override { return marks_->question(card, random); }

private:
    std::unique_ptr<Deck> marks_ = makeMarksDeck(MarkAsking::ByDayAndNight);
};

std::vector<std::unique_ptr<Deck>> decksOf(std::unique_ptr<Deck> deck)
{
    std::vector<std::unique_ptr<Deck>> decks;
    decks.push_back(std::move(deck));
    return decks;
}

// The quiz page in a small window beside the window's lamp, on the virtual clock.
struct PageRig
{
    QTemporaryDir dir;
    FakeClock clock;
    FakeField text1, colour, text2;
    RecordingLamp flash{clock};
    LightEngine engine{InputFields{text1, colour, text2}, flash, clock, QStringLiteral(VARDELUME_PROGRAM_DIR)};
    ProgressStore store{dir.filePath(QStringLiteral("progress.json"))};
    QuizSession session;
    QWidget window;
    ChartLampView *lamp = new ChartLampView(&window);
    ChartLightPlayer player{engine, clock, *lamp};
    QuizPage *page = new QuizPage(session, player, *lamp, &window);

    explicit PageRig(std::vector<std::unique_ptr<Deck>> decks = standardDecks()) : session(store, std::move(decks), 7)
    {
        auto *row = new QHBoxLayout(&window);
        lamp->setMinimumSize(80, 80);
        row->addWidget(lamp);
        row->addWidget(page, 1);
        window.resize(640, 520);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the quiz window is not active");
    }
    ~PageRig() { player.halt(); }

    template<typename T> T *get(const QString &name) const
    {
        T *found = page->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLabel *prompt() const { return get<QLabel>(QStringLiteral("QuizPrompt")); }
    QLabel *result() const { return get<QLabel>(QStringLiteral("QuizResult")); }
    QPushButton *choice(int index) const { return get<QPushButton>(QStringLiteral("QuizChoice%1").arg(index + 1)); }
    QWidget *focus() const { return QApplication::focusWidget(); }
    int wrongChoice() const { return (session.question().answer + 1) % int(session.question().choices.size()); }
    // Lets the question's light play one whole period, after which an answer counts.
    void watch()
    {
        const Question &q = session.question();
        clock.advance(chart::lengthMs(chart::phasesOfOnePeriod(q.light, q.sector)));
    }
};

QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

} // namespace

class QuizPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibleRoles(); }
    void aQuestionIsAnsweredByKeysAlone_data();
    void aQuestionIsAnsweredByKeysAlone();
    void theQuestionAndItsAnswersAreHeard();
    void theScoreShowsWhatTheDeckHoldsForToday();
    void aDeckChosenByItsToggleActionOpens();
    void resetAsksFirstAndSaysSo();
    void decksTellTheirCheckedState();
    void aDayQuestionShowsItsPictureAndPlaysNothingUntilAnswered();
    void aMarkAskedByDayIsNamedByTyping();
    void bothStripsShareOneTimeAxis();
    void theLearnersStripDiffersOnlyInTheMistake();
    void aMissExplainsItsKindOnce_data();
    void aMissExplainsItsKindOnce();
    void escapeShowsTheLampStopped();
    void leavingADeckSumsUpItsMisses();
    void onlyAWholePeriodShowsTheLight();
    void aNewQuestionStopsTheLastAnswersLight();
    void theMarkToNameIsNotNamedUntilAnswered();
    void aColourAskedPlaysInWhite();
    void theWeakSpotsAreDrilled();
};

void QuizPageTest::aQuestionIsAnsweredByKeysAlone_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<bool>("fromField"); // answered with the focus in the answer field, by Alt and the key
    for (const char *deck : {"rhythms", "marks", "lights"}) {
        QTest::addRow("%s, focus on the question", deck) << QString::fromLatin1(deck) << false;
        QTest::addRow("%s, focus in the field", deck) << QString::fromLatin1(deck) << true;
    }
}

void QuizPageTest::aQuestionIsAnsweredByKeysAlone()
{
    QFETCH(QString, deck);
    QFETCH(bool, fromField);
    PageRig rig;
    QVERIFY(!rig.engine.lightRunning()); // made with its window, the page plays nothing yet
    rig.page->openDeck(deck);
    const Question asked = rig.session.question();
    QCOMPARE(rig.engine.lightRunning(), asked.mode == AnswerMode::Choices); // a picture or a name recalled plays nothing yet
    QCOMPARE(rig.focus(), rig.prompt());
    if (asked.mode == AnswerMode::Choices) {
        // A light not yet shown whole is not answered: the key is told so, and nothing is scored.
        QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + asked.answer));
        QVERIFY(!rig.session.answered());
        QVERIFY(rig.get<QLabel>(QStringLiteral("QuizNotice"))->text().contains(QStringLiteral("Not counted")));
        QCOMPARE(rig.session.score().right + rig.session.score().wrong, 0);
    }
    rig.watch();
    QWidget *typed = rig.get<QLineEdit>(QStringLiteral("QuizTyped"));
    if (fromField) {
        typed->setFocus();
        QTest::keyClick(typed, Qt::Key_2); // a digit in the field is typed, not chosen
        QCOMPARE(rig.get<QLineEdit>(QStringLiteral("QuizTyped"))->text(), QStringLiteral("2"));
        QVERIFY(!rig.session.answered());
        QTest::keyClick(typed, Qt::Key(Qt::Key_1 + asked.answer), Qt::AltModifier);
    } else {
        QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + asked.answer));
    }
    QVERIFY(rig.session.answered());
    QVERIFY(rig.result()->isVisible());
    QCOMPARE(rig.focus(), rig.result());
    QVERIFY2(accessibleText(rig.result(), QAccessible::Name).startsWith(QStringLiteral("Right: ")),
             qPrintable(accessibleText(rig.result(), QAccessible::Name)));
    QVERIFY(accessibleText(rig.result(), QAccessible::Name).contains(QStringLiteral("Right 1, wrong 0, streak 1")));
    // No focus stays on a control that the answer hid.
    for (int c = 0; c < 4; ++c)
        QVERIFY(!rig.choice(c)->isVisible());
    // Enter goes on, and the next question is heard first.
    QTest::keyClick(rig.focus(), Qt::Key_Return);
    QVERIFY(!rig.session.answered());
    QCOMPARE(rig.focus(), rig.prompt());
}

// A screen reader presses a checkable button by its toggle action, which toggles it without a click.
void QuizPageTest::aDeckChosenByItsToggleActionOpens()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("rhythms"));
    auto *marks = rig.get<QPushButton>(QStringLiteral("QuizDeck-marks"));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(marks);
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(rig.session.deck(rig.session.currentDeck()).id(), QStringLiteral("marks"));
    QCOMPARE(rig.focus(), rig.prompt());
}

void QuizPageTest::theScoreShowsWhatTheDeckHoldsForToday()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("rhythms"));
    const int cards = int(rig.session.deck(rig.session.currentDeck()).cards().size());
    QLabel *score = rig.get<QLabel>(QStringLiteral("QuizScore"));
    QVERIFY2(score->text().contains(QStringLiteral("0 due today, %1 new, 0 learning, 0 known").arg(cards)), qPrintable(score->text()));
    rig.watch();
    QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + rig.session.question().answer));
    QVERIFY2(score->text().contains(QStringLiteral("%1 new, 1 learning").arg(cards - 1)), qPrintable(score->text()));
}

void QuizPageTest::theQuestionAndItsAnswersAreHeard()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("rhythms"));
    const Question &q = rig.session.question();
    QCOMPARE(accessibleText(rig.prompt(), QAccessible::Name), q.prompt);
    QVERIFY(accessibleText(rig.prompt(), QAccessible::Description).contains(QStringLiteral("keys 1 to 4")));
    for (int c = 0; c < 4; ++c) {
        QAccessibleInterface *choice = QAccessible::queryAccessibleInterface(rig.choice(c));
        QCOMPARE(choice->text(QAccessible::Name), q.choices.at(c).text);
        // The badge is seen, not heard twice: the name is the answer alone.
        QVERIFY(rig.choice(c)->text().startsWith(QStringLiteral("[%1]").arg(c + 1)));
        // Spelt out for speech; a class and group is heard without the white that INT 1 reads into it.
        const QString heard = choice->text(QAccessible::Description);
        QVERIFY2(heard.endsWith(QStringLiteral("Key %1.").arg(c + 1)), qPrintable(heard));
        const chart::ChartEntry entry = *chart::readChartEntry(q.choices.at(c).text).entry;
        QVERIFY2(entry.alternating || !heard.contains(QStringLiteral("white")), qPrintable(heard));
        QVERIFY2(heard.startsWith(chart::rhythmWords(entry.rhythm).left(4), Qt::CaseInsensitive) || entry.alternating, qPrintable(heard));
        const auto labels = choice->relations(QAccessible::Label);
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const auto &r) { return r.first->object() == rig.prompt(); }));
    }
}

void QuizPageTest::resetAsksFirstAndSaysSo()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("rhythms"));
    rig.watch();
    QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + rig.session.question().answer));
    auto *reset = rig.get<QPushButton>(QStringLiteral("QuizReset"));
    reset->click();
    QVERIFY(accessibleText(reset, QAccessible::Name).contains(QStringLiteral("Sure?")));
    QVERIFY(rig.session.deckShareRight().has_value()); // nothing forgotten yet
    reset->click();
    QVERIFY(!rig.session.deckShareRight().has_value());
    QCOMPARE(reset->text(), QStringLiteral("Reset"));
}

void QuizPageTest::decksTellTheirCheckedState()
{
    PageRig rig;
    auto *marks = rig.get<QPushButton>(QStringLiteral("QuizDeck-marks"));
    QTest::mouseClick(marks, Qt::LeftButton);
    QCOMPARE(rig.session.deck(rig.session.currentDeck()).id(), QStringLiteral("marks"));
    QVERIFY(QAccessible::queryAccessibleInterface(marks)->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(rig.get<QPushButton>(QStringLiteral("QuizDeck-rhythms")))->state().checked);
    QCOMPARE(rig.focus(), rig.prompt());
}

void QuizPageTest::aDayQuestionShowsItsPictureAndPlaysNothingUntilAnswered()
{
    PageRig rig(decksOf(std::make_unique<DayMarksDeck>()));
    rig.page->openDeck(QStringLiteral("marks"));
    const Question q = rig.session.question();
    QVERIFY(q.mode == AnswerMode::Picture);
    auto *picture = rig.get<MarkPictureView>(QStringLiteral("QuizPicture"));
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->picture(), q.picture);
    QVERIFY(!rig.player.playing());
    QTest::keyClick(rig.focus(), Qt::Key_R);
    rig.clock.advance(5000);
    QVERIFY(!rig.player.playing());
    QVERIFY(!rig.lamp->light());
    QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + rig.wrongChoice()));
    // Once answered, the picture stands beside its light, which plays once.
    QVERIFY(picture->isVisible());
    QVERIFY(rig.player.playing());
    QVERIFY(rig.result()->text().contains(QStringLiteral("topmark")));
}

void QuizPageTest::aMarkAskedByDayIsNamedByTyping()
{
    PageRig rig(decksOf(std::make_unique<DayMarksDeck>()));
    rig.page->openDeck(QStringLiteral("marks"));
    rig.page->ask(whichMarkCard(ialaMarks().at(3)));
    QVERIFY(rig.session.question().names == AnswerNames::Mark);
    const Mark *asked = markOfDayCard(rig.session.question().card);
    QVERIFY(asked);
    auto *typed = rig.get<QLineEdit>(QStringLiteral("QuizTyped"));
    typed->setFocus();
    QTest::keyClicks(typed, markText(asked->name));
    QTest::keyClick(typed, Qt::Key_Return);
    QVERIFY2(rig.result()->text().contains(QStringLiteral("Right: ")), qPrintable(rig.result()->text()));
}

void QuizPageTest::bothStripsShareOneTimeAxis()
{
    PageRig rig(decksOf(std::make_unique<FixedDeck>(QStringLiteral("Fl.W.5s"), QStringList{"Fl.W.5s", "Fl(3)W.15s", "Q.W", "Oc.W.4s"})));
    rig.page->openDeck(QStringLiteral("fixed"));
    rig.watch();
    rig.page->choose(1);
    auto *right = rig.get<PhaseStrip>(QStringLiteral("QuizStrip"));
    auto *mine = rig.get<PhaseStrip>(QStringLiteral("QuizMineStrip"));
    QVERIFY(mine->isVisible());
    QCOMPARE(right->timeScale(), 15000);
    QCOMPARE(mine->timeScale(), 15000);
    // Five seconds of fifteen: the right light's period ends a third of the way along.
    right->resize(300, 20);
    const QImage drawn = right->grab().toImage();
    const QColor navy(0, 0, 128);
    QCOMPARE(drawn.pixelColor(int(drawn.width() * 0.3), 15), navy);
    QVERIFY(drawn.pixelColor(int(drawn.width() * 0.4), 15) != navy);
}

void QuizPageTest::theLearnersStripDiffersOnlyInTheMistake()
{
    PageRig rig(decksOf(std::make_unique<FixedDeck>(QStringLiteral("Fl(3)G.15s"), QStringList{"Fl(3)G.15s", "Fl(2)G.15s", "Q.G", "Oc.G.4s"})));
    rig.page->openDeck(QStringLiteral("fixed"));
    rig.watch();
    auto *typed = rig.get<QLineEdit>(QStringLiteral("QuizTyped"));
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("Fl(2)"));
    QTest::keyClick(typed, Qt::Key_Return);
    // Named without colour or period: drawn green and over the right light's fifteen seconds.
    const QList<chart::Phase> mine = rig.get<PhaseStrip>(QStringLiteral("QuizMineStrip"))->phases();
    QCOMPARE(chart::lengthMs(mine), 15000);
    QVERIFY(std::all_of(mine.begin(), mine.end(), [](const chart::Phase &p) { return !p.lit() || p.colour == chart::Colour::Green; }));
    QCOMPARE(std::count_if(mine.begin(), mine.end(), [](const chart::Phase &p) { return p.lit(); }), 2);
    QVERIFY(rig.get<QLabel>(QStringLiteral("QuizMineLabel"))->text().contains(QStringLiteral("Fl(2):")));
}

void QuizPageTest::aMissExplainsItsKindOnce_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("kind");
    QTest::newRow("rate") << "Q.W" << "VQ.W" << "The rate";
    QTest::newRow("count") << "Fl(2)W.10s" << "Fl(3)W.10s" << "The count";
    QTest::newRow("occulting") << "Oc.W.4s" << "Fl.W.4s" << "occulting";
    QTest::newRow("colour") << "Fl.R.5s" << "Fl.G.5s" << "The colour";
}

void QuizPageTest::aMissExplainsItsKindOnce()
{
    QFETCH(QString, light);
    QFETCH(QString, chosen);
    QFETCH(QString, kind);
    PageRig rig(decksOf(std::make_unique<FixedDeck>(light, QStringList{light, chosen, "Iso.W.6s", "LFl.W.10s"})));
    rig.page->openDeck(QStringLiteral("fixed"));
    rig.watch();
    QTest::keyClick(rig.focus(), Qt::Key_2);
    const QString html = rig.result()->text();
    QVERIFY2(html.contains(kind), qPrintable(html));
    QVERIFY(accessibleText(rig.result(), QAccessible::Name).contains(kind));
    // Every paragraph once.
    const QStringList paragraphs = html.split(QStringLiteral("<p"));
    for (const QString &p : paragraphs)
        QCOMPARE(paragraphs.count(p), 1);
    QSignalSpy help(rig.page, &QuizPage::helpTopicRequested);
    emit rig.result()->linkActivated(html.section(QStringLiteral("href=\""), 1).section(u'"', 0, 0));
    QCOMPARE(help.size(), 1);
    QVERIFY(!help.first().first().toString().isEmpty());
}

void QuizPageTest::escapeShowsTheLampStopped()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("rhythms"));
    QVERIFY(rig.player.playing());
    QWidget *typed = rig.get<QLineEdit>(QStringLiteral("QuizTyped"));
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_Escape);
    QVERIFY(!rig.player.playing());
    QVERIFY(rig.get<QLabel>(QStringLiteral("QuizLampState"))->text().contains(QStringLiteral("stopped")));
    QTest::keyClick(typed, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(rig.player.playing());
    QVERIFY(!rig.get<QLabel>(QStringLiteral("QuizLampState"))->text().contains(QStringLiteral("stopped")));
}

void QuizPageTest::leavingADeckSumsUpItsMisses()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("rhythms"));
    const Question missed = rig.session.question();
    rig.watch();
    QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + rig.wrongChoice()));
    rig.page->openDeck(QStringLiteral("marks"));
    auto *summary = rig.get<QLabel>(QStringLiteral("QuizSummary"));
    QVERIFY(summary->isVisible());
    QVERIFY2(summary->text().contains(missed.choices.at(missed.answer).text), qPrintable(summary->text()));
}

// A period cut short by Escape shows nothing whole: the light replayed must play one whole period.
void QuizPageTest::onlyAWholePeriodShowsTheLight()
{
    PageRig rig(decksOf(std::make_unique<FixedDeck>(QStringLiteral("Fl(3)W.15s"), QStringList{"Fl(3)W.15s", "Fl(2)W.15s", "Q.W", "Oc.W.4s"})));
    rig.page->openDeck(QStringLiteral("fixed"));
    QVERIFY(rig.get<QLabel>(QStringLiteral("QuizLampState"))->text().contains(QStringLiteral("one whole period")));
    rig.clock.advance(10000);
    QTest::keyClick(rig.focus(), Qt::Key_Escape);
    QTest::keyClick(rig.focus(), Qt::Key_R);
    rig.clock.advance(10000);
    QTest::keyClick(rig.focus(), Qt::Key_1);
    QVERIFY(!rig.session.answered());
    rig.clock.advance(5000);
    QVERIFY(rig.get<QLabel>(QStringLiteral("QuizLampState"))->text().isEmpty());
    QTest::keyClick(rig.focus(), Qt::Key_1);
    QVERIFY(rig.session.answered());
    QCOMPARE(rig.session.score().right, 1);
}

void QuizPageTest::aNewQuestionStopsTheLastAnswersLight()
{
    PageRig rig(decksOf(std::make_unique<DayMarksDeck>()));
    rig.page->openDeck(QStringLiteral("marks"));
    rig.page->ask(whichMarkCard(ialaMarks().at(0)));
    QTest::keyClick(rig.focus(), Qt::Key_1);
    QVERIFY(rig.session.answered());
    QVERIFY(rig.player.playing()); // the mark's light, once, beside its picture
    QTest::keyClick(rig.focus(), Qt::Key_Return);
    QCOMPARE(rig.session.question().mode, AnswerMode::Picture);
    QVERIFY(!rig.player.playing());
    for (int step = 0; step < 10; ++step) {
        rig.clock.advance(500);
        QVERIFY(!rig.lamp->light());
    }
}

void QuizPageTest::theMarkToNameIsNotNamedUntilAnswered()
{
    PageRig rig(decksOf(std::make_unique<DayMarksDeck>()));
    rig.page->openDeck(QStringLiteral("marks"));
    for (const Mark &mark : ialaMarks()) {
        rig.page->ask(whichMarkCard(mark));
        auto *picture = rig.get<MarkPictureView>(QStringLiteral("QuizPicture"));
        const MarkPicture *shown = findMarkPicture(picture->picture());
        QVERIFY(shown && picture->isVisible());
        QCOMPARE(accessibleText(picture, QAccessible::Name), QStringLiteral("The mark to name"));
        // Heard as the eye sees it: shape, colours and topmark, not the name asked.
        const QString heard = accessibleText(picture, QAccessible::Description);
        QCOMPARE(heard, markPictureDescription(*shown));
        QVERIFY2(!heard.contains(markText(mark.name), Qt::CaseInsensitive), qPrintable(heard));
        QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + rig.session.question().answer));
        QVERIFY(rig.session.answered());
        QCOMPARE(accessibleText(picture, QAccessible::Name), markPictureName(*shown));
    }
}

// "Which colour do you see from here?": the lamp plays the rhythm, not the colour, until answered.
void QuizPageTest::aColourAskedPlaysInWhite()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("night-passage"));
    const auto cards = rig.session.deck(rig.session.currentDeck()).cards();
    for (const QString &card : cards) {
        if (!card.startsWith(QStringLiteral("colour ")))
            continue;
        rig.page->ask(card);
        const Question &q = rig.session.question();
        if (q.colourAsked && q.choices.at(q.answer).light->colours != QList<chart::Colour>{chart::Colour::White})
            break;
    }
    const Question q = rig.session.question();
    QVERIFY(q.colourAsked);
    QVERIFY(rig.get<QLabel>(QStringLiteral("QuizLampState"))->text().contains(QStringLiteral("Colour hidden")));
    const QColor white = colourOnScreen(chart::Colour::White);
    int litSeen = 0;
    for (qint64 at = 0; at < chart::lengthMs(chart::phasesOfOnePeriod(q.light, q.sector)); at += 100, rig.clock.advance(100))
        if (const auto shown = rig.lamp->light()) {
            ++litSeen;
            QCOMPARE(*shown, white);
        }
    QVERIFY(litSeen > 0);
    QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + q.answer));
    QVERIFY(rig.session.answered());
    // Answered, it plays once in the colour seen.
    const QColor seen = colourOnScreen(q.choices.at(q.answer).light->colours.first());
    bool colourShown = false;
    for (int step = 0; step < 200 && !colourShown; ++step, rig.clock.advance(100))
        colourShown = rig.lamp->light() == seen;
    QVERIFY(colourShown);
}

void QuizPageTest::theWeakSpotsAreDrilled()
{
    PageRig rig;
    rig.page->openDeck(QStringLiteral("rhythms"));
    const Question missed = rig.session.question();
    const int wrong = rig.wrongChoice();
    rig.watch();
    QTest::keyClick(rig.focus(), Qt::Key(Qt::Key_1 + wrong));
    rig.page->openDeck(QStringLiteral("marks"));
    rig.get<QPushButton>(QStringLiteral("QuizWeakSpots"))->click();
    auto *list = rig.get<QTreeView>(QStringLiteral("QuizWeakSpotsList"));
    QVERIFY(list->isVisible());
    QVERIFY(!rig.prompt()->isVisible());
    QVERIFY(!rig.player.playing());
    const QAbstractItemModel &spots = *list->model();
    QCOMPARE(spots.rowCount(), 1);
    QVERIFY(spots.index(0, 0).data().toString().contains(mistakeKindName(mistakeKind(missed, missed.choices.at(wrong).light))));
    QCOMPARE(spots.index(0, 0, spots.index(0, 0)).data().toString(), missed.prompt);
    QCOMPARE(spots.index(0, 2, spots.index(0, 0)).data().toString(), missed.choices.at(missed.answer).text);
    QCOMPARE(rig.focus(), list);
    rig.get<QPushButton>(QStringLiteral("QuizDrill"))->click();
    QCOMPARE(rig.session.deck(rig.session.currentDeck()).id(), QStringLiteral("rhythms"));
    QCOMPARE(rig.session.question().card, missed.card);
    QVERIFY(rig.get<QPushButton>(QStringLiteral("QuizDeck-rhythms"))->isChecked());
    QVERIFY(rig.prompt()->isVisible());
    QCOMPARE(rig.focus(), rig.prompt());
    QVERIFY(rig.player.playing());
}

QTEST_MAIN(QuizPageTest)
#include "tst_quiz_page.moc"

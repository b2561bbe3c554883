// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_session.h"
#include "quiz/weak_spots.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vardelume;

namespace {

// The sessions run on one day, whenever the test runs.
const QuizSession::Today OneDay = [] { return QDate(2026, 12, 22); };

} // namespace

class QuizSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void answersScoreAndStreak();
    void typedAnswersAreJudgedByMeaning_data();
    void typedAnswersAreJudgedByMeaning();
    void aWholeLightWithoutItsPeriodIsNotScored();
    void missedLightsComeBackFirstAfterARestart();
    void resetForgetsTheDeck();
    void aDayLaterTheDueCardComesFirstAndIsCounted();
    void typedLightOfAMarkIsJudgedByTheBuoyageRules_data();
    void typedLightOfAMarkIsJudgedByTheBuoyageRules();
    void aSaveThatFailsIsToldAtOnceAndTriedAgain();
    void quitTriesOnceMoreAndSaysSoWhenItFails_data();
    void quitTriesOnceMoreAndSaysSoWhenItFails();
    void anAnswerWaitsUntilItsQuestionIsShown();
    void questionsAreToldOnceTheQuizIsOpen();
    void mistakeKindsAreToldApart_data();
    void mistakeKindsAreToldApart();
    void weakSpotsGroupTheMissesAndTheirDrillAsksThem();
    void aRealLightIsRecalledFromItsName();

private:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + ".json"); }
    static std::vector<std::unique_ptr<Deck>> decks()
    {
        std::vector<std::unique_ptr<Deck>> all;
        all.push_back(makeRhythmsDeck());
        all.push_back(makeMarksDeck());
        return all;
    }
};

void QuizSessionTest::answersScoreAndStreak()
{
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 3, OneDay);
    // Opening the deck of the question that waits asks nothing new: a returning card stays first.
    const QString first = quiz.question().card;
    quiz.chooseDeck(0);
    QCOMPARE(quiz.question().card, first);
    const int right = quiz.question().answer;
    QVERIFY(quiz.answerChoice(right).right);
    QVERIFY(quiz.answered());
    QVERIFY(!quiz.answerChoice(right).judged); // once per question
    quiz.next();
    QVERIFY(quiz.answerChoice(quiz.question().answer).right);
    quiz.next();
    const QuizSession::Outcome missed = quiz.answerChoice((quiz.question().answer + 1) % 4);
    QVERIFY(missed.judged && !missed.right);
    QVERIFY(missed.learnerLight); // the learner's light, to play beside the right one
    QCOMPARE(quiz.score().right, 2);
    QCOMPARE(quiz.score().wrong, 1);
    QCOMPARE(quiz.score().streak, 0);
    QCOMPARE(*quiz.deckShareRight(), 2.0 / 3.0);
}

void QuizSessionTest::typedAnswersAreJudgedByMeaning_data()
{
    QTest::addColumn<int>("deck");
    QTest::addColumn<QString>("typedWhenRight"); // %1: the right choice's text
    QTest::addColumn<bool>("judged");
    QTest::addColumn<bool>("right");
    QTest::newRow("rhythm as offered") << 0 << "%1" << true << true;
    QTest::newRow("rhythm in lower case with spaces") << 0 << " %1 " << true << true;
    QTest::newRow("unreadable rhythm is not scored") << 0 << "Xq(%1" << false << false;
    QTest::newRow("mark by its name") << 1 << "the %1" << true << true;
    QTest::newRow("an unknown mark is wrong") << 1 << "lighthouse" << true << false;
}

void QuizSessionTest::typedAnswersAreJudgedByMeaning()
{
    QFETCH(int, deck);
    QFETCH(QString, typedWhenRight);
    QFETCH(bool, judged);
    QFETCH(bool, right);
    ProgressStore store(path() + QTest::currentDataTag());
    QuizSession quiz(store, decks(), 11, OneDay);
    quiz.chooseDeck(deck);
    QString typed = typedWhenRight.contains(u"%1") ? typedWhenRight.arg(quiz.question().choices.at(quiz.question().answer).text)
                                                   : typedWhenRight;
    if (QByteArray(QTest::currentDataTag()).contains("lower case"))
        typed = typed.toLower();
    const QuizSession::Outcome outcome = quiz.answerTyped(typed);
    QCOMPARE(outcome.judged, judged);
    QCOMPARE(outcome.right, right);
    QCOMPARE(quiz.answered(), judged);
    if (!judged)
        QVERIFY(outcome.message.contains(u"cannot read"));
}

void QuizSessionTest::aWholeLightWithoutItsPeriodIsNotScored()
{
    ProgressStore store(path());
    std::vector<std::unique_ptr<Deck>> lights;
    lights.push_back(makeRealLightsDeck(shippedCoast()));
    QuizSession quiz(store, std::move(lights), 7, OneDay);
    while (!quiz.question().choices.at(quiz.question().answer).light->periodMs)
        quiz.next();
    const QString answer = quiz.question().choices.at(quiz.question().answer).text;
    QString withoutPeriod = answer;
    withoutPeriod.remove(QRegularExpression(QStringLiteral("\\.?[0-9.]+s.*$")));
    const QuizSession::Outcome outcome = quiz.answerTyped(withoutPeriod);
    QVERIFY2(!outcome.judged && outcome.message.contains(u"period"), qPrintable(withoutPeriod + u' ' + outcome.message));
    QVERIFY(!quiz.answered());
    QCOMPARE(quiz.score().wrong, 0);
    QVERIFY(quiz.answerTyped(answer).right);
}

void QuizSessionTest::missedLightsComeBackFirstAfterARestart()
{
    QStringList missed;
    {
        ProgressStore store(path());
        QuizSession quiz(store, decks(), 5, OneDay);
        quiz.chooseDeck(1);
        for (int i = 0; i < 6; ++i) {
            const bool miss = i >= 4; // the last two, so that neither comes round again before the end
            if (miss)
                missed.prepend(quiz.question().card);
            quiz.answerChoice(miss ? (quiz.question().answer + 1) % 4 : quiz.question().answer);
            quiz.next();
        }
    }
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 99, OneDay);
    quiz.chooseDeck(1);
    // Both come back within the first three questions, the most recent first; a new one may come between.
    QStringList asked;
    for (int i = 0; i < 3; ++i) {
        asked << quiz.question().card;
        quiz.answerChoice(quiz.question().answer);
        quiz.next();
    }
    QCOMPARE(asked.at(0), missed.at(0));
    QVERIFY2(asked.contains(missed.at(1)), qPrintable(asked.join(u' ')));
}

void QuizSessionTest::resetForgetsTheDeck()
{
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 5, OneDay);
    quiz.answerChoice(quiz.question().answer);
    QVERIFY(quiz.deckShareRight());
    quiz.resetCurrentDeck();
    QVERIFY(!quiz.deckShareRight());
    QCOMPARE(store.deck("rhythms").answers(), 0);
}

namespace {

// The Marks deck with one card of the day only, so that it is the question asked.
class OneCardDeck : public Deck
{
public:
    explicit OneCardDeck(QString card) : card_(std::move(card)) {}
    QString id() const override { return marks_->id(); }
    QString title() const override { return marks_->title(); }
    QStringList cards() const override { return {card_}; }
    Question question(const QString &card, QRandomGenerator &random) const override { return marks_->question(card, random); }

private:
    std::unique_ptr<Deck> marks_ = makeMarksDeck(MarkAsking::ByDayAndNight);
    QString card_;
};

} // namespace

void QuizSessionTest::typedLightOfAMarkIsJudgedByTheBuoyageRules_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("a port light offered nowhere") << "port-lateral-a@light" << "Fl(4)R.15s" << true;
    QTest::newRow("not the preferred channel's") << "port-lateral-a@light" << "Fl(2+1)R.10s" << false;
    QTest::newRow("not the other region's colour") << "port-lateral-a@light" << "Fl.G.5s" << false;
    QTest::newRow("region B port is green") << "port-lateral-b@light" << "Q.G" << true;
    QTest::newRow("safe water occulting") << "safe-water@light" << "Oc.W.8s" << true;
    QTest::newRow("special not in a cardinal rhythm") << "special@light" << "VQ(3)Y.5s" << false;
}

void QuizSessionTest::typedLightOfAMarkIsJudgedByTheBuoyageRules()
{
    QFETCH(QString, card);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    ProgressStore store(path() + QTest::currentDataTag());
    std::vector<std::unique_ptr<Deck>> decks;
    decks.push_back(std::make_unique<OneCardDeck>(card));
    QuizSession quiz(store, std::move(decks), 3, OneDay);
    QCOMPARE(quiz.question().card, card);
    const QuizSession::Outcome outcome = quiz.answerTyped(typed);
    QVERIFY(outcome.judged);
    QCOMPARE(outcome.right, right);
}

void QuizSessionTest::aSaveThatFailsIsToldAtOnceAndTriedAgain()
{
    const QString lock = path() + QStringLiteral(".lock");
    QVERIFY(QDir().mkdir(lock)); // a lock that can never be taken
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 3, OneDay);
    QVERIFY(quiz.saveProblem().isEmpty());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("progress cannot be saved to .*lock is not a file")));
    quiz.answerChoice(quiz.question().answer);
    QVERIFY2(quiz.saveProblem().contains(u"not a file"), qPrintable(quiz.saveProblem()));
    // Told once on stderr, not at every answer; the panel keeps showing it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be saved")));
    quiz.next();
    quiz.answerChoice(quiz.question().answer);
    QVERIFY(!quiz.saveProblem().isEmpty());

    QVERIFY(QDir().rmdir(lock));
    quiz.next();
    quiz.answerChoice(quiz.question().answer);
    QVERIFY(quiz.saveProblem().isEmpty());
    ProgressStore again(path());
    again.load();
    QCOMPARE(again.deck("rhythms").answers(), 3);
}

void QuizSessionTest::quitTriesOnceMoreAndSaysSoWhenItFails_data()
{
    QTest::addColumn<bool>("clearedBeforeQuit");
    QTest::addColumn<int>("saved");
    QTest::newRow("still in the way") << false << 0;
    QTest::newRow("cleared before quit") << true << 1;
}

void QuizSessionTest::quitTriesOnceMoreAndSaysSoWhenItFails()
{
    QFETCH(bool, clearedBeforeQuit);
    QFETCH(int, saved);
    const QString file = path() + QTest::currentDataTag();
    const QString lock = file + QStringLiteral(".lock");
    QVERIFY(QDir().mkdir(lock));
    {
        ProgressStore store(file);
        QuizSession quiz(store, decks(), 3, OneDay);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be saved")));
        quiz.answerChoice(quiz.question().answer);
        if (clearedBeforeQuit)
            QVERIFY(QDir().rmdir(lock));
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("answers are lost.*not a file")));
    }
    QDir().rmdir(lock);
    ProgressStore again(file);
    again.load();
    QCOMPARE(again.deck("rhythms").answers(), saved);
}

void QuizSessionTest::aDayLaterTheDueCardComesFirstAndIsCounted()
{
    ProgressStore store(path());
    QDate today(2026, 12, 22);
    QuizSession quiz(store, decks(), 8, [&today] { return today; });
    const int marks = quiz.deckCount() - 1;
    const int cards = int(quiz.deck(marks).cards().size());
    quiz.chooseDeck(marks);
    QCOMPARE(quiz.deckCounts(marks), (LeitnerDeck::Counts{0, cards, 0, 0}));
    quiz.answerChoice(quiz.question().answer);
    quiz.next();
    QVERIFY(quiz.answerChoice(quiz.question().answer).right);
    QCOMPARE(quiz.deckCounts(marks), (LeitnerDeck::Counts{0, cards - 2, 2, 0}));

    // A card in box 2 comes due the next day: it is counted, and asked before any new card.
    today = today.addDays(1);
    QCOMPARE(quiz.deckCounts(marks).dueToday, 2);
    quiz.next();
    QVERIFY(store.deck(quiz.deck(marks).id()).card(quiz.question().card).answered());
    quiz.answerChoice((quiz.question().answer + 1) % 4);
    QCOMPARE(quiz.deckCounts(marks), (LeitnerDeck::Counts{2, cards - 2, 2, 0})); // the miss is due today too
    QCOMPARE(store.deck(quiz.deck(marks).id()).card(quiz.question().card).seen, today);
    QCOMPARE(quiz.deckCounts(0), (LeitnerDeck::Counts{0, int(quiz.deck(0).cards().size()), 0, 0}));
}


void QuizSessionTest::anAnswerWaitsUntilItsQuestionIsShown()
{
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 3, OneDay);
    quiz.setAnswersAfterShowing(true);
    const QuizSession::Outcome early = quiz.answerChoice(quiz.question().answer);
    QVERIFY(!early.judged && !early.message.isEmpty());
    QVERIFY(!quiz.answered());
    QCOMPARE(store.deck(quiz.deck(0).id()).answers(), 0);
    quiz.questionShown();
    QVERIFY(quiz.answerChoice(quiz.question().answer).right);
    // The next question is shown anew.
    quiz.next();
    QVERIFY(quiz.waitsToBeShown());
    QVERIFY(!quiz.answerTyped(quiz.question().choices.at(quiz.question().answer).text).judged);
}

void QuizSessionTest::questionsAreToldOnceTheQuizIsOpen()
{
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 3, OneDay);
    QStringList told;
    quiz.setListener({[&told](const Question &q) { told << QStringLiteral("asked ") + q.card; },
                      [&told](const Question &q) { told << QStringLiteral("answered ") + q.card; }});
    quiz.next();
    QVERIFY(told.isEmpty()); // the learner sees no quiz yet
    const QString first = quiz.question().card;
    quiz.open();
    quiz.answerChoice(quiz.question().answer);
    quiz.chooseDeck(1);
    QCOMPARE(told, QStringList({QStringLiteral("asked ") + first, QStringLiteral("answered ") + first, QStringLiteral("asked ") + quiz.question().card}));
}

void QuizSessionTest::mistakeKindsAreToldApart_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("kind");
    QTest::newRow("rate") << "Q.W" << "VQ.W" << int(MistakeKind::Rate);
    QTest::newRow("flashing for occulting") << "Oc.W.4s" << "Fl.W.4s" << int(MistakeKind::Rate);
    QTest::newRow("the long flash") << "Q(6)+LFl.W.15s" << "Q(6)W.15s" << int(MistakeKind::Rate);
    QTest::newRow("count") << "Fl(2)W.10s" << "Fl(3)W.10s" << int(MistakeKind::Count);
    QTest::newRow("colour") << "Fl.R.5s" << "Fl.G.5s" << int(MistakeKind::Colour);
    QTest::newRow("colour of the sector seen") << "Fl.WR.5s" << "Fl.W.5s" << int(MistakeKind::Colour);
    QTest::newRow("period") << "Fl.W.5s" << "Fl.W.10s" << int(MistakeKind::Period);
}

void QuizSessionTest::mistakeKindsAreToldApart()
{
    QFETCH(QString, light);
    QFETCH(QString, given);
    QFETCH(int, kind);
    Question q;
    q.light = *chart::readChartEntry(light).entry;
    q.sector = q.light.sectorLight() ? 1 : 0; // a sector light seen in its second colour
    QCOMPARE(int(mistakeKind(q, *chart::readChartEntry(given).entry)), kind);
    q.names = AnswerNames::Mark;
    QCOMPARE(mistakeKind(q, *chart::readChartEntry(given).entry), MistakeKind::Mark);
}

void QuizSessionTest::weakSpotsGroupTheMissesAndTheirDrillAsksThem()
{
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 3, OneDay);
    // A miss of the count in the rhythms, twice; a mark missed once.
    QString rhythmCard;
    for (const QString &card : quiz.deck(0).cards()) {
        quiz.ask(card);
        if (!quiz.question().light.groups.isEmpty())
            break;
    }
    rhythmCard = quiz.question().card;
    const auto missCount = [&quiz] {
        const Question &q = quiz.question();
        for (int c = 0; c < q.choices.size(); ++c)
            if (c != q.answer && mistakeKind(q, q.choices.at(c).light) == MistakeKind::Count)
                return quiz.answerChoice(c).judged;
        return false;
    };
    const bool countedFirst = missCount();
    quiz.ask(rhythmCard);
    const bool counted = missCount() && countedFirst;
    quiz.chooseDeck(1);
    quiz.ask(quiz.deck(1).cards().first());
    const QString markCard = quiz.question().card;
    quiz.answerChoice((quiz.question().answer + 1) % int(quiz.question().choices.size()));

    const QList<WeakSpotGroup> groups = weakSpots(quiz);
    QVERIFY(counted);
    QVERIFY(groups.size() >= 2);
    QCOMPARE(groups.first().kind, MistakeKind::Count);
    QCOMPARE(groups.first().spots.first().card, rhythmCard);
    QCOMPARE(groups.first().spots.first().misses, 2);
    const auto mark = std::find_if(groups.begin(), groups.end(), [](const WeakSpotGroup &g) { return g.kind == MistakeKind::Mark; });
    QVERIFY(mark != groups.end() && mark->spots.first().card == markCard && mark->spots.first().deck == 1);

    // The drill asks them in turn, each in its deck.
    quiz.drill({{0, rhythmCard}, {1, markCard}});
    QCOMPARE(quiz.currentDeck(), 0);
    QCOMPARE(quiz.question().card, rhythmCard);
    QVERIFY(quiz.answerChoice(quiz.question().answer).right);
    quiz.next();
    QCOMPARE(quiz.currentDeck(), 1);
    QCOMPARE(quiz.question().card, markCard);
    QCOMPARE(quiz.drillLeft(), 0);
    // Right since, the rhythm is no longer a weak spot.
    for (const WeakSpotGroup &group : weakSpots(quiz))
        for (const WeakSpot &spot : group.spots)
            QVERIFY(spot.card != rhythmCard);
}

void QuizSessionTest::aRealLightIsRecalledFromItsName()
{
    ProgressStore store(path());
    std::vector<std::unique_ptr<Deck>> lights;
    lights.push_back(makeRealLightsDeck(shippedCoast()));
    QuizSession quiz(store, std::move(lights), 3, OneDay);
    const QStringList cards = quiz.deck(0).cards();
    const auto recall = std::find_if(cards.begin(), cards.end(), [](const QString &c) { return c.startsWith(QStringLiteral("recall ")); });
    QVERIFY(recall != cards.end());
    QVERIFY(cards.contains(recall->mid(7))); // beside the card that plays the same light
    quiz.ask(*recall);
    const Question q = quiz.question();
    QCOMPARE(q.mode, AnswerMode::Typed);
    QCOMPARE(q.card, *recall);
    QVERIFY2(q.prompt.startsWith(QStringLiteral("From memory")), qPrintable(q.prompt));
    QCOMPARE(q.choices.size(), 4);
    QVERIFY(quiz.answerTyped(q.choices.at(q.answer).text).right);
}

QTEST_GUILESS_MAIN(QuizSessionTest)
#include "tst_quiz_session.moc"

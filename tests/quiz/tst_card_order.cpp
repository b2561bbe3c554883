// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/card_order.h"
#include "chart/entry_reader.h"
#include "quiz/quiz_session.h"
#include "tests/support/day_answers.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vardelume;

namespace {

// A deck of `count` cards of which the first `plain` show a plain fixed light.
class FakeDeck : public Deck
{
public:
    FakeDeck(int count, int plain) : plain_(plain)
    {
        for (int i = 0; i < count; ++i)
            cards_ << QStringLiteral("c%1").arg(i);
    }
    QString id() const override { return QStringLiteral("fake"); }
    QString title() const override { return id(); }
    QStringList cards() const override { return cards_; }
    Question question(const QString &card, QRandomGenerator &) const override
    {
        ++made;
        Question q;
        q.deck = id();
        q.card = card;
        q.light = *chart::readChartEntry(cards_.indexOf(card) < plain_ ? QStringLiteral("2 F.R (vert)")
                                                                        : QStringLiteral("Fl.G.5s"))
                       .entry;
        return q;
    }

    mutable int made = 0; // questions made, by the quiz or by the order learning which cards are plain

private:
    QStringList cards_;
    int plain_;
};

struct Asked
{
    QString card;
    bool isReturn = false;
    bool plain = false;
};

const QDate Today(2026, 3, 14);
// The sessions run on one day, whenever the test runs.
const QuizSession::Today OneDay = [] { return Today; };

// Asks `questions` cards of `deck` as a run of the quiz does in one day, the learner right with the given
// share.
QList<Asked> askMany(const Deck &deck, int questions, double rightShare, quint32 seed)
{
    LeitnerDeck boxes;
    LeitnerDeck::Run run;
    CardOrder order;
    QRandomGenerator random(seed);
    QRandomGenerator learner(seed + 1);
    QList<Asked> asked;
    for (int i = 0; i < questions; ++i) {
        const auto [card, isReturn] = order.next(deck, boxes, run, Today, random);
        const Question q = deck.question(card, random);
        order.asked(q.card, q.light);
        run.asked.append(card);
        if (run.asked.size() > LeitnerDeck::ReturnGap + 1)
            run.asked.removeFirst();
        run.lastWasReturn = isReturn;
        boxes.answer(card, learner.generateDouble() < rightShare, Today);
        asked.append({card, isReturn, plainLight(q.light)});
    }
    return asked;
}

} // namespace

class CardOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCardComesOnceBeforeAnyComesAgain_data();
    void everyCardComesOnceBeforeAnyComesAgain();
    void marksOfBothRegionsComeWithinThirtyQuestions_data();
    void marksOfBothRegionsComeWithinThirtyQuestions();
    void aDeckOfPlainLightsAloneStillAsks();
    void holdingPlainCardsBackMakesNoQuestionOfEveryCard();
    void dueCardsComeFirstThenMissedThenNew_data();
    void dueCardsComeFirstThenMissedThenNew();
    void aWaitingMissedCardIsKeptAcrossDecks();
    void missedCardsAreSummedUpPerDeck();

private:
    QTemporaryDir dir_;
};

void CardOrderTest::everyCardComesOnceBeforeAnyComesAgain_data()
{
    QTest::addColumn<QString>("deckName");
    QTest::addColumn<int>("questions");
    QTest::addColumn<double>("rightShare");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("rhythms, a good learner") << "rhythms" << 200 << 0.9 << 1u;
    QTest::newRow("rhythms, a beginner") << "rhythms" << 200 << 0.3 << 2u;
    QTest::newRow("marks") << "marks" << 200 << 0.6 << 3u;
    QTest::newRow("half plain") << "half plain" << 400 << 0.7 << 4u;
    QTest::newRow("mostly plain") << "mostly plain" << 400 << 0.7 << 5u;
    QTest::newRow("real lights") << "real lights" << 400 << 0.7 << 6u;
}

// Any card asked again that is not a missed card coming back comes only once the round has asked every
// card it may: all of them, or all but the plain ones while those are held back. At most one question in
// ten is a plain fixed light.
void CardOrderTest::everyCardComesOnceBeforeAnyComesAgain()
{
    QFETCH(QString, deckName);
    QFETCH(int, questions);
    QFETCH(double, rightShare);
    QFETCH(quint32, seed);
    std::unique_ptr<Deck> deck = deckName == u"rhythms"       ? makeRhythmsDeck()
                                 : deckName == u"marks"       ? makeMarksDeck()
                                 : deckName == u"real lights" ? makeRealLightsDeck(shippedCoast())
                                 : deckName == u"half plain"  ? std::make_unique<FakeDeck>(40, 20)
                                                              : std::make_unique<FakeDeck>(40, 36);
    const QList<Asked> asked = askMany(*deck, questions, rightShare, seed);
    const QStringList cards = deck->cards();
    QSet<QString> plainCards;
    QRandomGenerator scratch(1);
    for (const QString &card : cards)
        if (plainLight(deck->question(card, scratch).light))
            plainCards.insert(card);
    const qsizetype notPlain = cards.size() - plainCards.size();
    QSet<QString> round;
    int roundsDone = 0;
    for (qsizetype i = 0; i < asked.size(); ++i) {
        const Asked &a = asked.at(i);
        if (!a.isReturn && round.contains(a.card)) {
            const qsizetype plainInRound = std::count_if(round.begin(), round.end(), [&](const QString &c) { return plainCards.contains(c); });
            QVERIFY2(round.size() - plainInRound >= notPlain, qPrintable(QStringLiteral("%1 again at %2").arg(a.card).arg(i)));
        }
        round.insert(a.card);
        if (round.size() == cards.size()) {
            round.clear();
            ++roundsDone;
        }
        int plainInTen = 0;
        for (qsizetype k = std::max<qsizetype>(0, i - 9); k <= i; ++k)
            plainInTen += asked.at(k).plain;
        QVERIFY2(plainInTen <= 1, qPrintable(QStringLiteral("%1 plain lights in the ten up to %2").arg(plainInTen).arg(i)));
    }
    QVERIFY(roundsDone > 0 || cards.size() > questions / 2);
}

void CardOrderTest::marksOfBothRegionsComeWithinThirtyQuestions_data()
{
    QTest::addColumn<double>("rightShare");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 5; ++seed) {
        QTest::addRow("every answer wrong, seed %u", seed) << 0.0 << seed;
        QTest::addRow("half right, seed %u", seed) << 0.5 << seed;
        QTest::addRow("every answer right, seed %u", seed) << 1.0 << seed;
    }
}

void CardOrderTest::marksOfBothRegionsComeWithinThirtyQuestions()
{
    QFETCH(double, rightShare);
    QFETCH(quint32, seed);
    const auto deck = makeMarksDeck();
    QSet<QString> seen;
    for (const Asked &a : askMany(*deck, 30, rightShare, seed))
        seen.insert(a.card);
    QCOMPARE(seen.size(), deck->cards().size());
}

void CardOrderTest::aDeckOfPlainLightsAloneStillAsks()
{
    const FakeDeck deck(5, 5);
    const QList<Asked> asked = askMany(deck, 20, 1.0, 7);
    QSet<QString> seen;
    for (qsizetype i = 0; i < asked.size(); ++i) {
        QVERIFY(!asked.at(i).card.isEmpty());
        if (i > 0)
            QVERIFY(asked.at(i).card != asked.at(i - 1).card);
        seen.insert(asked.at(i).card);
    }
    QCOMPARE(seen.size(), 5);
}

// A question of the night passage takes its time to make: the order learns which cards are plain from
// the few that could come next, not from a question of every card of the deck.
void CardOrderTest::holdingPlainCardsBackMakesNoQuestionOfEveryCard()
{
    const FakeDeck deck(500, 1);
    LeitnerDeck boxes;
    LeitnerDeck::Run run;
    CardOrder order;
    QRandomGenerator random(3);
    order.asked(QStringLiteral("c0"), deck.question(QStringLiteral("c0"), random).light);
    run.asked << QStringLiteral("c0");
    boxes.answer(QStringLiteral("c0"), false, Today);
    deck.made = 0;
    const auto [card, isReturn] = order.next(deck, boxes, run, Today, random);
    QVERIFY(card != QStringLiteral("c0"));
    QVERIFY2(deck.made < 10, qPrintable(QString::number(deck.made)));
}

void CardOrderTest::dueCardsComeFirstThenMissedThenNew_data()
{
    QTest::addColumn<QStringList>("answers"); // "card R|W days from today"
    QTest::addColumn<QString>("first");       // empty: a card never answered
    QTest::addColumn<bool>("isReturn");
    QTest::newRow("nothing answered: a new card") << QStringList() << "" << false;
    QTest::newRow("due from yesterday before new cards") << QStringList{"c3 R -1"} << "c3" << false;
    QTest::newRow("the longest due first")
        << QStringList{"c1 R -2", "c4 R -6", "c4 R -5", "c2 R -1"} << "c4" << false;
    QTest::newRow("of two due the same day, the lower box")
        << QStringList{"c4 R -4", "c4 R -3", "c1 W -2", "c5 R -2"} << "c1" << false;
    QTest::newRow("answered on no known day: due at once") << QStringList{"c2 R -1", "c5 R"} << "c5" << false;
    QTest::newRow("due before a card missed earlier today") << QStringList{"c2 W 0", "c4 R -1"} << "c4" << false;
    QTest::newRow("a card missed earlier today before new cards") << QStringList{"c2 W 0", "c4 R 0"} << "c2" << true;
    QTest::newRow("not due yet: new cards first") << QStringList{"c1 R 0", "c2 R -1", "c2 R 0", "c3 R -3", "c3 R -2"} << "" << false;
}

void CardOrderTest::dueCardsComeFirstThenMissedThenNew()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, first);
    QFETCH(bool, isReturn);
    const FakeDeck deck(6, 0);
    LeitnerDeck boxes;
    testing::answerOnDays(boxes, answers, Today);
    CardOrder order;
    QRandomGenerator random(5);
    const auto [card, returned] = order.next(deck, boxes, {}, Today, random);
    if (first.isEmpty())
        QVERIFY2(!boxes.card(card).answered(), qPrintable(card));
    else
        QCOMPARE(card, first);
    QCOMPARE(returned, isReturn);
}

void CardOrderTest::aWaitingMissedCardIsKeptAcrossDecks()
{
    ProgressStore store(dir_.filePath(QStringLiteral("waiting.json")));
    std::vector<std::unique_ptr<Deck>> decks;
    decks.push_back(makeRhythmsDeck());
    decks.push_back(makeMarksDeck());
    QuizSession quiz(store, std::move(decks), 9, OneDay);
    quiz.chooseDeck(1);
    const QString missed = quiz.question().card;
    quiz.answerChoice((quiz.question().answer + 1) % 4);
    for (int i = 0; i < LeitnerDeck::ReturnGap; ++i) {
        quiz.next();
        quiz.answerChoice(quiz.question().answer);
    }
    quiz.next();
    QCOMPARE(quiz.question().card, missed); // it comes back, and waits for its answer
    const QString prompt = quiz.question().prompt;
    const QString answer = quiz.question().choices.at(quiz.question().answer).text;
    quiz.chooseDeck(0);
    quiz.answerChoice(quiz.question().answer);
    quiz.chooseDeck(1);
    QCOMPARE(quiz.question().card, missed);
    QCOMPARE(quiz.question().prompt, prompt);
    QCOMPARE(quiz.question().choices.at(quiz.question().answer).text, answer);
    QVERIFY(!quiz.answered());
    // A deck left answered asks anew.
    quiz.answerChoice(quiz.question().answer);
    quiz.chooseDeck(0);
    quiz.chooseDeck(1);
    QVERIFY(!quiz.answered());
    QVERIFY(quiz.question().card != missed);
}

void CardOrderTest::missedCardsAreSummedUpPerDeck()
{
    ProgressStore store(dir_.filePath(QStringLiteral("summary.json")));
    std::vector<std::unique_ptr<Deck>> decks;
    decks.push_back(makeRhythmsDeck());
    decks.push_back(makeMarksDeck());
    QuizSession quiz(store, std::move(decks), 4, OneDay);
    const auto miss = [&quiz] {
        const Question q = quiz.question();
        const int wrong = (q.answer + 1) % 4;
        quiz.answerChoice(wrong);
        return std::pair(q, q.choices.at(wrong).text);
    };
    const auto [first, firstGiven] = miss();
    quiz.next();
    quiz.answerChoice(quiz.question().answer);
    quiz.chooseDeck(1);
    miss();
    quiz.next();
    quiz.answerChoice(quiz.question().answer);

    QCOMPARE(quiz.score().right, 2);
    QCOMPARE(quiz.score().wrong, 2);
    QCOMPARE(quiz.deckScore(0).right, 1);
    QCOMPARE(quiz.deckScore(0).wrong, 1);
    QCOMPARE(quiz.deckScore(0).streak, 1);
    const QList<QuizSession::MissedCard> rhythms = quiz.missedCards(0);
    QCOMPARE(rhythms.size(), 1);
    QCOMPARE(rhythms.first().card, first.card);
    QCOMPARE(rhythms.first().prompt, first.prompt);
    QCOMPARE(rhythms.first().rightAnswer, first.choices.at(first.answer).text);
    QCOMPARE(rhythms.first().learnerAnswer, firstGiven);
    QCOMPARE(rhythms.first().misses, 1);
    QVERIFY(!rhythms.first().rightSince);
    QCOMPARE(quiz.missedCards(1).size(), 1);

    // Missed again and then answered right: one line for the card, with both misses.
    quiz.chooseDeck(0);
    for (int i = 0; i < 12 && quiz.question().card != first.card; ++i) {
        quiz.answerChoice(quiz.question().answer);
        quiz.next();
    }
    QCOMPARE(quiz.question().card, first.card);
    miss();
    for (int i = 0; i < 12 && !quiz.missedCards(0).first().rightSince; ++i) {
        quiz.next();
        quiz.answerChoice(quiz.question().card == first.card ? quiz.question().answer : quiz.question().answer);
    }
    QCOMPARE(quiz.missedCards(0).size(), 1);
    QCOMPARE(quiz.missedCards(0).first().misses, 2);
    QVERIFY(quiz.missedCards(0).first().rightSince);
}

QTEST_GUILESS_MAIN(CardOrderTest)
#include "tst_card_order.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/leitner.h"
#include "quiz/progress_store.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vardelume;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesBeside(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files, QDir::Name);
}

} // namespace

class QuizProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void rightMovesUpWrongSendsBack_data();
    void rightMovesUpWrongSendsBack();
    void historyKeepsTheLastFiftyAnswers();
    void missedCardsComeBackFirst();
    void aCardMissedInThisRunWaitsItsTurn();
    void aLearnerWhoMissesEverythingStillMeetsNewCards();
    void lowerBoxesComeMoreOften();
    void neverTheSameCardTwiceInARow();

    void progressSurvivesARestart();
    void unreadableFileIsKeptAsideAndToldOnce_data();
    void unreadableFileIsKeptAsideAndToldOnce();
    void twoTrainersKeepEachOthersAnswers();
    void resetOfADeckReachesTheFile();

private:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + ".json"); }
};

void QuizProgressTest::rightMovesUpWrongSendsBack_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box");
    QTest::newRow("new card") << "" << 1;
    QTest::newRow("one right") << "R" << 2;
    QTest::newRow("four right reach the top") << "RRRR" << 5;
    QTest::newRow("the top box holds") << "RRRRRR" << 5;
    QTest::newRow("wrong from the top") << "RRRRW" << 1;
    QTest::newRow("wrong then right") << "RRWR" << 2;
}

void QuizProgressTest::rightMovesUpWrongSendsBack()
{
    QFETCH(QString, answers);
    QFETCH(int, box);
    LeitnerDeck deck;
    for (QChar answer : answers)
        deck.answer("Fl(2)", answer == u'R');
    QCOMPARE(deck.card("Fl(2)").box, box);
}

void QuizProgressTest::historyKeepsTheLastFiftyAnswers()
{
    LeitnerDeck deck;
    QVERIFY(!deck.shareRight());
    for (int i = 0; i < 60; ++i)
        deck.answer("Q", i >= 35); // 35 wrong, then 25 right
    QCOMPARE(deck.history().size(), LeitnerDeck::HistoryLength);
    QCOMPARE(*deck.shareRight(), 25.0 / 50.0);
    QCOMPARE(deck.answers(), 60);
}

void QuizProgressTest::missedCardsComeBackFirst()
{
    LeitnerDeck deck;
    deck.answer("Fl", false);
    deck.answer("Oc", true);
    deck.answer("Iso", false);
    QRandomGenerator random(7);
    const QStringList cards{"Fl", "Oc", "Iso", "Q"};
    // Missed before this run: at once, the most recent first, with a new card between two returns.
    QCOMPARE(deck.next(cards, {}, random), std::pair(QStringLiteral("Iso"), true));
    const auto between = deck.next(cards, {{"Iso"}, true}, random);
    QVERIFY(!between.second && between.first != "Iso");
    QCOMPARE(deck.next(cards, {{"Iso", "Q"}, false}, random), std::pair(QStringLiteral("Fl"), true));
}

void QuizProgressTest::aCardMissedInThisRunWaitsItsTurn()
{
    LeitnerDeck deck;
    deck.answer("Q", false);
    QRandomGenerator random(3);
    const QStringList cards{"Q", "VQ", "UQ", "IQ"};
    QVERIFY(deck.next(cards, {{"Q"}, false}, random).first != "Q");
    QVERIFY(!deck.next(cards, {{"Q", "VQ"}, false}, random).second);
    QCOMPARE(deck.next(cards, {{"Q", "VQ", "UQ"}, false}, random), std::pair(QStringLiteral("Q"), true));
}

void QuizProgressTest::aLearnerWhoMissesEverythingStillMeetsNewCards()
{
    LeitnerDeck deck;
    QStringList cards;
    for (int i = 0; i < 12; ++i)
        cards << QStringLiteral("card%1").arg(i);
    QRandomGenerator random(11);
    LeitnerDeck::Run run;
    QSet<QString> met;
    for (int question = 0; question < 30; ++question) {
        const auto [card, isReturn] = deck.next(cards, run, random);
        met.insert(card);
        deck.answer(card, false);
        run.asked.append(card);
        run.lastWasReturn = isReturn;
    }
    // Returns alone would keep them on three cards.
    QVERIFY2(met.size() >= 8, qPrintable(QString::number(met.size())));
}

void QuizProgressTest::lowerBoxesComeMoreOften()
{
    LeitnerDeck deck;
    for (int i = 0; i < 4; ++i)
        deck.answer("top", true);
    deck.answer("second", true);
    QRandomGenerator random(42);
    QHash<QString, int> drawn;
    for (int i = 0; i < 3000; ++i)
        ++drawn[deck.next({"top", "second", "new"}, {}, random).first];
    QVERIFY2(drawn["new"] > drawn["second"] && drawn["second"] > drawn["top"] && drawn["top"] > 0,
             qPrintable(QString("new %1, second %2, top %3").arg(drawn["new"]).arg(drawn["second"]).arg(drawn["top"])));
}

void QuizProgressTest::neverTheSameCardTwiceInARow()
{
    LeitnerDeck deck;
    deck.answer("Fl", false);
    QRandomGenerator random(1);
    QCOMPARE(deck.next({"Fl", "Oc"}, {{"Fl"}, false}, random).first, "Oc");
    QCOMPARE(deck.next({"Fl"}, {{"Fl"}, false}, random).first, "Fl");
    QCOMPARE(deck.next({}, {}, random).first, QString());
}

void QuizProgressTest::progressSurvivesARestart()
{
    {
        ProgressStore store(path());
        store.load();
        store.answer("marks", "north cardinal", true);
        store.answer("marks", "north cardinal", true);
        store.answer("marks", "isolated danger", false);
        QVERIFY(store.save());
        QVERIFY(!store.hasUnsavedAnswers());
    }
    ProgressStore again(path());
    again.load();
    QVERIFY(!again.takeNotice());
    const LeitnerDeck &marks = again.deck("marks");
    QCOMPARE(marks.card("north cardinal").box, 3);
    QCOMPARE(marks.card("isolated danger").box, 1);
    QVERIFY(marks.card("isolated danger").lastWrong);
    QCOMPARE(marks.history(), QList<bool>({true, true, false}));
    QCOMPARE(again.deck("rhythms").answers(), 0);
}

void QuizProgressTest::unreadableFileIsKeptAsideAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("asideWord");
    QTest::newRow("not json") << QByteArray("{\"format\": \"vardelume-quiz") << int(ProgressStore::Notice::Damaged) << "damaged";
    QTest::newRow("another file") << QByteArray("{\"format\": \"notes\", \"version\": 1}")
                                  << int(ProgressStore::Notice::Damaged) << "damaged";
    QTest::newRow("box out of range")
        << QByteArray(R"({"format": "vardelume-quiz-progress", "version": 1, "decks": {"marks":
               {"answers": 1, "history": "1", "cards": {"x": {"box": 9, "last": 1, "wrong": false}}}}})")
        << int(ProgressStore::Notice::Damaged) << "damaged";
    QTest::newRow("newer version") << QByteArray(R"({"format": "vardelume-quiz-progress", "version": 2, "decks": {}})")
                                   << int(ProgressStore::Notice::Newer) << "newer";
}

void QuizProgressTest::unreadableFileIsKeptAsideAndToldOnce()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, kind);
    QFETCH(QString, asideWord);
    const QString file = path() + QTest::currentDataTag();
    writeFile(file, contents);

    ProgressStore store(file);
    store.load();
    const auto notice = store.takeNotice();
    QVERIFY(notice);
    QCOMPARE(int(notice->kind), kind);
    QVERIFY(notice->keptAs.contains(u'.' + asideWord + u'-'));
    QCOMPARE(readFile(notice->keptAs), contents);
    QVERIFY(!store.takeNotice());

    QCOMPARE(store.deck("marks").answers(), 0);
    store.answer("marks", "safe water", true);
    QVERIFY(store.save());
    QCOMPARE(readFile(notice->keptAs), contents);
    ProgressStore again(file);
    again.load();
    QCOMPARE(again.deck("marks").card("safe water").box, 2);
}

void QuizProgressTest::twoTrainersKeepEachOthersAnswers()
{
    ProgressStore first(path());
    ProgressStore second(path());
    first.load();
    second.load();
    first.answer("rhythms", "Fl(3)", true);
    second.answer("rhythms", "Oc(2)", false);
    second.answer("rhythms", "Fl(3)", true);
    QVERIFY(first.save());
    QVERIFY(second.save());
    QCOMPARE(second.deck("rhythms").card("Fl(3)").box, 3);

    ProgressStore third(path());
    third.load();
    const LeitnerDeck &rhythms = third.deck("rhythms");
    QCOMPARE(rhythms.answers(), 3);
    QCOMPARE(rhythms.card("Fl(3)").box, 3);
    QVERIFY(rhythms.card("Oc(2)").lastWrong);
    QCOMPARE(filesBeside(path()).filter(QFileInfo(path()).fileName() + ".").size(), 0);
}

void QuizProgressTest::resetOfADeckReachesTheFile()
{
    ProgressStore store(path());
    store.load();
    store.answer("marks", "west cardinal", true);
    store.answer("lights", "Fl.R.5s", true);
    QVERIFY(store.save());
    store.resetDeck("marks");
    QCOMPARE(store.deck("marks").answers(), 0);
    QVERIFY(store.save());

    ProgressStore again(path());
    again.load();
    QCOMPARE(again.deck("marks").cards().size(), 0);
    QCOMPARE(again.deck("lights").card("Fl.R.5s").box, 2);
}

QTEST_GUILESS_MAIN(QuizProgressTest)
#include "tst_quiz_progress.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_session.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vardelume;

class QuizSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void answersScoreAndStreak();
    void typedAnswersAreJudgedByMeaning_data();
    void typedAnswersAreJudgedByMeaning();
    void missedLightsComeBackFirstAfterARestart();
    void resetForgetsTheDeck();
    void aSaveThatFailsIsToldAtOnceAndTriedAgain();
    void quitTriesOnceMoreAndSaysSoWhenItFails_data();
    void quitTriesOnceMoreAndSaysSoWhenItFails();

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
    QuizSession quiz(store, decks(), 3);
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
    QuizSession quiz(store, decks(), 11);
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

void QuizSessionTest::missedLightsComeBackFirstAfterARestart()
{
    QStringList missed;
    {
        ProgressStore store(path());
        QuizSession quiz(store, decks(), 5);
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
    QuizSession quiz(store, decks(), 99);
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
    QuizSession quiz(store, decks(), 5);
    quiz.answerChoice(quiz.question().answer);
    QVERIFY(quiz.deckShareRight());
    quiz.resetCurrentDeck();
    QVERIFY(!quiz.deckShareRight());
    QCOMPARE(store.deck("rhythms").answers(), 0);
}

void QuizSessionTest::aSaveThatFailsIsToldAtOnceAndTriedAgain()
{
    const QString lock = path() + QStringLiteral(".lock");
    QVERIFY(QDir().mkdir(lock)); // a lock that can never be taken
    ProgressStore store(path());
    QuizSession quiz(store, decks(), 3);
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
        QuizSession quiz(store, decks(), 3);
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

QTEST_GUILESS_MAIN(QuizSessionTest)
#include "tst_quiz_session.moc"

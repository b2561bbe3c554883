// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/leitner.h"
#include "quiz/progress_store.h"
#include "tests/support/day_answers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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

QByteArray progressFile(const QByteArray &decks, const QByteArray &more = QByteArray())
{
    return R"({"format": "vardelume-quiz-progress", "version": 1, )" + more + R"("decks": )" + decks + '}';
}

const QByteArray MarksDeck = R"({"marks": {"answers": 2, "history": "11", "cards": {
    "north cardinal": {"box": 3, "last": 2, "wrong": false}}}})";

// What lies in the way of the store: at the lock file, or as the folder of the file.
enum class Obstacle { LockIsFifo, LockIsFolder, LockHeld, FolderIsFile };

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
    void aCardComesDueTheDaysOfItsBoxLater_data();
    void aCardComesDueTheDaysOfItsBoxLater();
    void aDeckCountsItsCardsDueNewLearningAndKnown_data();
    void aDeckCountsItsCardsDueNewLearningAndKnown();

    void progressSurvivesARestart();
    void unreadableFileIsKeptAsideAndToldOnce_data();
    void unreadableFileIsKeptAsideAndToldOnce();
    void twoTrainersKeepEachOthersAnswers();
    void resetOfADeckReachesTheFile();
    void whatIsInTheWayIsToldNotWaitedOn_data();
    void whatIsInTheWayIsToldNotWaitedOn();
    void aFileDamagedAfterLoadKeepsTheRecordInMemory_data();
    void aFileDamagedAfterLoadKeepsTheRecordInMemory();
    void savedFileIsCompactAndKeepsFieldsOfNewerTrainers();
    void unknownCardsAreKeptUpToABoundTheLatestFirst();
    void anOldFileIsReadAndUpgraded();
    void aNewFileKeepsItsDaysAcrossARestart();
    void aNewFileReadsByTheOlderRules();
    void daysOfCardsAnsweredByAnOlderTrainerAreDropped();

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

void QuizProgressTest::aCardComesDueTheDaysOfItsBoxLater_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("days");
    QTest::newRow("a miss is due again the same day") << "W" << 1 << 0;
    QTest::newRow("box 2 waits a day") << "R" << 2 << 1;
    QTest::newRow("box 3 three days") << "RR" << 3 << 3;
    QTest::newRow("box 4 a week") << "RRR" << 4 << 7;
    QTest::newRow("box 5 two weeks") << "RRRR" << 5 << 14;
    QTest::newRow("the top box stays at two weeks") << "RRRRRR" << 5 << 14;
    QTest::newRow("a miss from the top is due the same day") << "RRRRW" << 1 << 0;
}

void QuizProgressTest::aCardComesDueTheDaysOfItsBoxLater()
{
    QFETCH(QString, answers);
    QFETCH(int, box);
    QFETCH(int, days);
    const QDate day(2026, 2, 27); // the due day crosses the end of February
    LeitnerDeck deck;
    for (QChar answer : answers)
        deck.answer("Fl(2)", answer == u'R', day);
    const CardRecord card = deck.card("Fl(2)");
    QCOMPARE(card.box, box);
    QCOMPARE(card.seen, day);
    QCOMPARE(card.due, day.addDays(days));
    QCOMPARE(card.dueOn(day.addDays(days)), true);
    QCOMPARE(card.dueOn(day.addDays(days - 1)), false);
}

void QuizProgressTest::aDeckCountsItsCardsDueNewLearningAndKnown_data()
{
    QTest::addColumn<QStringList>("answers"); // "card R|W days from today"
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("fresh");
    QTest::addColumn<int>("learning");
    QTest::addColumn<int>("known");
    QTest::newRow("nothing answered") << QStringList() << 0 << 4 << 0 << 0;
    QTest::newRow("right yesterday is due today") << QStringList{"a R -1"} << 1 << 3 << 1 << 0;
    QTest::newRow("right today is not due") << QStringList{"a R 0"} << 0 << 3 << 1 << 0;
    QTest::newRow("missed today is due today") << QStringList{"a W 0"} << 1 << 3 << 1 << 0;
    QTest::newRow("box 3 two days on is not due yet") << QStringList{"a R -3", "a R -2"} << 0 << 3 << 1 << 0;
    QTest::newRow("the top box is known, due after two weeks")
        << QStringList{"a R -30", "a R -29", "a R -28", "a R -14", "b R -30", "b R -29", "b R -28", "b R -13"}
        << 1 << 2 << 0 << 2;
    QTest::newRow("answered on no known day is due") << QStringList{"a R", "b R", "b R"} << 2 << 2 << 2 << 0;
    QTest::newRow("a card the deck no longer asks is not counted") << QStringList{"gone W -1"} << 0 << 4 << 0 << 0;
}

void QuizProgressTest::aDeckCountsItsCardsDueNewLearningAndKnown()
{
    QFETCH(QStringList, answers);
    QFETCH(int, due);
    QFETCH(int, fresh);
    QFETCH(int, learning);
    QFETCH(int, known);
    const QDate today(2026, 12, 22);
    LeitnerDeck deck;
    testing::answerOnDays(deck, answers, today);
    QCOMPARE(deck.counts({"a", "b", "c", "d"}, today), (LeitnerDeck::Counts{due, fresh, learning, known}));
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
    QTest::newRow("decks a list") << progressFile("[]") << int(ProgressStore::Notice::Damaged) << "damaged";
    QTest::newRow("decks a number") << progressFile("7") << int(ProgressStore::Notice::Damaged) << "damaged";
    QTest::newRow("no decks") << QByteArray(R"({"format": "vardelume-quiz-progress", "version": 1})")
                              << int(ProgressStore::Notice::Damaged) << "damaged";
    QTest::newRow("a list at the top") << QByteArray("[1, 2]") << int(ProgressStore::Notice::Damaged) << "damaged";
    // Numbers far beyond any whole number a count can hold.
    QTest::newRow("version 1e300") << QByteArray(R"({"format": "vardelume-quiz-progress", "version": 1e300, "decks": {}})")
                                   << int(ProgressStore::Notice::Damaged) << "damaged";
    QTest::newRow("answers -1e300") << progressFile(R"({"marks": {"answers": -1e300, "history": "", "cards": {}}})")
                                    << int(ProgressStore::Notice::Damaged) << "damaged";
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

void QuizProgressTest::whatIsInTheWayIsToldNotWaitedOn_data()
{
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a FIFO at the lock") << int(Obstacle::LockIsFifo) << "not a file";
    QTest::newRow("a folder at the lock") << int(Obstacle::LockIsFolder) << "not a file";
    QTest::newRow("a lock held") << int(Obstacle::LockHeld) << "held by another trainer";
    QTest::newRow("the folder is a file") << int(Obstacle::FolderIsFile) << "cannot be";
}

void QuizProgressTest::whatIsInTheWayIsToldNotWaitedOn()
{
    QFETCH(int, obstacle);
    QFETCH(QString, problem);
    const QString folder = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/progress.json");
    const QString lockPath = file + QStringLiteral(".lock");
    const QString blockedFile = folder + QStringLiteral("/plain/progress.json");
    QLockFile other(lockPath);
    switch (Obstacle(obstacle)) {
    case Obstacle::LockIsFifo:
        QCOMPARE(mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
        break;
    case Obstacle::LockIsFolder:
        QVERIFY(QDir().mkdir(lockPath));
        break;
    case Obstacle::LockHeld:
        QVERIFY(other.tryLock(0));
        break;
    case Obstacle::FolderIsFile:
        writeFile(folder + QStringLiteral("/plain"), "not a folder");
        break;
    }
    const QString path = Obstacle(obstacle) == Obstacle::FolderIsFile ? blockedFile : file;

    ProgressStore store(path);
    store.load();
    store.answer("marks", "safe water", true);
    QVERIFY(!store.save());
    QVERIFY2(store.saveProblem().contains(problem), qPrintable(store.saveProblem()));
    QVERIFY(store.hasUnsavedAnswers());

    // Once the way is clear, the next save writes what waited.
    other.unlock();
    QFile::remove(lockPath);
    QDir().rmdir(lockPath);
    QFile::remove(folder + QStringLiteral("/plain"));
    store.answer("marks", "safe water", true);
    QVERIFY2(store.save(), qPrintable(store.saveProblem()));
    QVERIFY(store.saveProblem().isEmpty());
    ProgressStore again(path);
    again.load();
    QCOMPARE(again.deck("marks").card("safe water").box, 3);
}

void QuizProgressTest::aFileDamagedAfterLoadKeepsTheRecordInMemory_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<int>("lightsAnswers"); // of a deck that only the damaged file holds
    QTest::newRow("cut short") << QByteArray(R"({"format": "vardelume-quiz-progress", "vers)") << 0;
    QTest::newRow("decks a list") << progressFile("[]") << 0;
    QTest::newRow("one deck damaged, another readable")
        << progressFile(R"({"marks": {"answers": "two"}, "lights": {"answers": 4, "history": "1111", "cards": {}}})") << 4;
}

void QuizProgressTest::aFileDamagedAfterLoadKeepsTheRecordInMemory()
{
    QFETCH(QByteArray, damaged);
    QFETCH(int, lightsAnswers);
    const QString file = path() + QTest::currentDataTag();
    writeFile(file, progressFile(MarksDeck));
    ProgressStore store(file);
    store.load();
    store.answer("marks", "west cardinal", false);
    writeFile(file, damaged);

    QVERIFY(store.save());
    const auto notice = store.takeNotice();
    QVERIFY(notice && notice->kind == ProgressStore::Notice::Damaged);
    QCOMPARE(readFile(notice->keptAs), damaged);
    ProgressStore again(file);
    again.load();
    QCOMPARE(again.deck("marks").answers(), 3);
    QCOMPARE(again.deck("marks").card("north cardinal").box, 3);
    QVERIFY(again.deck("marks").card("west cardinal").lastWrong);
    QCOMPARE(again.deck("lights").answers(), lightsAnswers);
}

void QuizProgressTest::savedFileIsCompactAndKeepsFieldsOfNewerTrainers()
{
    const QByteArray newer = R"("settings": {"sound": true, "decks": ["marks"]}, "streaks": [3, 5], )";
    writeFile(path(), progressFile(MarksDeck, newer));
    ProgressStore store(path());
    store.load();
    QVERIFY(!store.takeNotice());
    store.answer("marks", "north cardinal", true);
    QVERIFY(store.save());

    const QByteArray written = readFile(path());
    QVERIFY(!written.contains('\n') && !written.contains("  "));
    const QJsonObject root = QJsonDocument::fromJson(written).object();
    const QJsonObject before = QJsonDocument::fromJson(progressFile(MarksDeck, newer)).object();
    QCOMPARE(root.value("settings"), before.value("settings"));
    QCOMPARE(root.value("streaks"), before.value("streaks"));
    QCOMPARE(root.value("version"), 1);
    ProgressStore again(path());
    again.load();
    QCOMPARE(again.deck("marks").card("north cardinal").box, 4);
}

void QuizProgressTest::unknownCardsAreKeptUpToABoundTheLatestFirst()
{
    // Cards the deck no longer asks, answered at counts 1 to 1500, and one card it asks, answered first.
    constexpr int unknown = 1500;
    QByteArray cards = R"("west cardinal": {"box": 2, "last": 1, "wrong": false})";
    for (int i = 1; i <= unknown; ++i)
        cards += ",\"gone " + QByteArray::number(i) + R"(": {"box": 1, "last": )" + QByteArray::number(i) + R"(, "wrong": true})";
    writeFile(path(), progressFile(R"({"marks": {"answers": 1500, "history": "", "cards": {)" + cards + "}}}"));
    ProgressStore store(path());
    store.knowDeck("marks", {"west cardinal", "north cardinal"});
    store.load();
    QCOMPARE(store.deck("marks").cards().size(), unknown + 1);
    store.answer("marks", "north cardinal", true);
    QVERIFY(store.save());

    ProgressStore again(path());
    again.load();
    const LeitnerDeck &marks = again.deck("marks");
    QCOMPARE(marks.cards().size(), 1000 + 2);
    QCOMPARE(marks.card("west cardinal").box, 2);
    QVERIFY(marks.cards().contains("gone 1500") && marks.cards().contains("gone 501"));
    QVERIFY(!marks.cards().contains("gone 500"));
}

void QuizProgressTest::anOldFileIsReadAndUpgraded()
{
    const QDate today(2026, 12, 22);
    writeFile(path(), progressFile(MarksDeck));
    ProgressStore store(path());
    store.load();
    QVERIFY(!store.takeNotice());
    // Answered on no known day: due at once.
    QVERIFY(!store.deck("marks").card("north cardinal").seen.isValid());
    QCOMPARE(store.deck("marks").counts({"north cardinal", "west cardinal"}, today), (LeitnerDeck::Counts{1, 1, 1, 0}));
    store.answer("marks", "west cardinal", true, today);
    QVERIFY(store.save());

    const QJsonObject root = QJsonDocument::fromJson(readFile(path())).object();
    QCOMPARE(root.value("version"), 1);
    QCOMPARE(root.value("minor"), 1);
    QCOMPARE(root.value("days").toObject().value("marks").toObject().keys(), QStringList{"west cardinal"});
    ProgressStore again(path());
    again.load();
    const LeitnerDeck &marks = again.deck("marks");
    QCOMPARE(marks.card("north cardinal").box, 3);
    QVERIFY(!marks.card("north cardinal").due.isValid());
    QCOMPARE(marks.card("west cardinal").seen, today);
    QCOMPARE(marks.card("west cardinal").due, today.addDays(1));
}

void QuizProgressTest::aNewFileKeepsItsDaysAcrossARestart()
{
    const QDate monday(2026, 12, 21);
    {
        ProgressStore store(path());
        store.load();
        store.answer("marks", "safe water", true, monday);
        store.answer("marks", "safe water", true, monday.addDays(2));
        store.answer("rhythms", "Q", false, monday.addDays(3));
        QVERIFY(store.save());
    }
    const QByteArray first = readFile(path());
    ProgressStore again(path());
    again.load();
    QVERIFY(!again.takeNotice());
    QCOMPARE(again.deck("marks").card("safe water").seen, monday.addDays(2));
    QCOMPARE(again.deck("marks").card("safe water").due, monday.addDays(5));
    QCOMPARE(again.deck("rhythms").card("Q").due, monday.addDays(3));
    // Read and written again, the file stays the same bytes.
    QCOMPARE(progress_format::write(progress_format::read(first).record), first);
}

void QuizProgressTest::aNewFileReadsByTheOlderRules()
{
    ProgressStore store(path());
    store.load();
    store.answer("marks", "safe water", true, QDate(2026, 12, 22));
    QVERIFY(store.save());
    // An older trainer reads version 1, decks of cards with a box, a last answer and a miss, and keeps every
    // other top-level field as it found it.
    const QJsonObject root = QJsonDocument::fromJson(readFile(path())).object();
    QCOMPARE(root.value("version"), 1);
    const QJsonObject card = root.value("decks")["marks"]["cards"]["safe water"].toObject();
    QCOMPARE(card.keys(), (QStringList{"box", "last", "wrong"}));
    QCOMPARE(card.value("box"), 2);
    QVERIFY(root.value("days").isObject());
}

void QuizProgressTest::daysOfCardsAnsweredByAnOlderTrainerAreDropped()
{
    const QDate today(2026, 12, 22);
    ProgressStore store(path());
    store.load();
    store.answer("marks", "safe water", true, today);
    store.answer("marks", "north cardinal", true, today);
    QVERIFY(store.save());

    // An older trainer answers "north cardinal" right: it rewrites the decks and keeps "days" as it was.
    QJsonObject root = QJsonDocument::fromJson(readFile(path())).object();
    QJsonObject decks = root.value("decks").toObject();
    QJsonObject marks = decks.value("marks").toObject();
    QJsonObject cards = marks.value("cards").toObject();
    cards.insert("north cardinal", QJsonObject{{"box", 3}, {"last", 3}, {"wrong", false}});
    marks.insert("cards", cards);
    marks.insert("answers", 3);
    marks.insert("history", "111");
    decks.insert("marks", marks);
    root.insert("decks", decks);
    writeFile(path(), QJsonDocument(root).toJson());

    ProgressStore again(path());
    again.load();
    QVERIFY(!again.takeNotice());
    QCOMPARE(again.deck("marks").card("safe water").due, today.addDays(1));
    QCOMPARE(again.deck("marks").card("north cardinal").box, 3);
    QVERIFY(!again.deck("marks").card("north cardinal").due.isValid()); // due at once
}

QTEST_GUILESS_MAIN(QuizProgressTest)
#include "tst_quiz_progress.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file under faults: a disk that fills, counts at their bound, days that do not read, locks
// that nobody holds.
#include "quiz/leitner.h"
#include "quiz/progress_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vardelume;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray progressFile(const QByteArray &decks, const QByteArray &more = QByteArray())
{
    return R"({"format": "vardelume-quiz-progress", "version": 1, )" + more + R"("decks": )" + decks + '}';
}

const QByteArray MarksDeck = R"({"marks": {"answers": 2, "history": "11", "cards": {
    "north cardinal": {"box": 3, "last": 2, "wrong": false}, "west cardinal": {"box": 2, "last": 1, "wrong": false}}}})";

// How a disk refuses the rest of a record.
enum class Full { SmallTmpfs, FileSizeLimit };

// A file system of two pages (the old file and the lock) on the test's folder, where the test may mount one; unmounted at the end.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(const QString &folder) : folder_(QFile::encodeName(folder))
    {
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=8k") == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            ::umount(folder_.constData());
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;
    bool mounted() const { return mounted_; }
    bool grow() { return ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT, "size=1m") == 0; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// Every write past `bytes` fails, as on a full disk (EFBIG in place of ENOSPC), for as long as it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before_{};
};

// A process that has ended: its id names no running trainer.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

class ProgressFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void aFullDiskLeavesTheFileAndTheJournal_data();
    void aFullDiskLeavesTheFileAndTheJournal();
    void aCountAtItsBoundStaysReadable();
    void daysThatDoNotReadAloneAreDropped_data();
    void daysThatDoNotReadAloneAreDropped();
    void aLockThatNobodyHoldsIsStaleAtOnce_data();
    void aLockThatNobodyHoldsIsStaleAtOnce();

private:
    QTemporaryDir dir_;
    QString folder() const
    {
        const QString name = dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'-'
                                           + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QDir().mkpath(name);
        return name;
    }
};

void ProgressFaultsTest::aFullDiskLeavesTheFileAndTheJournal_data()
{
    QTest::addColumn<int>("full");
    QTest::newRow("a small tmpfs") << int(Full::SmallTmpfs);
    QTest::newRow("a file size limit") << int(Full::FileSizeLimit);
}

void ProgressFaultsTest::aFullDiskLeavesTheFileAndTheJournal()
{
    QFETCH(int, full);
    const QString place = folder();
    const bool onTmpfs = Full(full) == Full::SmallTmpfs;
    std::optional<SmallTmpfs> tmpfs;
    if (onTmpfs)
        tmpfs.emplace(place);
    if (onTmpfs && !tmpfs->mounted())
        QSKIP("no tmpfs can be mounted here (not root); the file size limit holds the same");
    const QString file = place + QStringLiteral("/quiz-progress.json");
    const QByteArray old = progressFile(MarksDeck);
    writeFile(file, old);
    ProgressStore store(file);
    store.load();
    // A record far larger than the page left, with the lights' long names.
    for (int card = 0; card < 200; ++card)
        store.answer("lights", QStringLiteral("Fl(2)WR.10s22m12M light number %1").arg(card), true);
    {
        const FileSizeLimit limit(!onTmpfs ? rlim_t(old.size() + 512) : RLIM_INFINITY);
        QVERIFY(!store.save());
    }
    QVERIFY2(store.saveProblem().contains("cannot be written"), qPrintable(store.saveProblem()));
    QVERIFY(store.hasUnsavedAnswers());
    QCOMPARE(readFile(file), old);
    QCOMPARE(QDir(place).entryList(QDir::Files), QStringList{"quiz-progress.json"});

    // Room again: the answers that waited are written, beside the old file's.
    if (onTmpfs)
        QVERIFY(tmpfs->grow());
    QVERIFY2(store.save(), qPrintable(store.saveProblem()));
    ProgressStore again(file);
    again.load();
    QVERIFY(!again.takeNotice());
    QCOMPARE(again.deck("lights").answers(), 200);
    QCOMPARE(again.deck("marks").card("north cardinal").box, 3);
}

void ProgressFaultsTest::aCountAtItsBoundStaysReadable()
{
    const QString file = folder() + QStringLiteral("/quiz-progress.json");
    const QByteArray most = QByteArray::number(LeitnerDeck::MostAnswers);
    writeFile(file, progressFile(R"({"marks": {"answers": )" + most + R"(, "history": "1", "cards": {
        "north cardinal": {"box": 2, "last": )" + most + R"(, "wrong": false}}}})"));
    for (int run = 0; run < 2; ++run) {
        ProgressStore store(file);
        store.load();
        QVERIFY(!store.takeNotice());
        QCOMPARE(store.deck("marks").answers(), LeitnerDeck::MostAnswers);
        store.answer("marks", "north cardinal", true);
        store.answer("marks", "south cardinal", false);
        QCOMPARE(store.deck("marks").answers(), LeitnerDeck::MostAnswers);
        QVERIFY(store.save());
    }
    ProgressStore again(file);
    again.load();
    QVERIFY(!again.takeNotice());
    QCOMPARE(again.deck("marks").card("north cardinal").box, 4);
    QVERIFY(again.deck("marks").card("south cardinal").lastWrong);
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{"quiz-progress.json"});
}

void ProgressFaultsTest::daysThatDoNotReadAloneAreDropped_data()
{
    QTest::addColumn<QByteArray>("days");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("westKeepsItsDays");
    const QByteArray west = R"("west cardinal": {"last": 1, "box": 2, "seen": "2026-12-20", "due": "2026-12-21"})";
    QTest::newRow("days a list") << QByteArray(R"("days": [], )") << QStringList{"days"} << false;
    QTest::newRow("a deck's days a number") << QByteArray(R"("days": {"marks": 7}, )") << QStringList{"marks"} << false;
    QTest::newRow("a day written otherwise")
        << R"("days": {"marks": {"north cardinal": {"last": 2, "box": 3, "seen": "2026/12/20", "due": "2026-12-23"}, )" + west + "}}, "
        << QStringList{"marks: north cardinal"} << true;
    QTest::newRow("a day that is none")
        << R"("days": {"marks": {"north cardinal": {"last": 2, "box": 3, "seen": "2026-02-30", "due": "2026-12-23"}, )" + west + "}}, "
        << QStringList{"marks: north cardinal"} << true;
    QTest::newRow("a box of 9")
        << R"("days": {"marks": {)" + west + R"(, "north cardinal": {"last": 2, "box": 9, "seen": "2026-12-20", "due": "2026-12-23"}}}, )"
        << QStringList{"marks: north cardinal"} << true;
}

void ProgressFaultsTest::daysThatDoNotReadAloneAreDropped()
{
    QFETCH(QByteArray, days);
    QFETCH(QStringList, dropped);
    QFETCH(bool, westKeepsItsDays);
    const QString file = folder() + QStringLiteral("/quiz-progress.json");
    writeFile(file, progressFile(MarksDeck, days));

    ProgressStore store(file);
    store.load();
    const auto notice = store.takeNotice();
    QVERIFY(notice);
    QCOMPARE(int(notice->kind), int(ProgressStore::Notice::DaysDropped));
    QCOMPARE(notice->dropped, dropped);
    QCOMPARE(store.deck("marks").answers(), 2);
    QCOMPARE(store.deck("marks").card("north cardinal").box, 3);
    QVERIFY(!store.deck("marks").card("north cardinal").due.isValid());
    QCOMPARE(store.deck("marks").card("west cardinal").due.isValid(), westKeepsItsDays);
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{"quiz-progress.json"});

    // What was kept is written back without what was dropped, and reads whole from then on.
    store.answer("marks", "safe water", true, QDate(2026, 12, 22));
    QVERIFY(store.save());
    ProgressStore again(file);
    again.load();
    QVERIFY(!again.takeNotice());
    QCOMPARE(again.deck("marks").answers(), 3);
    QCOMPARE(again.deck("marks").card("west cardinal").due.isValid(), westKeepsItsDays);
    QCOMPARE(again.deck("marks").card("safe water").due, QDate(2026, 12, 23));
}

void ProgressFaultsTest::aLockThatNobodyHoldsIsStaleAtOnce_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("held");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("an empty lock") << QByteArray() << false;
    QTest::newRow("an ended trainer's lock") << QByteArray::number(endedProcess()) + "\nvardelume\n" + host + '\n' << false;
    QTest::newRow("a lock of no shape") << QByteArray("\x01\x02 not a lock") << false;
    // This process is alive, but holds no lock on the file: the file's words alone prove nothing.
    QTest::newRow("a running process named") << QByteArray::number(qint64(::getpid())) + "\nvardelume\n" + host + '\n' << false;
    QTest::newRow("a lock held") << QByteArray() << true;
}

void ProgressFaultsTest::aLockThatNobodyHoldsIsStaleAtOnce()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, held);
    const QString file = folder() + QStringLiteral("/quiz-progress.json");
    const QString lockPath = file + QStringLiteral(".lock");
    QLockFile other(lockPath);
    if (held)
        QVERIFY(other.tryLock(0));
    else
        writeFile(lockPath, lock);

    ProgressStore store(file);
    store.load();
    store.answer("marks", "safe water", true);
    QCOMPARE(store.save(), !held);
    if (held) {
        QVERIFY2(store.saveProblem().contains("held by another trainer that is running"), qPrintable(store.saveProblem()));
        return;
    }
    QVERIFY(store.saveProblem().isEmpty());
    QVERIFY(!QFileInfo::exists(lockPath));
    ProgressStore again(file);
    again.load();
    QCOMPARE(again.deck("marks").card("safe water").box, 2);
}

QTEST_GUILESS_MAIN(ProgressFaultsTest)
#include "tst_progress_faults.moc"

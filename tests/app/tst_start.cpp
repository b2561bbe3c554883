// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: a graphical session or the line that says there is none, and the settings file
// looked at before it is opened, kept under the organisation's name.
#include "app/settings_file.h"
#include "app/start_checks.h"
#include "quiz/progress_store.h"
#include "tests/support/terminal_run.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vardelume;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What stands where the settings file goes.
enum class Thing { Nothing, File, Fifo, Folder, LockFifo, Huge };

} // namespace

class StartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aSessionIsADisplayOrAPlatformThatNeedsNone_data();
    void aSessionIsADisplayOrAPlatformThatNeedsNone();
    void withoutASessionOneLineSaysWhatWorks();
    void settingsLieWhereQSettingsKeepsThem();
    void whatIsNoSettingsFileIsNamedUnopened_data();
    void whatIsNoSettingsFileIsNamedUnopened();
    void aFifoForSettingsNeverHoldsTheStart();
    void theOldOrganisationsSettingsAreReadOnce();
    void theProgressFileStaysUnderTheApplicationsName();

private:
    QTemporaryDir dir_;
};

void StartTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarrowby"));
    QCoreApplication::setApplicationName(QStringLiteral("vardelume-start-test"));
    QVERIFY(dir_.isValid());
}

void StartTest::aSessionIsADisplayOrAPlatformThatNeedsNone_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("argument"); // -platform NAME
    QTest::addColumn<bool>("session");
    QTest::newRow("nothing") << QStringList{} << QString() << false;
    QTest::newRow("an X display") << QStringList{"DISPLAY=:0"} << QString() << true;
    QTest::newRow("a Wayland display") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QString() << true;
    QTest::newRow("an empty display") << QStringList{"DISPLAY="} << QString() << false;
    QTest::newRow("xcb without a display") << QStringList{"QT_QPA_PLATFORM=xcb"} << QString() << false;
    QTest::newRow("wayland with only X") << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"} << QString() << false;
    QTest::newRow("wayland or xcb, X there") << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:0"} << QString() << true;
    QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QString() << true;
    QTest::newRow("vnc with options") << QStringList{"QT_QPA_PLATFORM=vnc:size=800x600"} << QString() << true;
    QTest::newRow("-platform offscreen") << QStringList{} << "offscreen" << true;
    QTest::newRow("-platform xcb over offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << "xcb" << false;
}

void StartTest::aSessionIsADisplayOrAPlatformThatNeedsNone()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, argument);
    QFETCH(bool, session);
    QProcessEnvironment given;
    for (const QString &pair : environment)
        given.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    const QStringList arguments = argument.isEmpty() ? QStringList{"vardelume"} : QStringList{"vardelume", "-platform", argument};
    QCOMPARE(hasGraphicalSession(given, platformArgument(arguments)), session);
}

void StartTest::withoutASessionOneLineSaysWhatWorks()
{
    for (const QStringList &arguments : {QStringList{}, QStringList{"--night-chart"}}) {
        const test::TerminalRun run = test::runWithoutScreen(QStringLiteral(VARDELUME_PROGRAM), arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count(u'\n'), 1);
        for (const char *word : {"graphical session (X11 or Wayland)", "--help", "--explain", "--lights-from"})
            QVERIFY2(run.err.contains(QLatin1String(word)), qPrintable(run.err));
        QVERIFY2(!run.err.contains("Reinstalling"), qPrintable(run.err));
    }
}

void StartTest::settingsLieWhereQSettingsKeepsThem()
{
    QCOMPARE(settings_file::pathOf(QCoreApplication::organizationName(), QCoreApplication::applicationName()),
             QSettings().fileName());
}

void StartTest::whatIsNoSettingsFileIsNamedUnopened_data()
{
    QTest::addColumn<int>("thing");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing yet") << int(Thing::Nothing) << QString();
    QTest::newRow("a file") << int(Thing::File) << QString();
    QTest::newRow("a FIFO") << int(Thing::Fifo) << "FIFO";
    QTest::newRow("a folder") << int(Thing::Folder) << "folder";
    QTest::newRow("a FIFO at the lock") << int(Thing::LockFifo) << ".conf.lock: it is a FIFO";
    QTest::newRow("a file of 2 MB") << int(Thing::Huge) << "over 1 MB";
}

void StartTest::whatIsNoSettingsFileIsNamedUnopened()
{
    QFETCH(int, thing);
    QFETCH(QString, problem);
    const QString path = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + "/vardelume.conf");
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (Thing(thing)) {
    case Thing::Nothing:
        break;
    case Thing::File:
        writeFile(path, "[Learning]\nview=2\n");
        break;
    case Thing::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Thing::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Thing::LockFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path + ".lock").constData(), 0600), 0);
        break;
    case Thing::Huge:
        writeFile(path, QByteArray(2 * 1024 * 1024, 'x'));
        break;
    }
    const QString found = settings_file::problemOf(path);
    QCOMPARE(found.isEmpty(), problem.isEmpty());
    QVERIFY2(found.contains(problem), qPrintable(found));
}

void StartTest::aFifoForSettingsNeverHoldsTheStart()
{
    const QString path = settings_file::pathOf(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    {
        const SettingsStart start;
        QCOMPARE(start.lines.size(), 1);
        QVERIFY2(start.lines.first().contains("FIFO"), qPrintable(start.lines.first()));
        // Were QSettings to open the FIFO, this would wait for a writer for good.
        QSettings settings;
        QVERIFY(settings.fileName() != path);
        settings.setValue("Learning/view", 1);
        QCOMPARE(settings.value("Learning/view").toInt(), 1);
    }
    QFile::remove(path);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QCOMPARE(QSettings().fileName(), path);
}

void StartTest::theOldOrganisationsSettingsAreReadOnce()
{
    const QString application = QCoreApplication::applicationName();
    const QString oldPath = settings_file::pathOf("Unknown Organization", application);
    const QString newPath = settings_file::pathOf(QCoreApplication::organizationName(), application);
    QFile::remove(newPath);
    writeFile(oldPath, "[Learning]\nview=2\ngeometry=@ByteArray(x)\n[NightChart]\nranges=true\n");
    {
        const SettingsStart start;
        QVERIFY(start.lines.isEmpty());
    }
    QSettings settings;
    QCOMPARE(settings.fileName(), newPath);
    QCOMPARE(settings.value("Learning/view").toInt(), 2);
    QCOMPARE(settings.value("Learning/geometry").toByteArray(), QByteArray("x"));
    QCOMPARE(settings.value("NightChart/ranges").toBool(), true);
    // Once: what the learner changes since is not overwritten by the old file at the next start.
    settings.setValue("Learning/view", 0);
    settings.sync();
    const SettingsStart again;
    QSettings().sync();
    QCOMPARE(QSettings().value("Learning/view").toInt(), 0);
    QVERIFY(QFile::exists(oldPath));
}

void StartTest::theProgressFileStaysUnderTheApplicationsName()
{
    const QString path = ProgressStore::defaultPath();
    QVERIFY2(path.endsWith(u'/' + QCoreApplication::applicationName() + "/quiz-progress.json"), qPrintable(path));
    QVERIFY2(!path.contains(QCoreApplication::organizationName()), qPrintable(path));
}

QTEST_GUILESS_MAIN(StartTest)
#include "tst_start.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_engine.h"
#include "help/help_module.h"

#include <QDir>
#include <QList>
#include <QTest>

using namespace vardelume;

namespace {

struct HelpCall
{
    qint32 owner;
    QByteArray helpFile;
    quint32 command;
    quintptr data;
    QByteArray dataBytes; // the four bytes behind data, read while the call runs
};

class RecordingEngine : public HelpEngine
{
public:
    void winHelp(qint32 owner, const QByteArray &helpFile, quint32 command, quintptr data) override
    {
        const QByteArray bytes = data ? QByteArray(reinterpret_cast<const char *>(data), 4) : QByteArray();
        calls.append({owner, helpFile, command, data, bytes});
    }

    QList<HelpCall> calls;
};

const QString Sep = QDir::separator();

} // namespace

class HelpModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void helpFileLiesInTheProgramFolder_data();
    void helpFileLiesInTheProgramFolder();
    void everyHelpClickAsksForTheContents();
    void exitSendsQuitWithFourZeroBytes();
    void exitWithoutHelpStillSendsQuit();
};

void HelpModuleTest::helpFileLiesInTheProgramFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("helpFile");

#ifdef Q_OS_WIN
    QTest::newRow("drive root") << "C:\\" << "C:\\TBVDHELP.HLP";
    QTest::newRow("blanks after the separator are kept")
        << "C:\\Tools\\  " << "C:\\Tools\\  TBVDHELP.HLP";
#else
    // A backslash is part of a folder's name here, not a separator.
    QTest::newRow("folder ending in a backslash") << "/home/ann/odd\\" << "/home/ann/odd\\/TBVDHELP.HLP";
    QTest::newRow("blanks after the separator are kept")
        << "/opt/vardelume/  " << "/opt/vardelume/  TBVDHELP.HLP";
#endif
    QTest::newRow("backslash folder") << "C:\\Tools" << "C:\\Tools" + Sep + "TBVDHELP.HLP";
    QTest::newRow("slash root") << "/" << "/TBVDHELP.HLP";
    QTest::newRow("slash folder ending in its separator") << "/opt/vardelume/" << "/opt/vardelume/TBVDHELP.HLP";
    QTest::newRow("slash folder") << "/opt/vardelume" << "/opt/vardelume" + Sep + "TBVDHELP.HLP";
    QTest::newRow("blanks around a folder are kept")
        << "  /opt/vardelume  " << "  /opt/vardelume  " + Sep + "TBVDHELP.HLP";
    QTest::newRow("no folder") << "" << Sep + "TBVDHELP.HLP";
}

void HelpModuleTest::helpFileLiesInTheProgramFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, helpFile);
    RecordingEngine engine;
    HelpModule help(engine, folder);

    help.InitHelp(7);

    QCOMPARE(HelpModule::HelpFile(), helpFile);
    QVERIFY(engine.calls.isEmpty());
}

void HelpModuleTest::everyHelpClickAsksForTheContents()
{
    RecordingEngine engine;
    HelpModule help(engine, QStringLiteral("/opt/Vardelüme"));
    help.InitHelp(-1234567);

    help.ShowHelpContents();
    help.ShowHelpContents();

    const QByteArray path = QString("/opt/Vardelüme" + Sep + "TBVDHELP.HLP").toLocal8Bit();
    QCOMPARE(engine.calls.size(), 2);
    for (const HelpCall &call : engine.calls) {
        QCOMPARE(call.owner, -1234567);
        QCOMPARE(call.helpFile, path);
        QCOMPARE(call.command, HelpEngine::HELP_CONTENTS);
        QCOMPARE(call.data, quintptr(0));
    }
    QCOMPARE(HelpEngine::HELP_CONTENTS, 3u);
}

void HelpModuleTest::exitSendsQuitWithFourZeroBytes()
{
    RecordingEngine engine;
    HelpModule help(engine, QStringLiteral("/opt/vardelume/"));
    help.InitHelp(42);

    help.ShowHelpContents();
    help.CloseHelp();

    QCOMPARE(engine.calls.size(), 2);
    const HelpCall &quit = engine.calls.last();
    QCOMPARE(quit.owner, 42);
    QCOMPARE(quit.helpFile, engine.calls.first().helpFile);
    QCOMPARE(quit.command, HelpEngine::HELP_QUIT);
    QCOMPARE(HelpEngine::HELP_QUIT, 2u);
    QVERIFY(quit.data != 0);
    QCOMPARE(quit.dataBytes, QByteArray(4, '\0'));
}

void HelpModuleTest::exitWithoutHelpStillSendsQuit()
{
    RecordingEngine engine;
    HelpModule help(engine, QStringLiteral("C:\\Tools"));
    QCOMPARE(help.helpOwner(), 0);
    help.InitHelp(99);

    help.CloseHelp();

    QCOMPARE(engine.calls.size(), 1);
    QCOMPARE(engine.calls.first().owner, 99);
    QCOMPARE(engine.calls.first().helpFile, QString("C:\\Tools" + Sep + "TBVDHELP.HLP").toLocal8Bit());
    QCOMPARE(engine.calls.first().command, HelpEngine::HELP_QUIT);
    QCOMPARE(engine.calls.first().dataBytes, QByteArray(4, '\0'));
}

QTEST_GUILESS_MAIN(HelpModuleTest)
#include "tst_help_module.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QTest>

using vardelume::CommandLine;
using vardelume::readCommandLine;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatTheArgumentsAsk_data();
    void readsWhatTheArgumentsAsk();
    void readsAChartEntryToExplain_data();
    void readsAChartEntryToExplain();
    void refusalNamesTheArgumentAndPointsToHelp_data();
    void refusalNamesTheArgumentAndPointsToHelp();
    void readsAPositionToSeeLightsFrom_data();
    void readsAPositionToSeeLightsFrom();
    void explainWithoutAnEntryAsksForOne();
    void helpListsTheOptionsButNotQtsOwn();
};

void TestCommandLine::readsWhatTheArgumentsAsk_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<bool>("nightChart");

    QTest::newRow("nothing") << QStringList{} << true << false << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << false << true << false << false;
    QTest::newRow("-h") << QStringList{"-h"} << false << true << false << false;
    QTest::newRow("--version") << QStringList{"--version"} << false << false << true << false;
    QTest::newRow("-v") << QStringList{"-v"} << false << false << true << false;
    QTest::newRow("qt platform") << QStringList{"-platform", "offscreen"} << true << false << false << false;
    QTest::newRow("qt style and reverse") << QStringList{"-style=fusion", "-reverse"} << true << false << false << false;
    QTest::newRow("qt option before help") << QStringList{"-platform", "xcb", "--help"} << false << true << false << false;
    QTest::newRow("--night-chart") << QStringList{"--night-chart"} << true << false << false << true;
    QTest::newRow("night chart on a platform") << QStringList{"-platform", "xcb", "--night-chart"} << true << false << false << true;
}

void TestCommandLine::readsWhatTheArgumentsAsk()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(bool, nightChart);

    const CommandLine line = readCommandLine(QStringList{"vardelume"} + arguments);
    QCOMPARE(line.error, QString());
    QCOMPARE(line.startsTrainer(), starts);
    QCOMPARE(line.showHelp, help);
    QCOMPARE(line.showVersion, version);
    QCOMPARE(line.nightChart, nightChart);
}

void TestCommandLine::readsAChartEntryToExplain_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("json");

    QTest::newRow("text") << QStringList{"--explain", "Fl(2)W.10s"} << false;
    QTest::newRow("equals sign") << QStringList{"--explain=Fl(2)W.10s"} << false;
    QTest::newRow("json after") << QStringList{"--explain", "Fl(2)W.10s", "--json"} << true;
    QTest::newRow("json before") << QStringList{"--json", "--explain", "Fl(2)W.10s"} << true;
}

void TestCommandLine::readsAChartEntryToExplain()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, json);

    const CommandLine line = readCommandLine(QStringList{"vardelume"} + arguments);
    QCOMPARE(line.error, QString());
    QVERIFY(!line.startsTrainer());
    QCOMPARE(line.explainEntry, std::optional<QString>(QStringLiteral("Fl(2)W.10s")));
    QCOMPARE(line.json, json);
}

void TestCommandLine::refusalNamesTheArgumentAndPointsToHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("unknown long option") << QStringList{"--bogus"} << "'bogus'";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "'x'";
    QTest::newRow("unknown after a good one") << QStringList{"--version", "--colour"} << "'colour'";
    QTest::newRow("stray argument") << QStringList{"Fl(3)"} << "'Fl(3)'";
    QTest::newRow("qt option without its value") << QStringList{"-platform"} << "'-platform'";
    QTest::newRow("value to an option that takes none") << QStringList{"--help=all"} << "'--help'";
    QTest::newRow("json without an entry to explain") << QStringList{"--json"} << "--json";
    QTest::newRow("a position that does not read") << QStringList{"--lights-from", "50°08.3'N"} << "'50°08.3'N'";
    QTest::newRow("a position with a word after") << QStringList{"--lights-from", "50", "-5", "x"} << "'50 -5 x'";
    QTest::newRow("list without a position") << QStringList{"--list", "x.csv"} << "--list";
    QTest::newRow("explain and lights from") << QStringList{"--explain", "Fl.W.", "--lights-from", "50 -5"}
                                             << "--lights-from";
}

void TestCommandLine::readsAPositionToSeeLightsFrom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("json");

    QTest::newRow("one argument") << QStringList{"--lights-from", "50°08.3'N 4°59.8'W"} << "50°08.3'N 4°59.8'W"
                                  << QString() << false;
    QTest::newRow("equals sign") << QStringList{"--lights-from=50.138 -4.997"} << "50.138 -4.997" << QString() << false;
    QTest::newRow("decimal degrees as two arguments") << QStringList{"--lights-from", "50.138", "-4.997", "--json"}
                                                      << "50.138 -4.997" << QString() << true;
    QTest::newRow("four words, then a list") << QStringList{"--lights-from", "50", "08.3N", "004", "59.8W", "--list", "my.csv"}
                                             << "50 08.3N 004 59.8W" << "my.csv" << false;
    QTest::newRow("json and list first") << QStringList{"--json", "--list", "my.csv", "--lights-from", "50 08.3N 004 59.8W"}
                                         << "50 08.3N 004 59.8W" << "my.csv" << true;
}

void TestCommandLine::readsAPositionToSeeLightsFrom()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, position);
    QFETCH(QString, list);
    QFETCH(bool, json);

    const CommandLine line = readCommandLine(QStringList{"vardelume"} + arguments);
    QCOMPARE(line.error, QString());
    QVERIFY(!line.startsTrainer());
    QCOMPARE(line.lightsFrom, std::optional<QString>(position));
    QCOMPARE(line.listFile, list);
    QCOMPARE(line.json, json);
}

void TestCommandLine::refusalNamesTheArgumentAndPointsToHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    const CommandLine line = readCommandLine(QStringList{"vardelume"} + arguments);
    QVERIFY(!line.startsTrainer());
    QVERIFY2(line.error.startsWith(QStringLiteral("vardelume: ")), qPrintable(line.error));
    QVERIFY2(line.error.contains(named), qPrintable(line.error));
    QVERIFY2(line.error.contains(QStringLiteral("--help")), qPrintable(line.error));
}

void TestCommandLine::explainWithoutAnEntryAsksForOne()
{
    const CommandLine line = readCommandLine({"vardelume", "--explain"});
    QVERIFY(!line.startsTrainer());
    QCOMPARE(line.error, QStringLiteral("vardelume: --explain needs a chart entry, such as --explain \"Fl(2)W.10s\"\n"
                                        "Try 'vardelume --help' for the options."));
}

void TestCommandLine::helpListsTheOptionsButNotQtsOwn()
{
    const CommandLine line = readCommandLine({"vardelume", "--help"});
    QVERIFY(line.helpText.contains(QStringLiteral("--version")));
    QVERIFY(line.helpText.contains(QStringLiteral("--help")));
    QVERIFY(line.helpText.contains(QStringLiteral("--explain <entry>")));
    QVERIFY(line.helpText.contains(QStringLiteral("--lights-from <position>")));
    QVERIFY(line.helpText.contains(QStringLiteral("--list <file>")));
    QVERIFY(!line.helpText.contains(QStringLiteral("platform")));
    for (const char *part : {"learning window", "quiz", "quiz-progress.json"})
        QVERIFY2(line.helpText.contains(QLatin1String(part)), part);
    for (const QString &text : line.helpText.split(u'\n'))
        QVERIFY2(text.size() <= 80, qPrintable(text));
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"

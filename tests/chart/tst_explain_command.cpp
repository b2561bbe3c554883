// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/terminal_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using Run = vardelume::test::TerminalRun;

// Runs the built program as a separate process, at the path the build puts in the macro, and hands
// back its exit code and both output streams.
Run runTrainer(const QStringList &arguments)
{
    return vardelume::test::runWithoutScreen(QStringLiteral(VARDELUME_PROGRAM), arguments);
}

} // namespace

// These tests look at the program from outside, through exit code, standard output and standard
// error, so they cover option handling and output format as well as the reading of entries. An
// accepted entry exits with 0 and prints text or JSON; a refused one exits with 2 and prints its
// reason to standard error alone.
class ExplainCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void explainsInText_data();
    void explainsInText();
    void explainsInJson();
    void aSteadyLightHasNoPeriodInJson();
    void explainsARaconInJson();
    void refusedEntryExitsWithTwo_data();
    void refusedEntryExitsWithTwo();
};

void ExplainCommandTest::explainsInText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");

    // The output is the entry in normal form, its reading, then one line for each phase of a
    // single period: 500 + 1000 + 500 + 8000 = 10000 ms. Three rows share it, since different
    // spellings of the same light must print the same text.
    const QString group = QStringLiteral("Fl(2)W.10s\n"
                                         "Group flashing (2), white, every 10 seconds\n"
                                         "W 500 ms\ndark 1000 ms\nW 500 ms\ndark 8000 ms\n");
    QTest::newRow("INT 1") << QStringList{"--explain", "Fl(2)W.10s"} << group;
    QTest::newRow("equals sign") << QStringList{"--explain=Fl(2)W.10s"} << group;
    QTest::newRow("newlines are spaces") << QStringList{"--explain", "Fl.(2)W.\nperiod 10s\n"} << group;
    // The light never goes dark here, so both phases are red and only the word "brighter" tells
    // them apart; 500 + 4500 ms fill the 5 seconds.
    QTest::newRow("fixed and flashing") << QStringList{"--explain", "FFl.R.5s"}
                                        << "FFl.R.5s\nFixed and flashing, red, every 5 seconds; a steady light with a brighter flash: "
                                           "R 0.5 s, brighter, R 4.5 s\nR 500 ms, brighter\nR 4500 ms\n";
    // A steady light has no period, yet it is still printed as one phase of 1000 ms.
    QTest::newRow("a steady light") << QStringList{"--explain", "F.R"} << "F.R\nFixed, red\nR 1000 ms\n";
}

void ExplainCommandTest::explainsInText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const Run run = runTrainer(arguments);
    // Checked first so that, when an entry is unexpectedly refused, the failure shows the
    // program's own message rather than a bare exit code.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
}

void ExplainCommandTest::explainsInJson()
{
    // The flash and eclipse times in the entry fix the phases: 0.5 s lit, 1.0 s dark, 0.5 s lit,
    // and the remaining 8 s of the period dark.
    const Run run = runTrainer({"--json", "--explain", "Fl.(2)W.\nperiod 10s\nfl. 0.5s, ec. 1.0s"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.endsWith(u'\n') && run.out.count(u'\n') == 1); // one object, one line
    // Builds one expected phase; a dark one carries a null colour instead of leaving the key out.
    const auto phase = [](QJsonValue colour, int ms) { return QJsonObject{{"colour", colour}, {"ms", ms}}; };
    const QJsonObject expected{
        {"entry", "Fl(2)W.10s"},
        {"reading", "Group flashing (2), white, every 10 seconds; timed as the list of lights gives it"},
        {"racon", false},
        {"period_ms", 10000},
        {"colours", QJsonArray{"W"}},
        {"phases", QJsonArray{phase("W", 500), phase(QJsonValue::Null, 1000), phase("W", 500),
                              phase(QJsonValue::Null, 8000)}},
    };
    QJsonParseError parsed;
    // Comparing whole objects ignores the order of keys but fails on an extra, missing or
    // differently typed one.
    QCOMPARE(QJsonDocument::fromJson(run.out.toUtf8(), &parsed).object(), expected);
    QCOMPARE(parsed.error, QJsonParseError::NoError);

    // A sector light: the phases of its first colour, every colour listed.
    const Run sector = runTrainer({"--explain", "Oc.WRG.4s", "--json"});
    QCOMPARE(sector.exitCode, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(sector.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("colours").toArray(), QJsonArray({"W", "R", "G"}));
    QCOMPARE(o.value("period_ms").toInt(), 4000);
    const QJsonArray phases = o.value("phases").toArray();
    // The size is settled before the elements are indexed below.
    QCOMPARE(phases.size(), 2);
    QCOMPARE(phases[0].toObject().value("colour").toString(), QStringLiteral("W"));
    // Occulting means lit for longer than dark: 3000 of the 4000 ms are light.
    QCOMPARE(phases[0].toObject().value("ms").toInt(), 3000);
    QVERIFY(phases[1].toObject().value("colour").isNull());
}

void ExplainCommandTest::aSteadyLightHasNoPeriodInJson()
{
    const Run run = runTrainer({"--explain", "F.R", "--json"});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The key has to be present with a null value, so a consumer can tell "no period" from a field
    // that was left out.
    QVERIFY(o.contains(u"period_ms"));
    QVERIFY(o.value(u"period_ms").isNull());
    QCOMPARE(o.value(u"reading").toString(), QStringLiteral("Fixed, red"));
}

void ExplainCommandTest::explainsARaconInJson()
{
    // The bullets stand for Morse dots, so dash, dot, dot is read as D and the entry comes back as
    // Racon(D).
    const Run run = runTrainer({"--explain", "D(- \u2022 \u2022 )\nperiod 30s", "--json"});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("entry").toString(), QStringLiteral("Racon(D)"));
    QCOMPARE(o.value("racon").toBool(), true);
    QCOMPARE(o.value("period_ms").toInt(), 30000);
    // A racon is a radar signal, not a light, so it has no colours or phases to list, though it
    // keeps its period.
    QVERIFY(o.value("colours").toArray().isEmpty());
    QVERIFY(o.value("phases").toArray().isEmpty());
    QVERIFY(o.value("reading").toString().startsWith(u"Radar beacon (racon) answering with D in Morse"));
}

void ExplainCommandTest::refusedEntryExitsWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    const QString tryHelp = QStringLiteral("\nTry 'vardelume --help' for the options.\n");
    // Positions in the messages count from 1: in "Dir.Xq" the X is the fifth character. The
    // addition binds tighter than the stream operator, so the help line joins the message before
    // the row receives it.
    QTest::newRow("text") << QStringList{"--explain", "Dir.Xq"}
                          << "vardelume: cannot read 'Xq' at 5: expected a rhythm such as Fl, Oc, Q" + tryHelp;
    // Asking for JSON does not change how a refusal is reported; it is still plain text.
    QTest::newRow("json") << QStringList{"--explain", "Fl(2W", "--json"}
                          << "vardelume: cannot read 'W' at 5: expected '+' or ')'" + tryHelp;
    QTest::newRow("no entry") << QStringList{"--explain"}
                              << "vardelume: --explain needs a chart entry, such as --explain \"Fl(2)W.10s\"" + tryHelp;
    // The escape character is printed as a visible code, so text from an entry cannot send control
    // sequences to the terminal.
    QTest::newRow("control characters escaped") << QStringList{"--explain", QStringLiteral("Fl.W.5s \u001b[31m")}
                                                << "vardelume: cannot read '\\u001b' at 9: expected a period such as 10s, an "
                                                   "elevation such as 15m or a range such as 7M" + tryHelp;
    // The prefix has 12 characters and "WR" repeated 300 times adds 600, giving the 612 in the
    // message.
    QTest::newRow("longer than 200 characters") << QStringList{"--json", "--explain", QStringLiteral("Al.Fl(20+20)") + QStringLiteral("WR").repeated(300)}
                                                << "vardelume: an entry is at most 200 characters; this one has 612" + tryHelp;
}

void ExplainCommandTest::refusedEntryExitsWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const Run run = runTrainer(arguments);
    QCOMPARE(run.exitCode, 2);
    // Standard output stays empty on refusal, so a script reading it never receives a partial
    // result.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, err);
}

QTEST_GUILESS_MAIN(ExplainCommandTest)
#include "tst_explain_command.moc"

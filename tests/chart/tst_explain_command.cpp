// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/terminal_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using Run = vardelume::test::TerminalRun;

Run runTrainer(const QStringList &arguments)
{
    return vardelume::test::runWithoutScreen(QStringLiteral(VARDELUME_PROGRAM), arguments);
}

} // namespace

class ExplainCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void explainsInText_data();
    void explainsInText();
    void explainsInJson();
    void explainsARaconInJson();
    void refusedEntryExitsWithTwo_data();
    void refusedEntryExitsWithTwo();
};

void ExplainCommandTest::explainsInText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");

    const QString group = QStringLiteral("Fl(2)W.10s\n"
                                         "Group flashing (2), white, every 10 seconds\n"
                                         "W 500 ms\ndark 1000 ms\nW 500 ms\ndark 8000 ms\n");
    QTest::newRow("INT 1") << QStringList{"--explain", "Fl(2)W.10s"} << group;
    QTest::newRow("equals sign") << QStringList{"--explain=Fl(2)W.10s"} << group;
    QTest::newRow("newlines are spaces") << QStringList{"--explain", "Fl.(2)W.\nperiod 10s\n"} << group;
    QTest::newRow("fixed and flashing") << QStringList{"--explain", "FFl.R.5s"}
                                        << "FFl.R.5s\nFixed and flashing, red, every 5 seconds\nR 500 ms brighter\nR 4500 ms\n";
}

void ExplainCommandTest::explainsInText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const Run run = runTrainer(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
}

void ExplainCommandTest::explainsInJson()
{
    const Run run = runTrainer({"--json", "--explain", "Fl.(2)W.\nperiod 10s\nfl. 0.5s, ec. 1.0s"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             QStringLiteral("{\"entry\": \"Fl(2)W.10s\", \"reading\": \"Group flashing (2), white, every 10 seconds; "
                            "timed as the list of lights gives it\", \"racon\": false, \"period_ms\": 10000, "
                            "\"colours\": [\"W\"], \"phases\": [{\"colour\": \"W\", \"ms\": 500}, {\"colour\": null, "
                            "\"ms\": 1000}, {\"colour\": \"W\", \"ms\": 500}, {\"colour\": null, \"ms\": 8000}]}\n"));

    // A sector light: the phases of its first colour, every colour listed.
    const Run sector = runTrainer({"--explain", "Oc.WRG.4s", "--json"});
    QCOMPARE(sector.exitCode, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(sector.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("colours").toArray(), QJsonArray({"W", "R", "G"}));
    QCOMPARE(o.value("period_ms").toInt(), 4000);
    const QJsonArray phases = o.value("phases").toArray();
    QCOMPARE(phases.size(), 2);
    QCOMPARE(phases[0].toObject().value("colour").toString(), QStringLiteral("W"));
    QCOMPARE(phases[0].toObject().value("ms").toInt(), 3000);
    QVERIFY(phases[1].toObject().value("colour").isNull());
}

void ExplainCommandTest::explainsARaconInJson()
{
    const Run run = runTrainer({"--explain", "D(- \u2022 \u2022 )\nperiod 30s", "--json"});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("entry").toString(), QStringLiteral("Racon(D)"));
    QCOMPARE(o.value("racon").toBool(), true);
    QCOMPARE(o.value("period_ms").toInt(), 30000);
    QVERIFY(o.value("colours").toArray().isEmpty());
    QVERIFY(o.value("phases").toArray().isEmpty());
    QVERIFY(o.value("reading").toString().startsWith(u"Radar beacon (racon) answering with D in Morse"));
}

void ExplainCommandTest::refusedEntryExitsWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    QTest::newRow("text") << QStringList{"--explain", "Dir.Xq"}
                          << "cannot read 'Xq' at 5: expected a rhythm such as Fl, Oc, Q\n";
    QTest::newRow("json") << QStringList{"--explain", "Fl(2W", "--json"} << "cannot read 'W' at 5: expected '+' or ')'\n";
    QTest::newRow("no entry") << QStringList{"--explain"}
                              << "--explain needs a chart entry, such as --explain \"Fl(2)W.10s\"\n";
}

void ExplainCommandTest::refusedEntryExitsWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const Run run = runTrainer(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, err);
}

QTEST_GUILESS_MAIN(ExplainCommandTest)
#include "tst_explain_command.moc"

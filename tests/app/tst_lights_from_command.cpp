// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/terminal_run.h"
#include "tests/support/test_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = vardelume::test::TerminalRun;

Run runTrainer(const QStringList &arguments)
{
    return vardelume::test::runWithoutScreen(QStringLiteral(VARDELUME_PROGRAM), arguments);
}

const QString Header = u"featureNumber,name,position,characteristic,heightFeetMeters,range,structure,remarks\n"_qs;

// Two lights a mile apart: a sector light, red 300°-020° and white to 090°, and a buoy with no range.
const QString Fixture = Header
                        + u"\"9001\n  X0001\",Fixture Head.,\"50°00'00\"\"N \n5°00'00\"\"W\",\"Fl.W.R.\nperiod 5s\",,"
                          "\"W. 10 \nR. 7\",Tower.,\"R. 300°-020°, W.-090°.\"\n"
                          "9002,Fixture Buoy.,\"50°01'00\"\"N \n5°00'00\"\"W\",Q.G.,,,Buoy.,\n"
                          "9003,Far Light.,\"51°00'00\"\"N \n5°00'00\"\"W\",Fl.W.,,5,Tower.,\n"_qs;

} // namespace

class LightsFromCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheLightsThatReachInText_data();
    void listsTheLightsThatReachInText();
    void listsTheLightsThatReachInJson();
    void readsTheListCarriedInTheProgram();
    void refusesWithTwo_data();
    void refusesWithTwo();
    void seesTheNight_data();
    void seesTheNight();

private:
    QString writeList(const QString &name, const QString &text);
    QTemporaryDir dir_;
    QString fixture_;
};

QString LightsFromCommandTest::writeList(const QString &name, const QString &text)
{
    return vardelume::testing::writtenFile(dir_, name, text.toUtf8());
}

void LightsFromCommandTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    fixture_ = writeList(u"fixture.csv"_qs, Fixture);
}

// Bearings and distances worked with python3 apart from the program (initial great-circle course,
// spherical law of cosines on 3440.065 NM).
void LightsFromCommandTest::listsTheLightsThatReachInText_data()
{
    QTest::addColumn<QStringList>("position");
    QTest::addColumn<QString>("lines");

    const QString obscuredAndBuoy =
        u"50°00.40'N 005°00.50'W (%1): 2\n"
        "9001 X0001  Fixture Head.  141.2°  0.51 NM  obscured  Fl.W.R. period 5s\n"
        "9002  Fixture Buoy.  028.2°  0.68 NM  G  Q.G.  (no range listed: taken as 2 NM)\n"_qs;
    QTest::newRow("degrees and minutes") << QStringList{u"50°00.4'N 5°00.5'W"_qs} << obscuredAndBuoy;
    QTest::newRow("without marks, as several arguments") << QStringList{u"50"_qs, u"00.4N"_qs, u"005"_qs, u"00.5W"_qs}
                                                         << obscuredAndBuoy;
    QTest::newRow("decimal degrees, the west negative")
        << QStringList{u"49.975"_qs, u"-4.99"_qs}
        << u"49°58.50'N 004°59.40'W (%1): 1\n9001 X0001  Fixture Head.  345.6°  1.55 NM  R  Fl.W.R. period 5s\n"_qs;
    // At the light itself no bearing means anything.
    QTest::newRow("at a light") << QStringList{u"50°01'N 5°00'W"_qs}
        << u"50°01.00'N 005°00.00'W (%1): 2\n9002  Fixture Buoy.  here  G  Q.G.  (no range listed: taken as 2 NM)\n"
           "9001 X0001  Fixture Head.  180.0°  1.00 NM  obscured  Fl.W.R. period 5s\n"_qs;
    QTest::newRow("nothing reaches") << QStringList{u"50.5 -5"_qs} << u"50°30.00'N 005°00.00'W (%1): 0\n"_qs;
}

void LightsFromCommandTest::listsTheLightsThatReachInText()
{
    QFETCH(QStringList, position);
    QFETCH(QString, lines);

    const Run run = runTrainer(QStringList{u"--lights-from"_qs} + position + QStringList{u"--list"_qs, fixture_});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"Lights whose range reaches "_qs + lines.arg(fixture_));
}

void LightsFromCommandTest::listsTheLightsThatReachInJson()
{
    const Run run = runTrainer({u"--json"_qs, u"--list"_qs, fixture_, u"--lights-from"_qs, u"50 00.4N 005 00.5W"_qs});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonArray lights = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(lights.size(), 2);
    const QJsonObject head = lights[0].toObject();
    QCOMPARE(head.value(u"number").toString(), u"9001 X0001"_qs);
    QCOMPARE(head.value(u"id").toString(), u"9001"_qs);
    QCOMPARE(head.value(u"source").toString(), u"list"_qs);
    QCOMPARE(head.value(u"name").toString(), u"Fixture Head."_qs);
    QCOMPARE(head.value(u"bearing").toDouble(), 141.2);
    QCOMPARE(head.value(u"distance_nm").toDouble(), 0.51);
    QCOMPARE(head.value(u"colour").toString(), u"obscured"_qs);
    QCOMPARE(head.value(u"entry").toString(), u"Fl.W.R. period 5s"_qs);
    const QJsonObject buoy = lights[1].toObject();
    QCOMPARE(buoy.value(u"colour").toString(), u"G"_qs);
    QCOMPARE(buoy.value(u"range_nm").toDouble(), 2.0);
    QCOMPARE(buoy.value(u"range_assumed").toBool(), true);
}

void LightsFromCommandTest::readsTheListCarriedInTheProgram()
{
    const Run run = runTrainer({u"--lights-from"_qs, u"50.66 -1.45"_qs});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), u"Lights whose range reaches 50°39.60'N 001°27.00'W (List of Lights, Pub. 114 (sample), and OpenStreetMap): 8"_qs);
    QVERIFY2(lines.contains(u"584 A0528  -Needles.  271.5°  5.40 NM  R  Oc.(2)W.R.G. period 20s fl. 2.0s, ec. 2.0s fl. 14.0s, ec. 2.0s"_qs),
             qPrintable(run.out));
    // Off the Lizard, which the list's sample lacks, OpenStreetMap's Lizard is seen, white, in its arc
    // (seamark:light:1:sector_start 250, sector_end 120).
    const Run lizard = runTrainer({u"--json"_qs, u"--lights-from"_qs, u"49°57.5'N 5°12.1'W"_qs});
    QCOMPARE(lizard.exitCode, 0);
    const QJsonArray seen = QJsonDocument::fromJson(lizard.out.toUtf8()).array();
    QVERIFY(!seen.isEmpty());
    const QJsonObject head = seen.first().toObject();
    QCOMPARE(head.value(u"name").toString(), u"Lizard Point"_qs);
    QCOMPARE(head.value(u"source").toString(), u"openstreetmap"_qs);
    QCOMPARE(head.value(u"id").toString(), u"node/1546248934"_qs);
    QCOMPARE(head.value(u"number").toString(), u"A0060"_qs);
    QCOMPARE(head.value(u"colour").toString(), u"W"_qs);
}

void LightsFromCommandTest::refusesWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    const QString positions = u": write it as 50°08.3'N 4°59.8'W, 50 08.3N 004 59.8W or 50.138 -4.997"_qs;
    QTest::newRow("no position") << QStringList{u"--lights-from"_qs}
                                 << u"--lights-from needs a position, such as --lights-from \"50°08.3'N 4°59.8'W\""_qs;
    QTest::newRow("half a position") << QStringList{u"--lights-from"_qs, u"50°08.3'N"_qs}
                                     << u"cannot read the position '50°08.3'N'"_qs + positions;
    QTest::newRow("words") << QStringList{u"--lights-from"_qs, u"Falmouth"_qs}
                           << u"cannot read the position 'Falmouth'"_qs + positions;
    QTest::newRow("a list alone") << QStringList{u"--list"_qs, u"x.csv"_qs}
                                  << u"--list goes with --lights-from POSITION or --night-chart."_qs;
    QTest::newRow("with --explain") << QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--explain"_qs, u"Fl.W."_qs}
                                    << u"--explain and --lights-from go one at a time."_qs;
    QTest::newRow("a negative height of eye") << QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--eye-height"_qs, u"-2"_qs}
                                              << u"the height of eye '-2' is no height: give metres from 0 to 200"_qs;
    QTest::newRow("an eye above any bridge") << QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--eye-height"_qs, u"5000"_qs}
                                             << u"the height of eye '5000' is no height: give metres from 0 to 200"_qs;
    QTest::newRow("no visibility") << QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--visibility"_qs, u"0"_qs}
                                   << u"the visibility '0' is no visibility: give nautical miles above 0, up to 100"_qs;
    QTest::newRow("an endless visibility")
        << QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--visibility"_qs, u"inf"_qs}
        << u"the visibility 'inf' is no visibility: give nautical miles above 0, up to 100"_qs;
    QTest::newRow("visibility in words") << QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--visibility"_qs, u"good"_qs}
                                         << u"the visibility 'good' is no visibility: give nautical miles above 0, up to 100"_qs;
    QTest::newRow("a night without a position") << QStringList{u"--visibility"_qs, u"5"_qs}
                                                << u"--eye-height and --visibility go with --lights-from POSITION."_qs;
    QTest::newRow("no such list") << QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--list"_qs, u"/nonexistent/list.csv"_qs}
                                  << u"cannot read the lights of '/nonexistent/list.csv': there is no such file"_qs;

    // A list that does not read whole answers nothing rather than half.
    const auto withList = [](const QString &path) {
        return QStringList{u"--lights-from"_qs, u"50 -5"_qs, u"--list"_qs, path};
    };
    const QString other = writeList(u"other.csv"_qs, u"a,b\n1,2\n"_qs);
    QTest::newRow("not a list of lights") << withList(other)
                                          << u"cannot read the lights of '%1': it is neither a list of lights (CSV with "
                                             "the columns name and characteristic), an OpenStreetMap file (Overpass "
                                             "JSON, OSM XML or PBF) nor an ENC cell"_qs.arg(other);
    const QString open = writeList(u"open.csv"_qs, Fixture + u"9004,\"Unclosed,\n"_qs);
    QTest::newRow("a quote not closed") << withList(open)
                                        << u"cannot read the lights of '%1': line 11: a quoted field is not closed"_qs.arg(open);
    const QString nowhere = writeList(u"nowhere.csv"_qs, Header + u"9005,Nowhere.,nowhere,Fl.W.,,,,\n"_qs);
    QTest::newRow("no light that reads")
        << withList(nowhere)
        << u"cannot read the lights of '%1': it holds no light that reads (line 2: Nowhere.: the position 'nowhere' "
           "does not read)"_qs.arg(nowhere);
    // Nothing that is not a regular file is opened: a FIFO would block the open, /dev/zero never end.
    QTest::newRow("a device") << withList(u"/dev/zero"_qs)
                              << u"cannot read the lights of '/dev/zero': it is not a regular file (a pipe or a device)"_qs;
    QTest::newRow("a folder") << withList(dir_.path())
                              << u"cannot read the lights of '%1': it is a folder that holds no ENC cell"_qs.arg(dir_.path());
}

void LightsFromCommandTest::refusesWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);

    const Run run = runTrainer(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"vardelume: "_qs + err + u"\nTry 'vardelume --help' for the options.\n"_qs);
}

// A light of 30 m and 20 M, and one of no elevation and 5 M: the geographic range from 3 m is
// 2.08 (√30 + √3) = 15.00 M; the luminous ranges (Allard's law, IALA E-200-2) worked apart with python3.
const QString Night = Header
                      + u"9101,High Light.,\"50°00'00\"\"N \n5°00'00\"\"W\",\"Fl.(2)W.\nperiod 10s\",\"98\n30\",20,Tower.,\n"
                        "9102,Low Light.,\"50°00'00\"\"N \n5°00'00\"\"W\",Q.G.,,5,Post.,\n"_qs;

void LightsFromCommandTest::seesTheNight_data()
{
    QTest::addColumn<QStringList>("night");
    QTest::addColumn<QString>("position"); // of the vessel, due south of the lights
    QTest::addColumn<QStringList>("seen");  // of each light listed: geographic, luminous, seen
    QTest::newRow("the eye alone, 3 M off") << QStringList{u"--eye-height"_qs, u"3"_qs} << u"49°57'N 5°W"_qs
                                            << QStringList{u"15 20 light"_qs, u"null 5 light"_qs};
    QTest::newRow("below the horizon, its loom") << QStringList{u"--eye-height"_qs, u"3"_qs} << u"49°43'N 5°W"_qs
                                                 << QStringList{u"15 20 below the horizon loom"_qs};
    QTest::newRow("a higher eye raises it") << QStringList{u"--eye-height"_qs, u"10"_qs} << u"49°43'N 5°W"_qs
                                            << QStringList{u"17.97 20 light"_qs};
    QTest::newRow("poor visibility") << QStringList{u"--visibility"_qs, u"2"_qs} << u"49°57'N 5°W"_qs
                                     << QStringList{u"15 5.68 light"_qs}; // the low light reaches 2.14 M
    QTest::newRow("a clear night reaches past the nominal range")
        << QStringList{u"--visibility"_qs, u"20"_qs, u"--eye-height"_qs, u"30"_qs} << u"49°35'N 5°W"_qs
        << QStringList{u"22.79 33.22 below the horizon loom"_qs};
}

void LightsFromCommandTest::seesTheNight()
{
    QFETCH(QStringList, night);
    QFETCH(QString, position);
    QFETCH(QStringList, seen);
    const QString list = writeList(u"night.csv"_qs, Night);
    const Run run = runTrainer(QStringList{u"--lights-from"_qs, position, u"--list"_qs, list, u"--json"_qs} + night);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QStringList got;
    for (const QJsonValue &value : QJsonDocument::fromJson(run.out.toUtf8()).array()) {
        const QJsonObject light = value.toObject();
        const QJsonValue geographic = light.value(u"geographic_range_nm");
        got << (geographic.isNull() ? u"null"_qs : QString::number(geographic.toDouble())) + u' '
                   + QString::number(light.value(u"luminous_range_nm").toDouble()) + u' ' + light.value(u"seen").toString()
                   + (light.value(u"loom").toBool() ? u" loom"_qs : QString());
    }
    QCOMPARE(got, seen);
    // In text the same lights, one a line under a line that names the night.
    const Run text = runTrainer(QStringList{u"--lights-from"_qs, position, u"--list"_qs, list} + night);
    QCOMPARE(text.out.count(u'\n'), seen.size() + 1);
    QVERIFY2(text.out.startsWith(u"Lights seen from "_qs), qPrintable(text.out));
}

QTEST_GUILESS_MAIN(LightsFromCommandTest)
#include "tst_lights_from_command.moc"

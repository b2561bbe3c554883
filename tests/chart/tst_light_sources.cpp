// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_origin.h"
#include "chart/lights_file.h"
#include "chart/merged_lights.h"
#include "chart/shipped_lights.h"
#include "tests/support/test_files.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace vardelume::chart;

namespace {

// A light as a reader of any source makes one: its numbers, place and entry.
ChartedLight light(LightSource source, const QString &id, const QString &numbers, GeoPosition at, const QString &entry)
{
    ChartedLight made;
    made.source = source;
    made.id = id;
    made.listed.featureNumber = numbers;
    made.position = at;
    const ReadResult read = readChartEntry(entry);
    if (!read.ok())
        qFatal("the test's entry %s does not read", qPrintable(entry));
    made.entry = *read.entry;
    return made;
}

ChartedLights of(QList<ChartedLight> lights)
{
    ChartedLights set;
    set.lights = std::move(lights);
    return set;
}

// A place this many metres north of another.
GeoPosition north(GeoPosition from, double metres)
{
    return destination(from, 0, metres / 1852.0);
}

const GeoPosition Lizard{49.9598, -5.2017};

} // namespace

class LightSourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void oneLightOfTwoSourcesIsShownOnce_data();
    void oneLightOfTwoSourcesIsShownOnce();
    void theFirstSourceStandsAndTheOthersFollowInOrder();
    void aFileIsReadByItsContentNotItsName_data();
    void aFileIsReadByItsContentNotItsName();
    void anEncCellOrItsFolderIsReadWithItsLand();
    void aListIsReadInBlocksAndCanBeCancelled();
    void theShippedLightsAreReadOnceWithTheirSource();
};

void LightSourcesTest::oneLightOfTwoSourcesIsShownOnce_data()
{
    QTest::addColumn<ChartedLight>("other");
    QTest::addColumn<bool>("same");
    const QString entry = QStringLiteral("Fl.W.3s");
    QTest::newRow("the international number, spaces aside")
        << light(LightSource::OpenStreetMap, "node/1", "A 0060", north(Lizard, 900), "Fl(2)W.10s") << true;
    QTest::newRow("80 m off, of the same class, colour and period")
        << light(LightSource::OpenStreetMap, "node/2", "", north(Lizard, 80), entry) << true;
    QTest::newRow("another colour besides")
        << light(LightSource::OpenStreetMap, "node/3", "", north(Lizard, 10), "Fl.WR.3s") << false;
    QTest::newRow("150 m off") << light(LightSource::OpenStreetMap, "node/4", "", north(Lizard, 150), entry) << false;
    QTest::newRow("another period") << light(LightSource::OpenStreetMap, "node/5", "", north(Lizard, 20), "Fl.W.5s") << false;
    QTest::newRow("another class") << light(LightSource::OpenStreetMap, "node/6", "", north(Lizard, 20), "Oc.W.3s") << false;
    // Fl(2) at 3 s is no light the reader plays; the group alone is changed.
    ChartedLight grouped = light(LightSource::OpenStreetMap, "node/7", "", north(Lizard, 20), entry);
    grouped.entry.groups = {2};
    QTest::newRow("another group") << grouped << false;
    QTest::newRow("another international number, far off")
        << light(LightSource::OpenStreetMap, "node/8", "A 0061", north(Lizard, 900), entry) << false;
}

void LightSourcesTest::oneLightOfTwoSourcesIsShownOnce()
{
    QFETCH(ChartedLight, other);
    QFETCH(bool, same);
    const ChartedLight listed = light(LightSource::List, "58", "58\nA0060", Lizard, "Fl.W.3s");
    QCOMPARE(sameLight(listed, other), same);
    int left = -1;
    const ChartedLights merged = mergeLights(of({listed}), of({other}), &left);
    QCOMPARE(left, same ? 1 : 0);
    QCOMPARE(merged.lights.size(), same ? 1 : 2);
    QCOMPARE(merged.lights.first().source, LightSource::List);
}

void LightSourcesTest::theFirstSourceStandsAndTheOthersFollowInOrder()
{
    const ChartedLights list = of({light(LightSource::List, "1", "1\nA0001", {50, -4}, "Fl.W.5s"),
                                   light(LightSource::List, "2", "2", {51, -4}, "Q.G.")});
    const ChartedLights osm = of({light(LightSource::OpenStreetMap, "node/9", "", {52, -4}, "Iso.W.2s"),
                                  light(LightSource::OpenStreetMap, "way/3", "", north({51, -4}, 30), "Q.G."),
                                  light(LightSource::OpenStreetMap, "node/7", "A 0001", {50, -4}, "Fl.W.5s"),
                                  light(LightSource::OpenStreetMap, "node/8", "", {53, -4}, "F.R.")});
    int left = 0;
    const ChartedLights merged = mergeLights(list, osm, &left);
    QStringList ids;
    for (const ChartedLight &l : merged.lights)
        ids << l.id;
    QCOMPARE(ids, (QStringList{"1", "2", "node/9", "node/8"}));
    QCOMPARE(left, 2);
    QVERIFY(originInWords(merged.lights.at(2)).contains(QStringLiteral("© OpenStreetMap contributors")));
    QVERIFY(originInWords(merged.lights.at(2)).contains(QStringLiteral("ODbL")));
    QVERIFY(!originInWords(merged.lights.at(0)).contains(QStringLiteral("OpenStreetMap")));
}

void LightSourcesTest::aFileIsReadByItsContentNotItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    const QByteArray list = "\xEF\xBB\xBF\"featureNumber\",\"name\",\"position\",\"characteristic\"\n"
                            "1,Mole,\"60°10'00\"\"N 24°57'00\"\"E\",Fl.R.\n";
    QTest::newRow("a list, quoted header, byte order mark") << "lights.txt" << list << int(LightsKind::List);
    QTest::newRow("Overpass JSON named .csv")
        << "export.csv" << QByteArray("{\n  \"version\": 0.6,\n  \"elements\": [\n") << int(LightsKind::OpenSeaMap);
    QTest::newRow("OSM XML") << "a.xml" << QByteArray("<?xml version='1.0'?>\n<osm version=\"0.6\">\n") << int(LightsKind::OpenSeaMap);
    QTest::newRow("a PBF's first blob")
        << "a.bin" << QByteArray("\0\0\0\x0d\x0a\x09OSMHeader\x18", 15) << int(LightsKind::OpenSeaMap);
    QTest::newRow("an ISO 8211 leader") << "US4MD81M.txt" << QByteArray("001653LE1 0900073   6604") << int(LightsKind::EncCells);
    QTest::newRow("CSV of other columns") << "lights.csv" << QByteArray("a,b\n1,2\n") << int(LightsKind::Unknown);
    QTest::newRow("JSON that is no export") << "lights.json" << QByteArray("[1, 2]") << int(LightsKind::Unknown);
    QTest::newRow("nothing") << "empty.csv" << QByteArray() << int(LightsKind::Unknown);
}

void LightSourcesTest::aFileIsReadByItsContentNotItsName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QCOMPARE(int(kindOfFirstBytes(bytes)), kind);
    QTemporaryDir dir;
    const ChartedLights read = readLightsFrom(vardelume::testing::writtenFile(dir, name, bytes));
    if (kind == int(LightsKind::List)) {
        QCOMPARE(read.error, QString());
        QCOMPARE(read.lights.size(), 1);
        QCOMPARE(read.sourceTitle, name);
    } else {
        QVERIFY(!read.error.isEmpty());
        QVERIFY(read.lights.isEmpty());
    }
}

void LightSourcesTest::anEncCellOrItsFolderIsReadWithItsLand()
{
    for (const QString &path : {QStringLiteral(VARDELUME_ENC_DIR "/US4MD81M/US4MD81M.000"), QStringLiteral(VARDELUME_ENC_DIR)}) {
        const LightsAndLand read = readLightsAndLandFrom(path);
        QCOMPARE(read.lights.error, QString());
        QCOMPARE(read.lights.lights.size(), 148);
        QCOMPARE(read.lights.lights.first().source, LightSource::Enc);
        QVERIFY(!read.land.isEmpty());
        QCOMPARE(readLightsFrom(path).lights.size(), 148);
    }
}

void LightSourcesTest::aListIsReadInBlocksAndCanBeCancelled()
{
    QByteArray csv = "featureNumber,name,position,characteristic\n";
    for (int row = 1; row <= 5000; ++row)
        csv += QByteArray::number(row) + ",Buoy,\"60°10'00\"\"N 24°57'00\"\"E\",Fl.R.\n";
    QBuffer buffer(&csv);
    buffer.open(QIODevice::ReadOnly);
    QList<double> told;
    ReadingWatch watch;
    watch.progressed = [&told](double done) { told << done; };
    const ChartedLights all = readChartedLights(buffer, watch);
    QCOMPARE(all.error, QString());
    QCOMPARE(all.lights.size(), 5000);
    // A block at a time, never the file whole; then the entries; always onwards, to the end.
    QVERIFY(std::count_if(told.begin(), told.end(), [](double d) { return d <= 0.5; }) > 1);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QCOMPARE(told.last(), 1.0);
    // Cancelled after the first block: what came before, and why it stopped.
    buffer.seek(0);
    watch.cancelled = [&told] { return !told.isEmpty(); };
    told.clear();
    const ChartedLights some = readChartedLights(buffer, watch);
    QCOMPARE(some.error, QStringLiteral("the reading was cancelled"));
    QVERIFY(some.lights.size() < 5000);
    // A field beyond any real remark is refused with its line.
    QByteArray huge = "featureNumber,name,position,characteristic,remarks\n1,Mole,\"60 10N 24 57E\",Fl.R.,\"";
    huge += QByteArray(MaxListFieldChars + 10, 'x') + "\"\n";
    QBuffer hugeBuffer(&huge);
    hugeBuffer.open(QIODevice::ReadOnly);
    QVERIFY(readChartedLights(hugeBuffer).error.startsWith(QStringLiteral("line 2: a field holds more than")));
}

void LightSourcesTest::theShippedLightsAreReadOnceWithTheirSource()
{
    const ChartedLights &shipped = shippedLights();
    QCOMPARE(&shipped, &shippedLights());
    const ShippedCounts counts = shippedCounts();
    QVERIFY(counts.listed > 900);
    QCOMPARE(shipped.lights.size(), counts.listed + counts.openStreetMap - counts.sameAsListed);
    QVERIFY(originInWords(shipped.lights.first()).contains(QStringLiteral("Pub. 114")));
    // The Great Britain export fills what the list's sample lacks, each light once.
    // As data/README.md gives them.
    QCOMPARE(counts.listed, 904);
    QCOMPARE(counts.openStreetMap, 501);
    QCOMPARE(counts.sameAsListed, 131);
    QCOMPARE(shipped.lights.size(), 1274);
    for (const char *major : {"Lizard Point", "Longships", "Wolf Rock", "Bishop Rock"}) {
        int found = 0;
        for (const ChartedLight &l : shipped.lights)
            found += l.name == QLatin1String(major) && l.source == LightSource::OpenStreetMap;
        QVERIFY2(found == 1, major);
    }
    // A light both hold (the list's A5406, OpenStreetMap's "A 5406") stands once, as the list gives it.
    QList<LightSource> holding;
    for (const ChartedLight &l : shipped.lights)
        if (internationalNumbers(l).contains(QStringLiteral("A5406")))
            holding << l.source;
    QCOMPARE(holding, QList<LightSource>{LightSource::List});
}

QTEST_GUILESS_MAIN(LightSourcesTest)
#include "tst_light_sources.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// OpenSeaMap lights: the tags of a seamark read as a list's entry would be, the three forms of one export
// (Overpass JSON, OSM XML, PBF) giving the same lights, the Great Britain export, and files that are not
// OpenStreetMap data at all.
#include "chart/entry_words.h"
#include "chart/openseamap.h"
#include "chart/timing_rules.h"
#include "marks/mark_pictures.h"
#include "tests/support/test_files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "openseamap_export.h"

#include <sys/stat.h>

using namespace vardelume::chart;

namespace {

OsmTags tagsOf(const QString &text)
{
    OsmTags tags;
    for (const QString &pair : text.split(u'|', Qt::SkipEmptyParts))
        tags.insert(pair.section(u'=', 0, 0).trimmed(), pair.section(u'=', 1));
    return tags;
}

QString arcsText(const ChartedLight &light)
{
    QStringList arcs;
    for (const LightArc &arc : light.arcs)
        arcs << arc.text;
    return arcs.join(QStringLiteral(", "));
}

} // namespace

class TestOpenSeaMap : public QObject
{
    Q_OBJECT

private slots:
    void seamarkReading_data();
    void seamarkReading();
    void structure();
    void noLight();
    void sameLightsFromEveryForm();
    void greatBritainExport();
    void refusedFiles_data();
    void refusedFiles();
    void cutShortPbfKeepsWhatCameBefore();
    void sniffing_data();
    void sniffing();
};

namespace {
// "L:colour=red" stands for "seamark:light:colour=red" in the table.
OsmTags lightTags(QString text)
{
    return tagsOf(text.replace(QStringLiteral("L:"), QStringLiteral("seamark:light:")));
}

// Each class of OpenSeaMap's character (LITCHR), its group, period and sequence.
void addClassRows()
{
    QTest::newRow("group flashing") << "L:character=Fl|L:group=2|L:colour=white|L:period=10|L:sequence=0.5+(1.5),0.5+(7.5)|L:height=12|L:range=15"
                                    << "Fl(2)W.10s12m15M" << "" << "";
    QTest::newRow("occulting") << "L:character=Oc|L:colour=red|L:period=6|L:sequence=4+(2)" << "Oc.R.6s" << "" << "";
    QTest::newRow("composite group") << "L:character=Fl|L:group=(2+1)|L:colour=green|L:period=10" << "Fl(2+1)G.10s" << "" << "";
    QTest::newRow("group of one") << "L:character=Fl|L:group=1|L:colour=red|L:period=3" << "Fl.R.3s" << "" << "";
    QTest::newRow("long-flashing") << "L:character=LFl|L:colour=white|L:period=10" << "LFl.W.10s" << "" << "";
    QTest::newRow("isophase") << "L:character=Iso|L:colour=red|L:period=4" << "Iso.R.4s" << "" << "";
    QTest::newRow("fixed") << "L:character=F|L:colour=green" << "F.G" << "" << "";
    QTest::newRow("quick") << "L:character=Q|L:colour=green" << "Q.G" << "" << "";
    QTest::newRow("very quick group") << "L:character=VQ|L:group=3|L:colour=white|L:period=5" << "VQ(3)W.5s" << "" << "";
    QTest::newRow("ultra quick") << "L:character=UQ|L:colour=white" << "UQ.W" << "" << "";
    QTest::newRow("interrupted quick") << "L:character=IQ|L:colour=green|L:period=13" << "IQ.G.13s" << "" << "";
    QTest::newRow("interrupted very quick") << "L:character=IVQ|L:colour=white|L:period=10" << "IVQ.W.10s" << "" << "";
    QTest::newRow("interrupted ultra quick") << "L:character=IUQ|L:colour=white|L:period=10" << "IUQ.W.10s" << "" << "";
    QTest::newRow("Morse") << "L:character=Mo|L:group=U|L:colour=white|L:period=15" << "Mo(U)W.15s" << "" << "";
    QTest::newRow("fixed and flashing") << "L:character=FFl|L:colour=white|L:period=10" << "FFl.W.10s" << "" << "";
    QTest::newRow("F+Fl") << "L:character=F+Fl|L:colour=red|L:period=5" << "FFl.R.5s" << "" << "";
    QTest::newRow("Q+LFl") << "L:character=Q+LFl|L:group=6|L:colour=white|L:period=15" << "Q(6)+LFl.W.15s" << "" << "";
    QTest::newRow("VQ+LFl") << "L:character=VQ+LFl|L:group=6|L:colour=white|L:period=10" << "VQ(6)+LFl.W.10s" << "" << "";
    QTest::newRow("alternating fixed") << "L:character=Al|L:colour=white;green" << "Al.WG" << "" << "";
    QTest::newRow("alternating flashing") << "L:character=Al.Fl|L:colour=white;red|L:period=5" << "Al.Fl.WR.5s" << "" << "";
    QTest::newRow("alternating occulting") << "L:character=Al.Oc|L:colour=white;red|L:period=6" << "Al.Oc.WR.6s" << "" << "";
    QTest::newRow("alternating long-flashing") << "L:character=Al.LFl|L:colour=white;green|L:period=10" << "Al.LFl.WG.10s" << "" << "";
    QTest::newRow("colours with ; alternate") << "L:character=Fl|L:colour=white;red|L:period=5" << "Al.Fl.WR.5s" << "" << "";
    QTest::newRow("every colour") << "L:character=F|L:colour=blue" << "F.Bu" << "" << "";
    QTest::newRow("status") << "L:character=F|L:colour=red|L:status=occasional" << "F.R(occas)" << "" << "";
}

// What does not read is named, and the light keeps the rest.
void addUnreadRows()
{
    for (const char *value : {"UQ+LFl", "FlLFl", "Fl+LFl", "OcFl", "Oc+Fl", "FLFl", "F+LFl", "Al.Gr", "FI"})
        QTest::addRow("unread %s", value) << QStringLiteral("L:character=%1|L:colour=white|L:period=10").arg(QLatin1String(value))
                                          << "W.10s" << "" << QStringLiteral("seamark:light:character=%1").arg(QLatin1String(value));
    QTest::newRow("unread character, timed by its sequence")
        << "L:character=OcFl|L:colour=white|L:period=10|L:sequence=7+(1)+1+(1)" << "W.10s" << ""
        << "seamark:light:character=OcFl";
    QTest::newRow("no character") << "L:colour=red|L:range=3" << "R.3M" << "" << "";
    QTest::newRow("alternating of one colour") << "L:character=Al.Fl|L:colour=white|L:period=5" << "Fl.W.5s" << ""
                                               << "seamark:light:character=Al.Fl";
    QTest::newRow("colour of no light") << "L:character=Fl|L:colour=magenta|L:period=5" << "Fl.W.5s" << ""
                                        << "seamark:light:colour=magenta";
    QTest::newRow("group of a class without") << "L:character=Iso|L:group=2|L:colour=white|L:period=4" << "Iso.W.4s" << ""
                                              << "seamark:light:group=2";
    QTest::newRow("sequence longer than the period") << "L:character=Fl|L:colour=white|L:period=5|L:sequence=1+(9)"
                                                     << "Fl.W.5s" << "" << "seamark:light:sequence=1+(9)";
    QTest::newRow("sequence that does not read") << "L:character=Fl|L:colour=white|L:period=5|L:sequence=short long"
                                                 << "Fl.W.5s" << "" << "seamark:light:sequence=short long";
    QTest::newRow("fixed light with a period") << "L:character=F|L:colour=red|L:period=5" << "F.R" << ""
                                               << "seamark:light:period=5";
    QTest::newRow("measures with units") << "L:character=F|L:colour=red|L:height=12 m|L:range=-3" << "F.R" << ""
                                         << "seamark:light:height=12 m ; seamark:light:range=-3";
    QTest::newRow("unknown tags") << "L:character=F|L:colour=red|L:radius=5|L:100:colour=white|L:exhibition=sometimes"
                                  << "F.R" << ""
                                  << "seamark:light:100:colour=white ; seamark:light:radius=5 ; seamark:light:exhibition=sometimes";
}

// Sectors, true bearings from seaward, clockwise from start to end.
void addSectorRows()
{
    QTest::newRow("sectors") << "L:1:character=Fl|L:1:group=2|L:1:colour=red|L:1:period=10|L:1:range=11|L:1:sector_start=189|L:1:sector_end=327|"
                                "L:2:character=Fl|L:2:group=2|L:2:colour=white|L:2:period=10|L:2:range=15|L:2:sector_start=327|L:2:sector_end=189"
                             << "Fl(2)WR.10s15-11M" << "R. 189°-327°, W. 327°-189°" << "";
    QTest::newRow("numbered lights take the unnumbered tags")
        << "L:character=Oc|L:period=6|L:1:colour=green|L:1:sector_start=182|L:1:sector_end=262.5|L:2:colour=white|L:2:sector_start=262.5|L:2:sector_end=264"
        << "Oc.WG.6s" << "G. 182°-262.5°, W. 262.5°-264°" << "";
    QTest::newRow("one sector is a visible arc") << "L:1:character=Fl|L:1:colour=white|L:1:period=3|L:1:range=26|L:1:sector_start=250|L:1:sector_end=120"
                                                 << "Fl.W.3s26M" << "Visible 250°-120°" << "";
    QTest::newRow("sector of its own class") << "L:1:character=Oc|L:1:colour=white|L:1:period=10|L:1:sector_start=0|L:1:sector_end=90|"
                                                "L:2:character=Iso|L:2:colour=red|L:2:period=4|L:2:sector_start=90|L:2:sector_end=180"
                                             << "Oc.WR.10s" << "W. 000°-090°, Iso.R.4s 090°-180°" << "";
    QTest::newRow("sector of its own class, no period") << "L:1:character=Fl|L:1:colour=green|L:1:period=6|L:1:sector_start=40|L:1:sector_end=115|"
                                                           "L:2:character=Oc|L:2:group=4|L:2:colour=white|L:2:sector_start=115|L:2:sector_end=174"
                                                        << "Fl.WG.6s" << "G. 040°-115°, Oc(4)W 115°-174°" << "";
    QTest::newRow("intensified sector") << "L:1:character=Fl|L:1:colour=white|L:1:period=5|L:1:sector_start=0|L:1:sector_end=90|L:1:visibility=intensified|"
                                           "L:2:character=Fl|L:2:colour=red|L:2:period=5|L:2:sector_start=90|L:2:sector_end=180"
                                        << "Fl.WR.5s" << "W. 000°-090°, Intensified 000°-090°, R. 090°-180°" << "";
    QTest::newRow("obscured sector") << "L:character=Fl|L:colour=white|L:period=5|L:1:sector_start=100|L:1:sector_end=150|L:1:visibility=obscured"
                                     << "Fl.W.5s" << "Obscured 100°-150°" << "";
    QTest::newRow("sector limit that does not read") << "L:1:character=F|L:1:colour=red|L:1:sector_start=north|L:1:sector_end=90"
                                                     << "F.R" << "" << "seamark:light:1:sector_start=north ; seamark:light:1:sector_end=90";
}

// Several lights at one structure.
void addSeveralLightRows()
{
    QTest::newRow("directional") << "L:1:category=directional|L:1:character=Oc|L:1:colour=red|L:1:period=6|L:1:orientation=212.5|"
                                    "L:2:category=directional|L:2:character=Oc|L:2:colour=white|L:2:period=6|L:2:orientation=215|"
                                    "L:3:category=directional|L:3:character=Oc|L:3:colour=green|L:3:period=6|L:3:orientation=218.5"
                                 << "Dir.Oc.WRG.6s" << "" << "";
    QTest::newRow("one above the other") << "L:1:category=upper|L:1:character=F|L:1:colour=red|L:2:category=lower|L:2:character=F|L:2:colour=red"
                                         << "2 F.R(vert)" << "" << "";
    QTest::newRow("a lamp of each colour") << "L:1:category=upper|L:1:character=F|L:1:colour=green|L:2:category=lower|L:2:character=F|L:2:colour=red"
                                           << "2 F.GR(vert)" << "" << "";
    QTest::newRow("multiple") << "L:character=F|L:colour=red|L:multiple=3|L:category=vertical" << "3 F.R(vert)" << "" << "";
    QTest::newRow("another light beside a sector light")
        << "L:1:character=Fl|L:1:colour=white|L:1:period=5|L:1:sector_start=0|L:1:sector_end=180|L:2:character=Q|L:2:colour=yellow"
        << "Fl.W.5s, Q.Y" << "Visible 000°-180°" << "";
    QTest::newRow("an unnumbered light beside numbered ones")
        << "L:character=Q|L:colour=yellow|L:1:character=Fl|L:1:colour=white|L:1:period=5|L:1:sector_start=0|L:1:sector_end=180"
        << "Fl.W.5s, Q.Y" << "Visible 000°-180°" << "";
}

} // namespace

void TestOpenSeaMap::seamarkReading_data()
{
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QString>("int1");
    QTest::addColumn<QString>("arcs");
    QTest::addColumn<QString>("unread");
    addClassRows();
    addUnreadRows();
    addSectorRows();
    addSeveralLightRows();
}

void TestOpenSeaMap::seamarkReading()
{
    QFETCH(QString, tags);
    QFETCH(QString, int1);
    QFETCH(QString, arcs);
    QFETCH(QString, unread);
    QString why;
    const auto light = seamarkLight(lightTags(tags), GeoPosition{50, -5}, QStringLiteral("node/1"), &why);
    QVERIFY2(light, qPrintable(why));
    QCOMPARE(int1Form(light->entry), int1);
    QCOMPARE(arcsText(*light), arcs);
    QCOMPARE(light->unreadDetails.join(QStringLiteral(" ; ")), unread);
    // The entry the list's notation gives reads as the same light, phases and all.
    const ReadResult again = readChartEntry(light->listed.characteristic);
    if (light->entry.rhythmNamed && again.ok()) {
        QCOMPARE(again.entry->listedPhases, light->entry.listedPhases);
        QCOMPARE(again.entry->rhythm, light->entry.rhythm);
    }
    // It plays, from every side: each sector's phases fill its period.
    for (double bearing = 0; bearing < 360; bearing += 15) {
        const Sighting seen = whatIsSeen(*light, destination(light->position, bearing, 0.5));
        const QList<Phase> phases = phasesOfOnePeriod(seen.entry, seen.colourIndex);
        for (const Phase &phase : phases)
            QVERIFY(phase.ms > 0);
        if (const auto period = playedPeriodMs(seen.entry))
            QCOMPARE(totalMs(phases), qint64(*period));
    }
    QCOMPARE(light->source, LightSource::OpenStreetMap);
    QCOMPARE(light->id, QStringLiteral("node/1"));
}

void TestOpenSeaMap::structure()
{
    const auto buoy = seamarkLight(tagsOf(QString::fromStdString([] {
                                        std::string text;
                                        for (const auto &[k, v] : smallExport().front().tags)
                                            text += k + '=' + v + '|';
                                        return text;
                                    }())),
                                    GeoPosition{50, -5}, QStringLiteral("node/1"));
    QVERIFY(buoy && buoy->standsOn);
    StandsOn south;
    south.type = QStringLiteral("buoy_cardinal");
    south.category = QStringLiteral("south");
    south.shape = QStringLiteral("pillar");
    south.colours = QStringList{QStringLiteral("yellow"), QStringLiteral("black")};
    south.colourPattern = QStringLiteral("horizontal");
    south.topmarkShape = QStringLiteral("2 cones down");
    QCOMPARE(*buoy->standsOn, south);
    QCOMPARE(buoy->listed.structure, QStringLiteral("South cardinal buoy, yellow over black pillar, topmark 2 cones down"));
    QCOMPARE(buoy->name, QStringLiteral("South Rock")); // seamark:name before name
    QCOMPARE(buoy->sourceNote, QStringLiteral("© OpenStreetMap contributors, ODbL 1.0"));
    // The pane chooses the mark's picture from these words, as from the list's structure column.
    const vardelume::MarkPicture *picture = vardelume::pictureOfStructure(buoy->listed.structure);
    QVERIFY(picture);
    QCOMPARE(picture->name, QStringLiteral("south-cardinal-pillar"));

    const auto port = seamarkLight(lightTags(QStringLiteral("seamark:type=buoy_lateral|seamark:buoy_lateral:category=port|"
                                                            "seamark:buoy_lateral:colour=red|seamark:buoy_lateral:shape=can|"
                                                            "seamark:buoy_lateral:system=iala-a|L:character=Fl|L:colour=red|"
                                                            "L:period=4|name=No 3")),
                                   GeoPosition{50, -5}, QStringLiteral("node/2"));
    QVERIFY(port);
    QCOMPARE(port->listed.structure, QStringLiteral("Port lateral buoy (A), red can"));
    QVERIFY(vardelume::pictureOfStructure(port->listed.structure));
    QCOMPARE(vardelume::pictureOfStructure(port->listed.structure)->name, QStringLiteral("port-lateral-a-can"));
    QCOMPARE(port->name, QStringLiteral("No 3"));
    const auto channel = seamarkLight(lightTags(QStringLiteral("seamark:type=beacon_lateral|seamark:beacon_lateral:category=preferred_channel_port|"
                                                               "seamark:beacon_lateral:colour=green;red;green|seamark:beacon_lateral:colour_pattern=horizontal|"
                                                               "seamark:topmark:shape=cone, point up|seamark:topmark:colour=green|L:character=Fl|"
                                                               "L:group=2+1|L:colour=green|L:period=10")),
                                      GeoPosition{50, -5}, QStringLiteral("node/3"));
    QVERIFY(channel);
    QCOMPARE(channel->listed.structure,
             QStringLiteral("Preferred channel to port lateral beacon, green over red over green, topmark cone, point up, green"));
    QVERIFY(!vardelume::pictureOfStructure(channel->listed.structure)); // a beacon: the pictures are of buoys
    const auto vessel = seamarkLight(lightTags(QStringLiteral("seamark:type=light_vessel|seamark:light_vessel:colour=red|L:character=Fl|"
                                                              "L:colour=white|L:period=30|L:exhibition=24h|seamark:information=Red hull")),
                                     GeoPosition{50, -5}, QStringLiteral("node/4"));
    QVERIFY(vessel);
    QCOMPARE(vessel->listed.structure, QStringLiteral("Light vessel, red"));
    QCOMPARE(vessel->standsOn->type, QStringLiteral("light_vessel"));
    QCOMPARE(vessel->listed.remarks, QStringLiteral("Shown 24 hours. Red hull"));
    const auto safeWater = seamarkLight(lightTags(QStringLiteral("seamark:type=buoy_safe_water|seamark:buoy_safe_water:colour=red;white|"
                                                                 "seamark:buoy_safe_water:colour_pattern=vertical|seamark:buoy_safe_water:shape=spherical|"
                                                                 "L:character=Iso|L:colour=white|L:period=4")),
                                        GeoPosition{50, -5}, QStringLiteral("node/5"));
    QVERIFY(safeWater);
    QCOMPARE(safeWater->listed.structure, QStringLiteral("Safe water buoy, spherical, red and white in vertical stripes"));
    QCOMPARE(vardelume::pictureOfStructure(safeWater->listed.structure)->name, QStringLiteral("safe-water-spherical"));
}

void TestOpenSeaMap::noLight()
{
    QString why;
    QVERIFY(!seamarkLight(lightTags(QStringLiteral("L:reference=A 1|L:height=5")), GeoPosition{}, QStringLiteral("node/7"), &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(hasLightTags(lightTags(QStringLiteral("L:reference=A 1"))));
    QVERIFY(!hasLightTags(tagsOf(QStringLiteral("seamark:light_float:colour=red|seamark:type=light_float"))));
}

void TestOpenSeaMap::sameLightsFromEveryForm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Named for what they are not: the form is told by content.
    const QString json = vardelume::testing::writtenFile(dir, QStringLiteral("export.txt"), overpassJson(smallExport()));
    const QString xml = dir.filePath(QStringLiteral("export.json"));
    const QString pbf = dir.filePath(QStringLiteral("export.osm"));
    writeOsm(smallExport(), xml, "osm");
    writeOsm(smallExport(), pbf, "pbf");

    const ChartedLights fromJson = readOpenSeaMap(json);
    QCOMPARE(fromJson.error, QString());
    QStringList ids;
    for (const ChartedLight &light : fromJson.lights)
        ids << light.id;
    QCOMPARE(ids, (QStringList{"node/1", "node/2", "node/8", "way/10"}));
    QCOMPARE(fromJson.skipped.size(), 2); // node/7 names no light; way/11 has no nodes in the file
    QVERIFY(fromJson.skipped.join(u'\n').contains(QStringLiteral("way/11")));
    const ChartedLight &tower = fromJson.lights.last();
    QCOMPARE(int1Form(tower.entry), QStringLiteral("Fl(3)W.15s"));
    QCOMPARE(tower.entry.listedPhases.size(), 6);
    QVERIFY(qAbs(tower.position.latitude - 50.25) < 1e-9 && qAbs(tower.position.longitude + 5.15) < 1e-9);
    QCOMPARE(fromJson.lights.at(1).number(), QStringLiteral("A3348"));

    for (const QString &path : {xml, pbf}) {
        const ChartedLights other = readOpenSeaMap(path);
        QCOMPARE(other.error, QString());
        QCOMPARE(other.skipped.size(), fromJson.skipped.size());
        QCOMPARE(other.lights.size(), fromJson.lights.size());
        for (qsizetype k = 0; k < other.lights.size(); ++k) {
            const ChartedLight &a = fromJson.lights.at(k), &b = other.lights.at(k);
            QCOMPARE(b.id, a.id);
            QCOMPARE(b.entry, a.entry);
            QCOMPARE(b.arcs, a.arcs);
            QCOMPARE(b.ranges, a.ranges);
            QCOMPARE(b.standsOn, a.standsOn);
            QCOMPARE(b.unreadDetails, a.unreadDetails);
            QCOMPARE(b.listed.structure, a.listed.structure);
            // OSM files keep seven decimals of a degree.
            QVERIFY(qAbs(b.position.latitude - a.position.latitude) < 1e-6);
            QVERIFY(qAbs(b.position.longitude - a.position.longitude) < 1e-6);
        }
    }
}

void TestOpenSeaMap::greatBritainExport()
{
    const ChartedLights gb = readOpenSeaMap(QStringLiteral(VARDELUME_DATA_DIR "/openseamap-great-britain.json"));
    QCOMPARE(gb.error, QString());
    QCOMPARE(gb.lights.size(), 501);
    QCOMPARE(gb.skipped.size(), 0);
    const auto find = [&](const QString &name) -> const ChartedLight * {
        for (const ChartedLight &light : gb.lights)
            if (light.name == name)
                return &light;
        return nullptr;
    };
    const struct
    {
        const char *name, *int1, *arcs, *number;
    } majors[]{
        {"Lizard Point", "Fl.W.3s70m26M", "Visible 250°-120°", "A0060"},
        {"Longships", "Fl(2)WR.10s35m15-11M", "R. 189°-327°, W. 327°-189°", "A0028"},
        {"Wolf Rock", "Fl.W.15s34m23M", "", "A0030"},
        {"Bishop Rock", "Fl(2)W.15s44m20M", "", "A0002"},
    };
    for (const auto &major : majors) {
        const ChartedLight *light = find(QString::fromUtf8(major.name));
        QVERIFY2(light, major.name);
        QCOMPARE(int1Form(light->entry), QString::fromUtf8(major.int1));
        QCOMPARE(arcsText(*light), QString::fromUtf8(major.arcs));
        QCOMPARE(light->number(), QString::fromUtf8(major.number));
    }
    // Bishop Rock is a way: it stands at the mean of its nodes, on the rock.
    const ChartedLight *bishop = find(QStringLiteral("Bishop Rock"));
    QCOMPARE(bishop->id, QStringLiteral("way/462386374"));
    QVERIFY(distanceMiles(bishop->position, GeoPosition{49.8723, -6.4449}) < 0.05);
    // The Lizard is seen white from the south, in its arc, and hidden from inland, behind its arc.
    const ChartedLight *lizard = find(QStringLiteral("Lizard Point"));
    const Sighting south = whatIsSeen(*lizard, GeoPosition{49.75, -5.2});
    QVERIFY(south.seen());
    QCOMPARE(south.colourText(), QStringLiteral("W"));
    QCOMPARE(whatIsSeen(*lizard, GeoPosition{50.1, -5.0}).sight, Sight::Obscured);
    // Longships shows red towards Land's End (the light bearing 189° to 327°) within 11 M, white to seaward.
    const ChartedLight *longships = find(QStringLiteral("Longships"));
    QCOMPARE(whatIsSeen(*longships, destination(longships->position, 135, 5)).colourText(), QStringLiteral("R"));
    QCOMPARE(whatIsSeen(*longships, destination(longships->position, 135, 12)).sight, Sight::OutOfRange);
    QCOMPARE(whatIsSeen(*longships, destination(longships->position, 0, 13)).colourText(), QStringLiteral("W"));
}

void TestOpenSeaMap::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("JSON of another kind") << "other.json" << QByteArray(R"({"type": "FeatureCollection", "features": []})");
    QTest::newRow("JSON cut short") << "cut.json" << QByteArray(R"({"version": 0.6, "elements": [{"type": "node", "id": 1,)");
    QTest::newRow("text") << "lights.csv" << QByteArray("featureNumber,name,characteristic\n1,A,Fl.W.\n");
    QTest::newRow("empty") << "empty.osm" << QByteArray();
    QTest::newRow("XML bomb") << "bomb.osm"
                              << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE osm [<!ENTITY a \"aaaaaaaaaa\">"
                                            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                            "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>\n"
                                            "<osm version=\"0.6\"><node id=\"1\" lat=\"50\" lon=\"-5\"><tag k=\"seamark:light:colour\" v=\"&e;&e;&e;\"/>"
                                            "</node></osm>\n");
    QTest::newRow("XML cut short") << "cut.osm" << QByteArray("<?xml version=\"1.0\"?>\n<osm version=\"0.6\"><node id=\"1\" lat=\"50\"");
    QTest::newRow("PBF header, then zeros") << "zeros.pbf" << QByteArray("\0\0\0\x0d\x0a\x09OSMHeader", 15) + QByteArray(4096, '\0');
    QTest::newRow("folder") << "folder" << QByteArray();
    QTest::newRow("FIFO") << "fifo" << QByteArray();
    QTest::newRow("2 GB of zeros") << "zeros.osm.pbf" << QByteArray();
}

void TestOpenSeaMap::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (name == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (name == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (name == u"zeros.osm.pbf") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(2LL * 1024 * 1024 * 1024)); // sparse: no space taken
    } else {
        vardelume::testing::writtenFile(dir, name, bytes);
    }
    const ChartedLights read = readOpenSeaMap(path);
    QVERIFY(read.lights.isEmpty());
    QVERIFY2(!read.error.isEmpty(), qPrintable(name));
    QVERIFY2(!read.error.contains(u'\n'), qPrintable(read.error));
}

void TestOpenSeaMap::cutShortPbfKeepsWhatCameBefore()
{
    // Enough nodes for several blocks (libosmium writes 8000 to a block), a light at every hundredth.
    std::vector<Element> many;
    for (qint64 id = 1; id <= 30000; ++id) {
        Element node{'n', id, 50 + double(id) * 1e-5, -5, {}, {}};
        if (id % 100 == 0)
            node.tags = {{"seamark:light:character", "Fl"}, {"seamark:light:colour", "white"}, {"seamark:light:period", "5"}};
        many.push_back(node);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.osm.pbf"));
    writeOsm(many, path, "pbf");
    QCOMPARE(readOpenSeaMap(path).lights.size(), 300);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(file.size() * 3 / 4));
    file.close();
    const ChartedLights cut = readOpenSeaMap(path);
    QVERIFY(!cut.error.isEmpty());
    QVERIFY(!cut.error.contains(u'\n'));
    QVERIFY2(cut.lights.size() > 0 && cut.lights.size() < 300, qPrintable(QString::number(cut.lights.size())));
}

void TestOpenSeaMap::sniffing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("openSeaMap");
    QTest::newRow("Overpass JSON") << QByteArray("\xEF\xBB\xBF\n{\n  \"version\": 0.6,\n  \"elements\": [") << true;
    QTest::newRow("other JSON") << QByteArray("{\"features\": []}") << false;
    QTest::newRow("OSM XML") << QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n<osm version=\"0.6\">") << true;
    QTest::newRow("other XML") << QByteArray("<?xml version='1.0'?><gpx>") << false;
    QTest::newRow("PBF") << QByteArray("\0\0\0\x0e\x0a\x09OSMHeader\x18", 16) << true;
    QTest::newRow("PBF data first") << QByteArray("\0\0\0\x0e\x0a\x07OSMData", 13) << false;
    QTest::newRow("list of lights") << QByteArray("featureNumber,name,position") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestOpenSeaMap::sniffing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, openSeaMap);
    QCOMPARE(looksLikeOpenSeaMap(bytes), openSeaMap);
}

QTEST_GUILESS_MAIN(TestOpenSeaMap)
#include "tst_openseamap.moc"

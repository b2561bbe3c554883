// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/enc_cells.h"
#include "chart/enc_features.h"
#include "chart/entry_words.h"
#include "chart/mercator.h"
#include "enc_test_cell.h"
#include "marks/mark_pictures.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <gdal.h>
#include <ogr_api.h>

using namespace vardelume::chart;

namespace {

// A LIGHTS feature as GDAL reads it, straight from the driver: what the trainer's lights must agree with.
struct GdalLight
{
    QString lnam;
    GeoPosition position;
    QString colours;                 // "W", "WG"
    std::optional<BearingArc> sector;
    std::optional<double> range;
    int litchr = 0;
};

QString lightLetters(const int *codes, int count)
{
    static const QHash<int, QString> letters{{1, "W"}, {3, "R"}, {4, "G"}, {5, "Bu"}, {6, "Y"}, {9, "Am"}, {10, "Vi"}, {11, "Or"}};
    QString text;
    for (int k = 0; k < count; ++k)
        text += letters.value(codes[k], "?");
    return text;
}

QList<GdalLight> gdalLights(const char *updates)
{
    GDALAllRegister();
    const char *drivers[] = {"S57", nullptr};
    const QByteArray option = QByteArray("UPDATES=") + updates;
    const char *options[] = {option.constData(), nullptr};
    GDALDatasetH dataset = GDALOpenEx(QFile::encodeName(CellPath).constData(), GDAL_OF_VECTOR, drivers, options, nullptr);
    QList<GdalLight> lights;
    if (!dataset)
        return lights;
    OGRLayerH layer = GDALDatasetGetLayerByName(dataset, "LIGHTS");
    while (OGRFeatureH f = OGR_L_GetNextFeature(layer)) {
        const auto field = [f](const char *name) { return OGR_F_GetFieldIndex(f, name); };
        const auto set = [f, field](const char *name) { return field(name) >= 0 && OGR_F_IsFieldSetAndNotNull(f, field(name)); };
        GdalLight light;
        light.lnam = QString::fromLatin1(OGR_F_GetFieldAsString(f, field("LNAM")));
        OGRGeometryH point = OGR_F_GetGeometryRef(f);
        light.position = {OGR_G_GetY(point, 0), OGR_G_GetX(point, 0)};
        int count = 0;
        char **colours = OGR_F_GetFieldAsStringList(f, field("COLOUR"));
        QList<int> codes;
        for (; colours && colours[count]; ++count)
            codes << QByteArray(colours[count]).toInt();
        light.colours = lightLetters(codes.constData(), int(codes.size()));
        if (set("SECTR1") && set("SECTR2"))
            light.sector = BearingArc{OGR_F_GetFieldAsDouble(f, field("SECTR1")), OGR_F_GetFieldAsDouble(f, field("SECTR2"))};
        if (set("VALNMR"))
            light.range = OGR_F_GetFieldAsDouble(f, field("VALNMR"));
        light.litchr = OGR_F_GetFieldAsInteger(f, field("LITCHR"));
        lights << light;
        OGR_F_Destroy(f);
    }
    GDALClose(dataset);
    return lights;
}

QString placeKey(const GeoPosition &p)
{
    return QStringLiteral("%1 %2").arg(p.latitude, 0, 'f', 6).arg(p.longitude, 0, 'f', 6);
}

// What a vessel sees from `vessel` by the cell's own values: a light within its nominal range (taken as
// AssumedRangeMiles where the cell gives none) and, for a sector, within its limits; a sector light in
// range but outside every sector is obscured; inside a sector but beyond its range it is not seen. One "place colour" or "place obscured" a light.
QSet<QString> expectedSightings(const QList<GdalLight> &lights, const GeoPosition &vessel)
{
    QHash<QString, QList<const GdalLight *>> places;
    for (const GdalLight &light : lights)
        places[placeKey(light.position)] << &light;
    QSet<QString> seen;
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        const GeoPosition at = it.value().first()->position;
        const double miles = distanceMiles(vessel, at), bearing = bearingDegrees(vessel, at);
        bool any = false, sectored = false, inSector = false;
        double longest = 0;
        for (const GdalLight *light : it.value()) {
            const double range = light->range.value_or(AssumedRangeMiles);
            longest = std::max(longest, range);
            sectored = sectored || light->sector.has_value();
            inSector = inSector || (light->sector && light->sector->contains(bearing));
            if (miles <= range && (!light->sector || light->sector->contains(bearing))) {
                seen << it.key() + u' ' + light->colours;
                any = true;
            }
        }
        if (!any && sectored && !inSector && miles <= longest)
            seen << it.key() + QStringLiteral(" obscured");
    }
    return seen;
}

QSet<QString> trainerSightings(const QList<ChartedLight> &lights, const GeoPosition &vessel)
{
    QSet<QString> seen;
    for (const SeenLight &light : lightsReaching(lights, vessel))
        seen << placeKey(light.light->position) + u' ' + light.sighting.colourText();
    return seen;
}

// The cell with its updates, read once for the tests that only look at it.
const EncCells &theCell()
{
    static const EncCells cells = readEncCells(CellPath);
    return cells;
}

// Whether a point is land by the non-zero rule over the cell's land rings.
bool isLand(const QList<CoastRing> &land, const GeoPosition &place)
{
    const QPointF p = mercator(place.longitude, place.latitude);
    int winding = 0;
    for (const CoastRing &ring : land) {
        if (!ring.bounds.contains(p))
            continue;
        for (qsizetype i = 0; i < ring.points.size(); ++i) {
            const QPointF a = ring.points[i], b = ring.points[(i + 1) % ring.points.size()];
            const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
            if (a.y() <= p.y() && b.y() > p.y() && cross > 0)
                ++winding;
            else if (a.y() > p.y() && b.y() <= p.y() && cross < 0)
                --winding;
        }
    }
    return winding != 0;
}

// A feature of the given class at one place, its attributes written "LITCHR=2;COLOUR=1,3".
EncFeature feature(const QString &objectClass, const QString &attributes, const QString &lnam = "L1")
{
    EncFeature f;
    f.objectClass = objectClass;
    f.lnam = lnam;
    f.position = {38.9, -76.4};
    for (const QString &pair : attributes.split(u';', Qt::SkipEmptyParts))
        f.attributes.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return f;
}

} // namespace

class EncCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void lightsAgreeWithGdal_data();
    void lightsAgreeWithGdal();
    void entriesAsChartsPrintThem_data();
    void entriesAsChartsPrintThem();
    void attributesAsCharted_data();
    void attributesAsCharted();
    void sectorsOfOnePlace();
    void updatesAreApplied();
    void whatLightsStandOn();
    void landAndCoastline();
};

void EncCellsTest::lightsAgreeWithGdal_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("base cell") << CellPath;
    QTest::newRow("its folder") << CellFolder;
}

// From places all over the cell, the lights the trainer sees agree with the cell's lights and sectors
// as GDAL reads them with the updates applied.
void EncCellsTest::lightsAgreeWithGdal()
{
    QFETCH(QString, path);
    const EncCells cells = readEncCells(path);
    QCOMPARE(cells.error, QString());
    const QList<GdalLight> gdal = gdalLights("APPLY");
    QCOMPARE(gdal.size(), 151);
    QSet<QString> places, ids;
    for (const GdalLight &light : gdal)
        places << placeKey(light.position);
    QCOMPARE(cells.lights.lights.size(), places.size());
    for (const ChartedLight &light : cells.lights.lights) {
        QCOMPARE(light.source, LightSource::Enc);
        QVERIFY(light.unreadDetails.isEmpty());
        ids << light.id;
    }
    int positions = 0;
    for (const QString &place : std::as_const(places)) {
        const GeoPosition at{place.section(u' ', 0, 0).toDouble(), place.section(u' ', 1, 1).toDouble()};
        for (double miles : {0.4, 2.5, 12.0}) {
            for (double bearing = 10; bearing < 360; bearing += 90) {
                const GeoPosition vessel = destination(at, bearing, miles);
                QCOMPARE(trainerSightings(cells.lights.lights, vessel), expectedSightings(gdal, vessel));
                ++positions;
            }
        }
    }
    QVERIFY(positions > 1500);
}

void EncCellsTest::entriesAsChartsPrintThem_data()
{
    QTest::addColumn<QString>("lnam");
    QTest::addColumn<QString>("int1");
    QTest::addColumn<int>("sectors");
    QTest::newRow("flashing red, no range") << "022601EC7AD70032" << "Fl.R.4s4.6m" << 0;
    QTest::newRow("with a range") << "022613423A4107EE" << "Fl.G.2.5s4.6m4M" << 0;
    QTest::newRow("quick") << "0226000F7D8CFB1B" << "Q.G.1s4.6m4M" << 0;
    QTest::newRow("composite group") << "022601EC7A500032" << "Fl(2+1)R.6s4.6m4M" << 0;
    QTest::newRow("group of nine") << "0226C7BA448D270F" << "Fl(4+5)G.30s7.6m" << 0;
    QTest::newRow("morse") << "0226000F7DE6FB1B" << "Mo(A)W.8s" << 0;
    QTest::newRow("fixed") << "0226000F7DB0FB1B" << "F.Y.8.5m" << 0;
    QTest::newRow("alternating, as updated") << "0226000D267FFB2A" << "Al.WG" << 0;
    QTest::newRow("sectors: four LIGHTS, one light") << "022616EF07261249" << "Fl.WR.5s13.1m16-11M" << 4;
}

void EncCellsTest::entriesAsChartsPrintThem()
{
    QFETCH(QString, lnam);
    QFETCH(QString, int1);
    QFETCH(int, sectors);
    const EncCells &cells = theCell();
    const auto it = std::find_if(cells.lights.lights.cbegin(), cells.lights.lights.cend(),
                                 [&lnam](const ChartedLight &light) { return light.id == lnam; });
    QVERIFY(it != cells.lights.lights.cend());
    QCOMPARE(int1Form(it->entry), int1);
    QCOMPARE(it->listed.characteristic, int1);
    QCOMPARE(it->sectorIndexes().size(), sectors);
    QVERIFY(it->sourceNote.contains("US4MD81M edition 31, update 3, by Office of Coast Survey"));
    QVERIFY(it->sourceNote.contains("not for navigation"));
}

void EncCellsTest::attributesAsCharted_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("int1");
    QTest::addColumn<QString>("unread"); // part of the first detail not read; empty when all read
    QTest::newRow("occulting group") << "LITCHR=8;SIGGRP=(2);COLOUR=1;SIGPER=6" << "Oc(2)W.6s" << "";
    QTest::newRow("composite group as (2)(1)") << "LITCHR=2;SIGGRP=(2)(1);COLOUR=4;SIGPER=10" << "Fl(2+1)G.10s" << "";
    QTest::newRow("quick plus long flash") << "LITCHR=25;SIGGRP=(6)(1);COLOUR=1;SIGPER=15" << "Q(6)+LFl.W.15s" << "";
    QTest::newRow("group alternating") << "LITCHR=20;SIGGRP=(2);COLOUR=1,3;SIGPER=10" << "Al.Fl(2)WR.10s" << "";
    QTest::newRow("very quick, interrupted") << "LITCHR=10;COLOUR=1;SIGPER=10" << "IVQ.W.10s" << "";
    QTest::newRow("isophase, range, height") << "LITCHR=7;COLOUR=3;SIGPER=4;HEIGHT=12;VALNMR=8" << "Iso.R.4s12m8M" << "";
    QTest::newRow("two lamps one above the other") << "LITCHR=1;COLOUR=3;MLTYLT=2;CATLIT=20" << "2 F.R(vert)" << "";
    QTest::newRow("directional") << "LITCHR=8;COLOUR=1;SIGPER=4;CATLIT=1" << "Dir.Oc.W.4s" << "";
    QTest::newRow("listed phases") << "LITCHR=2;COLOUR=4;SIGPER=4;SIGSEQ=00.4+(03.6)" << "Fl.G.4s" << "";
    QTest::newRow("phases longer than the period") << "LITCHR=2;COLOUR=4;SIGPER=4;SIGSEQ=01.0+(05.0)" << "Fl.G.4s" << "SIGSEQ=01.0+(05.0)";
    QTest::newRow("no class for flash and long flash") << "LITCHR=14;COLOUR=1;SIGPER=10" << "W" << "LITCHR=14 (flash / long-flash)";
    QTest::newRow("no class for ultra quick plus long flash") << "LITCHR=27;SIGGRP=(6)(1);COLOUR=1;SIGPER=10" << "W"
                                                              << "LITCHR=27 (ultra quick-flash plus long-flash)";
    QTest::newRow("not in the catalogue") << "LITCHR=23;COLOUR=1" << "W" << "LITCHR=23 (not in the S-57 catalogue)";
    QTest::newRow("no colour of a light") << "LITCHR=2;COLOUR=12;SIGPER=4" << "Fl.W.4s" << "COLOUR=12 (magenta)";
    QTest::newRow("a group that does not read") << "LITCHR=2;SIGGRP=(x+;COLOUR=3;SIGPER=4" << "Fl.R.4s" << "SIGGRP=(x+";
}

// Each attribute value is read as a chart prints it; a value the trainer cannot play leaves the light
// with what reads, and says what did not.
void EncCellsTest::attributesAsCharted()
{
    QFETCH(QString, attributes);
    QFETCH(QString, int1);
    QFETCH(QString, unread);
    const QList<EncFeature> features{feature("LIGHTS", attributes)};
    const QList<ChartedLight> lights = encLights(features, {"CELL", "1", 0, "Agency"});
    QCOMPARE(lights.size(), 1);
    QCOMPARE(int1Form(lights.first().entry), int1);
    QCOMPARE(lights.first().unreadDetails.isEmpty(), unread.isEmpty());
    if (!unread.isEmpty())
        QVERIFY2(lights.first().unreadDetails.first().startsWith(unread), qPrintable(lights.first().unreadDetails.join(" | ")));
}

// Three LIGHTS at one place: a white flashing sector, a red sector of its own class, an obscured arc.
void EncCellsTest::sectorsOfOnePlace()
{
    const QList<EncFeature> features{
        feature("LIGHTS", "LITCHR=2;COLOUR=1;SIGPER=5;SECTR1=10;SECTR2=100;VALNMR=12", "A"),
        feature("LIGHTS", "LITCHR=8;COLOUR=3;SIGPER=5;SECTR1=100;SECTR2=200;VALNMR=9", "B"),
        feature("LIGHTS", "LITCHR=2;COLOUR=1;LITVIS=7;SECTR1=200;SECTR2=10", "C"),
        feature("BCNSPP", "BCNSHP=3;COLOUR=1;OBJNAM=Test Light"),
    };
    const QList<ChartedLight> lights = encLights(features, {"CELL", "1", 0, "Agency"});
    QCOMPARE(lights.size(), 1);
    const ChartedLight &light = lights.first();
    QCOMPARE(light.id, QString("A"));
    QCOMPARE(light.name, QString("Test Light"));
    QCOMPARE(int1Form(light.entry), QString("Fl.WR.5s12-9M"));
    QCOMPARE(light.arcs.size(), 3);
    QCOMPARE(light.arcs[1].rhythmText, QString("Oc.R.5s"));
    QCOMPARE(light.arcs[2].kind, ArcKind::Obscured);
    const GeoPosition north = destination(light.position, 180 + 50, 5);  // the light bears 050°
    const GeoPosition east = destination(light.position, 180 + 150, 5);  // 150°
    const GeoPosition west = destination(light.position, 180 + 300, 5);  // 300°
    QCOMPARE(whatIsSeen(light, north).colourText(), QString("W"));
    const Sighting red = whatIsSeen(light, east);
    QCOMPARE(red.colourText(), QString("R"));
    QCOMPARE(red.entry.rhythm, Rhythm::Occulting);
    QCOMPARE(whatIsSeen(light, west).sight, Sight::Obscured);
    QCOMPARE(light.standsOn->type, QString("beacon_special_purpose"));
    QCOMPARE(light.standsOn->shape, QString("tower"));
}

// The third update turns the alternating flashing light into an alternating fixed one; read without
// the updates (from memory, where none lies beside it) the cell keeps the flashes.
void EncCellsTest::updatesAreApplied()
{
    const QList<GdalLight> applied = gdalLights("APPLY"), ignored = gdalLights("IGNORE");
    const auto litchr = [](const QList<GdalLight> &lights) {
        return std::find_if(lights.begin(), lights.end(), [](const GdalLight &l) { return l.lnam == "0226000D267FFB2A"; })->litchr;
    };
    QCOMPARE(litchr(applied), 28);
    QCOMPARE(litchr(ignored), 19);
    const auto entryOf = [](const EncCells &cells) {
        for (const ChartedLight &light : cells.lights.lights)
            if (light.id == "0226000D267FFB2A")
                return int1Form(light.entry);
        return QString();
    };
    const EncCells base = readEncCellBytes(cellBytes(), "US4MD81M.000");
    QCOMPARE(base.error, QString());
    QCOMPARE(entryOf(base), QString("Al.Fl.WG"));
    QCOMPARE(base.edition, QString("31, update 0"));
    QCOMPARE(entryOf(readEncCells(CellPath)), QString("Al.WG"));
}

void EncCellsTest::whatLightsStandOn()
{
    const EncCells &cells = theCell();
    QHash<QString, const ChartedLight *> byName;
    for (const ChartedLight &light : cells.lights.lights)
        byName.insert(light.name, &light);
    const ChartedLight *buoy = byName.value("Chesapeake Channel Lighted Buoy CR");
    QVERIFY(buoy && buoy->standsOn);
    QCOMPARE(buoy->standsOn->type, QString("buoy_safe_water"));
    QCOMPARE(buoy->standsOn->shape, QString("pillar"));
    QCOMPARE(buoy->standsOn->colours, QStringList({"red", "white"}));
    QCOMPARE(buoy->standsOn->colourPattern, QString("vertical"));
    QCOMPARE(buoy->standsOn->topmarkShape, QString("sphere"));
    QCOMPARE(buoy->standsOn->topmarkColours, QStringList({"red"}));
    QCOMPARE(buoy->listed.structure, QString("Safe water buoy, IALA region B, pillar, red/white (vertical); topmark: sphere, red"));
    const ChartedLight *junction = byName.value("Saunders Point Shoal Junction Light");
    QVERIFY(junction && junction->standsOn);
    QCOMPARE(junction->standsOn->type, QString("beacon_lateral"));
    QCOMPARE(junction->standsOn->category, QString("preferred_channel_port"));
    QCOMPARE(junction->standsOn->colours, QStringList({"red", "green", "red"}));
    // The pane draws every lighted buoy from its structure's words, as it draws a list's.
    int buoys = 0;
    for (const ChartedLight &light : cells.lights.lights) {
        if (!light.standsOn || !light.standsOn->type.startsWith("buoy"))
            continue;
        ++buoys;
        const vardelume::MarkPicture *picture = vardelume::pictureOfStructure(light.listed.structure);
        QVERIFY2(picture, qPrintable(light.listed.structure));
        const QString &category = light.standsOn->category;
        if (light.standsOn->type == "buoy_lateral")
            QCOMPARE(picture->mark, category + "-lateral-b");
    }
    QVERIFY(buoys > 30);
    const ChartedLight *bell = byName.value("Chesapeake Channel Lighted Bell Buoy 92");
    QVERIFY(bell && bell->listed.remarks.contains("Fog signal: bell"));
    const ChartedLight *racon = byName.value("Chesapeake Channel Lighted Buoy 78");
    QVERIFY(racon && racon->listed.remarks.contains("Racon (Q)"));
}

void EncCellsTest::landAndCoastline()
{
    const EncCells &cells = theCell();
    QVERIFY(cells.land.size() > 50);
    QVERIFY(cells.coastline.size() > 50);
    for (const CoastRing &ring : cells.land)
        QVERIFY(ring.level == 1 || ring.level == 2);
    // Kent Island and Tilghman Island are land; every buoy floats.
    QVERIFY(isLand(cells.land, {38.93, -76.32}));
    QVERIFY(isLand(cells.land, {38.71, -76.335}));
    for (const ChartedLight &light : cells.lights.lights) {
        if (light.standsOn && light.standsOn->type.startsWith("buoy"))
            QVERIFY2(!isLand(cells.land, light.position), qPrintable(light.name));
    }
    QVERIFY(cells.region.contains(QPointF(-76.4358149, 38.8990101)));
}

QTEST_GUILESS_MAIN(EncCellsTest)
#include "tst_enc_cells.moc"

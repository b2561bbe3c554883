// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/charted_light.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace vardelume::chart;

namespace {

const QString ListPath = QStringLiteral(VARDELUME_DATA_DIR "/light-list-england-wales.csv");

const ChartedLights &theList()
{
    static const ChartedLights lights = [] {
        QFile file(ListPath);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot open %s", qPrintable(ListPath));
        return readChartedLights(file);
    }();
    return lights;
}

// The light of the list with this number whose characteristic begins so (a number may carry a
// subsidiary light too).
const ChartedLight &listed(const QString &number, const QString &characteristic)
{
    for (const ChartedLight &light : theList().lights) {
        if (light.number() == number && light.listed.characteristic.startsWith(characteristic))
            return light;
    }
    qFatal("no light %s %s in the list", qPrintable(number), qPrintable(characteristic));
}

QString bearingText(double degrees)
{
    return QString::number(std::round(degrees * 100) / 100, 'g', 6);
}

// One arc in a line: "R 284-295", "Al.WG 65-69 (note)", "G Oc.G. 318-321", "visible 110-133".
QString describe(const LightArc &arc)
{
    QString text;
    switch (arc.kind) {
    case ArcKind::Sector:
        text = arc.alternating ? QStringLiteral("Al.") : QString();
        for (Colour c : arc.colours)
            text += abbreviation(c);
        if (!arc.rhythmText.isEmpty())
            text += u' ' + arc.rhythmText;
        break;
    case ArcKind::Visible: text = QStringLiteral("visible"); break;
    case ArcKind::Obscured: text = QStringLiteral("obscured"); break;
    case ArcKind::Intensified: text = QStringLiteral("intensified"); break;
    case ArcKind::Unintensified: text = QStringLiteral("unintensified"); break;
    }
    text += u' ' + bearingText(arc.arc.from) + u'-' + bearingText(arc.arc.to);
    if (arc.rangeMiles)
        text += QStringLiteral(" %1M").arg(*arc.rangeMiles);
    if (!arc.note.isEmpty())
        text += QStringLiteral(" (%1)").arg(arc.note);
    return text;
}

QString describe(const QList<LightArc> &arcs)
{
    QStringList lines;
    for (const LightArc &arc : arcs)
        lines << describe(arc);
    return lines.join(QStringLiteral("; "));
}

LightListEntry fixture(const QString &characteristic, const QString &range, const QString &remarks)
{
    LightListEntry entry;
    entry.featureNumber = QStringLiteral("9999\nX0001");
    entry.name = QStringLiteral("Fixture.");
    entry.position = QStringLiteral("50°00'00\"N \n5°00'00\"W");
    entry.characteristic = characteristic;
    entry.range = range;
    entry.remarks = remarks;
    return entry;
}

} // namespace

class ChartedLightsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsPositions_data();
    void readsPositions();
    void refusesWhatIsNoPosition_data();
    void refusesWhatIsNoPosition();
    void writesAPositionAsNavigatorsDo();
    void bearingAndDistanceOnTheSphere_data();
    void bearingAndDistanceOnTheSphere();
    void arcsIncludeTheirLimitsAndRunClockwise_data();
    void arcsIncludeTheirLimitsAndRunClockwise();
    void readsTheArcsOfTheRemarks_data();
    void readsTheArcsOfTheRemarks();
    void readsTheRangeColumn_data();
    void readsTheRangeColumn();
    void readersSurviveDamagedText();
    void everyEntryOfTheListIsALightOrSaysWhyNot();
    void everySectorOfTheListPlaysItsColour();
    void aLightOfUnreadSectorsSaysItsColourIsUnknown();
    void seenFromFixedPositions_data();
    void seenFromFixedPositions();
    void aSectorOfItsOwnClassPlaysThatClass();
    void anAlternatingLightReachesAsFarAsItsLongestRange();
    void lightsReachingAreNearestFirst();
};

void ChartedLightsTest::readsPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    const double lat = 50 + 8.3 / 60, lon = -(4 + 59.8 / 60);
    QTest::newRow("degrees minutes seconds") << u"50°08'18\"N 4°59'48\"W"_qs << lat << lon;
    QTest::newRow("as the list prints it") << u"50°39'44.29\"N \n1°35'30.3\"W"_qs << 50 + 39 / 60.0 + 44.29 / 3600
                                           << -(1 + 35 / 60.0 + 30.3 / 3600);
    QTest::newRow("decimal minutes") << u"50°08.3'N 4°59.8'W"_qs << lat << lon;
    QTest::newRow("no marks") << u"50 08.3N 004 59.8W"_qs << lat << lon;
    QTest::newRow("decimal degrees") << u"50.138 -4.997"_qs << 50.138 << -4.997;
    QTest::newRow("decimal degrees with a comma") << u"50.138, -4.997"_qs << 50.138 << -4.997;
    QTest::newRow("decimal degrees with hemispheres") << u"50.5N 1.25W"_qs << 50.5 << -1.25;
    QTest::newRow("south and east") << u"33°51'S 151°12.5'E"_qs << -(33 + 51 / 60.0) << 151 + 12.5 / 60;
    QTest::newRow("two quotes for seconds") << u"50°08'18''N 4°59'48''W"_qs << lat << lon;
    QTest::newRow("primes and spaces") << u"50° 08.3′ N  4° 59.8′ W"_qs << lat << lon;
    QTest::newRow("backtick for minutes") << u"50°08.3`N 4°59.8`W"_qs << lat << lon;
    QTest::newRow("a comma between") << u"50°08.3'N, 4°59.8'W"_qs << lat << lon;
    QTest::newRow("lower case hemispheres") << u"50 08.3n 004 59.8w"_qs << lat << lon;
    // Every Unicode space is a space, between decimal degrees as between the halves.
    QTest::newRow("decimal degrees, a non-breaking space") << u"50.138\u00a0-4.997"_qs << 50.138 << -4.997;
    QTest::newRow("decimal degrees, a thin space and a comma") << u"50.138,\u2009-4.997"_qs << 50.138 << -4.997;
    QTest::newRow("halves, a non-breaking space") << u"50°08.3'N\u00a04°59.8'W"_qs << lat << lon;
}

void ChartedLightsTest::readsPositions()
{
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    const auto position = readPosition(text);
    QVERIFY(position);
    QVERIFY(std::abs(position->latitude - latitude) < 1e-9);
    QVERIFY(std::abs(position->longitude - longitude) < 1e-9);
}

void ChartedLightsTest::refusesWhatIsNoPosition_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("words") << u"Falmouth"_qs;
    QTest::newRow("latitude alone") << u"50°08.3'N"_qs;
    QTest::newRow("one number") << u"50.138"_qs;
    QTest::newRow("longitude without hemisphere") << u"50°08.3'N 4°59.8'"_qs;
    QTest::newRow("longitude first") << u"4°59.8'W 50°08.3'N"_qs;
    QTest::newRow("sixty minutes") << u"50°60'N 4°00'W"_qs;
    QTest::newRow("sixty seconds") << u"50°08'60\"N 4°00'W"_qs;
    QTest::newRow("latitude beyond the pole") << u"91 00N 004 00W"_qs;
    QTest::newRow("decimal latitude beyond the pole") << u"95.0 -4.9"_qs;
    QTest::newRow("longitude beyond 180") << u"50.1 -181"_qs;
    QTest::newRow("decimal degrees before minutes") << u"50.5°08'N 4°59'W"_qs;
    QTest::newRow("something after") << u"50°08.3'N 4°59.8'W x"_qs;
    QTest::newRow("two commas") << u"50°08.3'N,, 4°59.8'W"_qs;
    QTest::newRow("three halves") << u"50°08.3'N 4°59.8'W 3°00'E"_qs;
    QTest::newRow("decimal degrees run together") << u"50.138-4.997"_qs;
    // 120,000 blanks before junk: read forward once (a pattern that backtracked took 17 s).
    QTest::newRow("blanks before junk") << QString(u"50.1"_qs + QString(120000, u' ') + u"x"_qs);
}

void ChartedLightsTest::refusesWhatIsNoPosition()
{
    QFETCH(QString, text);
    QCOMPARE(readPosition(text), std::nullopt);
}

void ChartedLightsTest::writesAPositionAsNavigatorsDo()
{
    QCOMPARE(positionText({50 + 8.3 / 60, -(4 + 59.8 / 60)}), u"50°08.30'N 004°59.80'W"_qs);
    QCOMPARE(positionText({-33.85, 151.5}), u"33°51.00'S 151°30.00'E"_qs);
    // 59.999' rounds up into the next degree, never to 60.00'.
    QCOMPARE(positionText({49.99999, 0.0}), u"50°00.00'N 000°00.00'E"_qs);
    const auto back = readPosition(positionText({50.66230, -1.59175}));
    QVERIFY(back && std::abs(back->latitude - 50.66230) < 1e-4 && std::abs(back->longitude + 1.59175) < 1e-4);
}

// Worked with python3's math module, apart from this code: the bearing by atan2 of the initial course,
// the distance by the spherical law of cosines (the code uses the haversine) on 3440.065 NM.
void ChartedLightsTest::bearingAndDistanceOnTheSphere_data()
{
    QTest::addColumn<double>("fromLat");
    QTest::addColumn<double>("fromLon");
    QTest::addColumn<double>("toLat");
    QTest::addColumn<double>("toLon");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<double>("miles");

    const double eddyLat = 50 + 10 / 60.0 + 50.7 / 3600, eddyLon = -(4 + 15 / 60.0 + 56.3 / 3600);
    const double needlesLat = 50 + 39 / 60.0 + 44.29 / 3600, needlesLon = -(1 + 35 / 60.0 + 30.3 / 3600);
    const double beachyLat = 50 + 44 / 60.0 + 2.16 / 3600, beachyLon = 14 / 60.0 + 28.6 / 3600;
    QTest::newRow("a degree east on the equator") << 0.0 << 0.0 << 0.0 << 1.0 << 90.0 << 60.0405;
    QTest::newRow("a degree north on the meridian") << 0.0 << 0.0 << 1.0 << 0.0 << 0.0 << 60.0405;
    QTest::newRow("Falmouth to the Eddystone") << 50 + 8.3 / 60 << -(4 + 59.8 / 60) << eddyLat << eddyLon << 84.5443
                                               << 28.2340;
    QTest::newRow("Eddystone to the Needles") << eddyLat << eddyLon << needlesLat << needlesLon << 73.1886 << 106.2874;
    QTest::newRow("Needles to Beachy Head") << needlesLat << needlesLon << beachyLat << beachyLon << 85.7607 << 69.8408;
    QTest::newRow("Beachy Head to the Needles") << beachyLat << beachyLon << needlesLat << needlesLon << 267.1792
                                                << 69.8408;
    QTest::newRow("across the date line") << -10.0 << 179.5 << -10.5 << -179.5 << 117.0239 << 66.2714;
    QTest::newRow("nowhere to go") << 50.0 << -5.0 << 50.0 << -5.0 << 0.0 << 0.0;
}

void ChartedLightsTest::bearingAndDistanceOnTheSphere()
{
    QFETCH(double, fromLat);
    QFETCH(double, fromLon);
    QFETCH(double, toLat);
    QFETCH(double, toLon);
    QFETCH(double, bearing);
    QFETCH(double, miles);

    const GeoPosition from{fromLat, fromLon}, to{toLat, toLon};
    QVERIFY2(std::abs(bearingDegrees(from, to) - bearing) < 1e-3, qPrintable(QString::number(bearingDegrees(from, to), 'f', 5)));
    QVERIFY2(std::abs(distanceMiles(from, to) - miles) < 1e-3, qPrintable(QString::number(distanceMiles(from, to), 'f', 5)));
}

void ChartedLightsTest::arcsIncludeTheirLimitsAndRunClockwise_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<bool>("inside");

    QTest::newRow("within") << 284.0 << 295.0 << 290.0 << true;
    QTest::newRow("first limit") << 284.0 << 295.0 << 284.0 << true;
    QTest::newRow("last limit") << 284.0 << 295.0 << 295.0 << true;
    QTest::newRow("the other way round") << 284.0 << 295.0 << 100.0 << false;
    QTest::newRow("through north, after 360") << 288.0 << 60.0 << 10.0 << true;
    QTest::newRow("through north, before 360") << 288.0 << 60.0 << 350.0 << true;
    QTest::newRow("through north, outside") << 288.0 << 60.0 << 200.0 << false;
    QTest::newRow("full circle") << 0.0 << 360.0 << 123.0 << true;
}

void ChartedLightsTest::arcsIncludeTheirLimitsAndRunClockwise()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, bearing);
    QFETCH(bool, inside);
    QCOMPARE(BearingArc({from, to}).contains(bearing), inside);
}

void ChartedLightsTest::readsTheArcsOfTheRemarks_data()
{
    QTest::addColumn<QString>("remarks");
    QTest::addColumn<QString>("arcs");
    QTest::addColumn<QStringList>("unread");

    QTest::newRow("sectors, each from where the last ended")
        << u"R. 284°-295°, W.-028°, R.-054°.\n"_qs << u"R 284-295; W 295-28; R 28-54"_qs << QStringList{};
    QTest::newRow("minutes, and sentences of other things")
        << u"G. 000°-137°30`, W.-139°30`, R.-159°.  Auxiliary light Q.Y.  Shown 24 hours.\n"_qs
        << u"G 0-137.5; W 137.5-139.5; R 139.5-159"_qs << QStringList{u"Auxiliary light Q.Y."_qs, u"Shown 24 hours."_qs};
    QTest::newRow("one visible arc over a place") << u"Visible 110°-133° over Hand Deeps.\n"_qs
                                                  << u"visible 110-133 (over Hand Deeps)"_qs << QStringList{};
    QTest::newRow("several visible arcs") << u"Visible 035°12`-046°12` and 111°54`-122°54`.\n"_qs
                                          << u"visible 35.2-46.2; visible 111.9-122.9"_qs << QStringList{};
    QTest::newRow("sectors of their own class") << u"Oc.G. 318°-321°, Oc.W.-326°, Oc.R.-330°."_qs
                                                << u"G Oc.G. 318-321; W Oc.W. 321-326; R Oc.R. 326-330"_qs << QStringList{};
    QTest::newRow("alternating sectors with notes")
        << u"F.G. 060°-065°, Al.W.G.-069° (W. phase increasing with bearing), F.W.-071°, Al.W.R.-203°30`."_qs
        << u"G F.G. 60-65; Al.WG 65-69 (W. phase increasing with bearing); W F.W. 69-71; Al.WR 71-203.5"_qs
        << QStringList{};
    QTest::newRow("ranges of their own")
        << u"W. 094°-150°, R.(16M)-181°, R.(15M)-200°, W.-011°.  AIS (MMSI No 992351020).\nDGPS Station\n"_qs
        << u"W 94-150; R 150-181 16M; R 181-200 15M; W 200-11"_qs
        << QStringList{u"AIS (MMSI No 992351020)."_qs, u"DGPS Station"_qs};
    QTest::newRow("an unintensified sector") << u"R. 261°-300°, W.-083°, R.(unintens.)-212°, W.-217°, G.-224°."_qs
                                             << u"R 261-300; W 300-83; R 83-212 (unintens.); W 212-217; G 217-224"_qs
                                             << QStringList{};
    QTest::newRow("a comma missing") << u"W. 057°-230° R.-057°.  Wind generator close by."_qs
                                     << u"W 57-230; R 230-57"_qs << QStringList{u"Wind generator close by."_qs};
    QTest::newRow("degree marks missing") << u"W. 250-294°, R.-328°, G.-089."_qs << u"W 250-294; R 294-328; G 328-89"_qs
                                          << QStringList{};
    QTest::newRow("decimals of a degree") << u"R. 284.5°-295°, W.-028.25°."_qs << u"R 284.5-295; W 295-28.25"_qs
                                          << QStringList{};
    QTest::newRow("obscured") << u"Obscured 125°-160°."_qs << u"obscured 125-160"_qs << QStringList{};
    QTest::newRow("intensified") << u"Intensified 022°30`-030°30`.\n"_qs << u"intensified 22.5-30.5"_qs << QStringList{};
    QTest::newRow("one space between sentences") << u"Visible 220°-037°. Unintensified 110°-220°.\n"_qs
                                                 << u"visible 220-37; unintensified 110-220"_qs << QStringList{};
    QTest::newRow("a leading sector, and a fog light's arc left alone")
        << u"G. 233°-043°, R.-067°, W.-099°, leading sector R. 099°-108°.  Fl.W. 5s shown in fog, visible 232°-110°."_qs
        << u"G 233-43; R 43-67; W 67-99; R 99-108 (leading sector)"_qs
        << QStringList{u"Fl.W. 5s shown in fog, visible 232°-110°."_qs};
    QTest::newRow("an arc then words") << u"Visible 096°-090°, obscured in the Downs by South Foreland inshore of 226°."_qs
                                       << u"visible 96-90"_qs
                                       << QStringList{u"obscured in the Downs by South Foreland inshore of 226°"_qs};
    QTest::newRow("an arc then a word") << u"Visible 187°-007°, unintensified landward.\nHorn: 1 bl. ev. 15s (bl. 2.5s, si. 12.5s)\n"_qs
                                        << u"visible 187-7"_qs
                                        << QStringList{u"unintensified landward"_qs, u"Horn: 1 bl. ev. 15s (bl. 2.5s, si. 12.5s)"_qs};
    QTest::newRow("a bearing that is no arc") << u"Visible 046°-058°, intensified 052°."_qs << u"visible 46-58"_qs
                                              << QStringList{u"intensified 052°"_qs};

    // Kept as text: never an arc guessed.
    QTest::newRow("a limit written twice") << u"Intensified 022°30`-030°-30`."_qs << QString()
                                           << QStringList{u"Intensified 022°30`-030°-30`."_qs};
    QTest::newRow("a dash missing") << u"Visible 215°289°."_qs << QString() << QStringList{u"Visible 215°289°."_qs};
    QTest::newRow("obscured within a distance") << u"Obscured 122°-127° within 3 miles of the shore."_qs << QString()
                                                << QStringList{u"Obscured 122°-127° within 3 miles of the shore."_qs};
    QTest::newRow("partially obscured") << u"Partially obscured 347°-019°."_qs << QString()
                                        << QStringList{u"Partially obscured 347°-019°."_qs};
    // St Tudwal's West Island: the obscured arc after what hides the light.
    QTest::newRow("obscured by a place") << u"Obscured by East Island 211°- 231°."_qs << u"obscured 211-231 (by East Island)"_qs
                                         << QStringList{};
    QTest::newRow("obscured by a place, after words") << u"Light obscured within the harbour 100°-120°."_qs
                                                      << u"obscured 100-120 (within the harbour)"_qs << QStringList{u"Light"_qs};
    QTest::newRow("visible over a place first") << u"Visible over Hand Deeps 110°-133°."_qs << u"visible 110-133 (over Hand Deeps)"_qs
                                                << QStringList{};
    // The list prints some degree signs as "?" (Start Point, Folkestone, The Heugh).
    QTest::newRow("a misprinted degree sign") << u"Visible 184?-068?."_qs << u"visible 184-68"_qs << QStringList{};
    QTest::newRow("misprinted degree signs of sectors") << u"R. 129?-139?, W.-010?."_qs << u"R 129-139; W 139-10"_qs << QStringList{};
    QTest::newRow("a question mark of words stays") << u"Shown 1 Sep-31 May?"_qs << QString() << QStringList{u"Shown 1 Sep-31 May?"_qs};
    QTest::newRow("ranges by day") << u"Range W. 7M, R. 5M, G. 5M by day."_qs << QString()
                                   << QStringList{u"Range W. 7M, R. 5M, G. 5M by day."_qs};
    QTest::newRow("flashes that change") << u"Gradually changes from 1 flash to 4 flashes 221°-244°, 4 flashes-117°."_qs
                                         << QString()
                                         << QStringList{u"Gradually changes from 1 flash to 4 flashes 221°-244°, 4 flashes-117°."_qs};
    QTest::newRow("a direction") << u"Directional 339°30`."_qs << QString() << QStringList{u"Directional 339°30`."_qs};
    QTest::newRow("visible by day within a range") << u"Visible 1M 184°30`-198°30` by day."_qs << QString()
                                                   << QStringList{u"Visible 1M 184°30`-198°30` by day."_qs};
    QTest::newRow("a sector without its first limit") << u"W.-028°, R.-054°."_qs << QString()
                                                      << QStringList{u"W.-028°, R.-054°."_qs};
    QTest::newRow("a bearing beyond the circle") << u"R. 284°-395°."_qs << QString() << QStringList{u"R. 284°-395°."_qs};
    QTest::newRow("nothing") << QString() << QString() << QStringList{};
}

void ChartedLightsTest::readsTheArcsOfTheRemarks()
{
    QFETCH(QString, remarks);
    QFETCH(QString, arcs);
    QFETCH(QStringList, unread);

    const ReadRemarks read = readRemarks(remarks);
    QCOMPARE(describe(read.arcs), arcs);
    QCOMPARE(read.unread, unread);
}

void ChartedLightsTest::readsTheRangeColumn_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");

    QTest::newRow("one for all") << u"12"_qs << u"Fl.W.R."_qs << u"*12"_qs;
    QTest::newRow("per colour") << u"W. 11 \nR. 9"_qs << u"Fl.W.R."_qs << u"W11 R9"_qs;
    QTest::newRow("per colour, wide") << u"W.  11 \nR.  6 \nG.  6"_qs << u"Fl.W.R.G."_qs << u"W11 R6 G6"_qs;
    QTest::newRow("a colour twice") << u"W. 19 \nR. 16 \nR. 15"_qs << u"Fl.(5)W.R."_qs << u"W19 R16 R15"_qs;
    QTest::newRow("numbers in the order of the colours") << u"15/10"_qs << u"Fl.W.R."_qs << u"W15 R10"_qs;
    QTest::newRow("decimals") << u"2.5"_qs << u"Fl.G."_qs << u"*2.5"_qs;
    QTest::newRow("none") << QString() << u"Fl.G."_qs << QString();
}

void ChartedLightsTest::readsTheRangeColumn()
{
    QFETCH(QString, column);
    QFETCH(QString, entry);
    QFETCH(QString, ranges);

    QStringList text;
    for (const ListedRange &range : readRanges(column, readChartEntry(entry).entry->colours))
        text << (range.colour ? abbreviation(*range.colour) : u"*"_qs) + QString::number(range.miles);
    QCOMPARE(text.join(u' '), ranges);
}

// The list's own positions and remarks, cut short and with marks put in at random (a fixed seed): the
// readers never read a bearing off the circle, a sector without colour or a place off the globe.
void ChartedLightsTest::readersSurviveDamagedText()
{
    QRandomGenerator random(1852);
    const QString marks = u"°-`'\",.() 0123456789NSEWRGWAl"_qs;
    int arcs = 0, positions = 0;
    for (const ChartedLight &light : theList().lights) {
        for (int variant = 0; variant < 8; ++variant) {
            QString remarks = light.listed.remarks;
            QString position = light.listed.position;
            for (QString *text : {&remarks, &position}) {
                if (text->isEmpty())
                    continue;
                const int at = random.bounded(int(text->size()));
                if (variant % 2)
                    text->truncate(at);
                else
                    text->insert(at, marks[random.bounded(int(marks.size()))]);
            }
            for (const LightArc &arc : readRemarks(remarks).arcs) {
                QVERIFY2(arc.arc.from >= 0 && arc.arc.from <= 360 && arc.arc.to >= 0 && arc.arc.to <= 360, qPrintable(remarks));
                QVERIFY2(arc.kind != ArcKind::Sector || !arc.colours.isEmpty(), qPrintable(remarks));
                ++arcs;
            }
            if (const auto place = readPosition(position)) {
                QVERIFY2(std::abs(place->latitude) <= 90 && std::abs(place->longitude) <= 180, qPrintable(position));
                ++positions;
            }
        }
    }
    QVERIFY(arcs > 0 && positions > 0);
}

void ChartedLightsTest::everyEntryOfTheListIsALightOrSaysWhyNot()
{
    // New Harbor Range, front: "Al.W.R. period 10s, fl. 7.5s, ec. nulls": the light stays, timed by the
    // rules, and says which detail did not read.
    const ChartedLight &front = listed(u"8232 A1560"_qs, u"Al.W.R."_qs);
    QCOMPARE(int1Form(front.entry), u"Al.WR.10s14m16M"_qs);
    QCOMPARE(front.readingNotes, QStringList{u"Phase details not read, timed by the rules: fl. 7.5s, ec. nulls"_qs});

    const ChartedLights &list = theList();
    QCOMPARE(list.error, QString());
    QCOMPARE(list.lights.size() + list.skipped.size(), 951);
    // Radar beacons and fog signals are no lights; every position of the list reads.
    for (const QString &why : list.skipped) {
        QVERIFY2(why.contains(u"radar beacon") || why.contains(u"fog signal") || why.contains(u"entry does not read"),
                 qPrintable(why));
    }
    QCOMPARE(list.lights.first().number(), u"70"_qs);
    QCOMPARE(listed(u"132 A0098"_qs, u"Fl.(2)W."_qs).name, u"Eddystone."_qs);
    // The list leaves a number's second light unnamed: it is the light of the same place.
    QCOMPARE(listed(u"132 A0098"_qs, u"Iso.R."_qs).listed.name, QString());
    QCOMPARE(listed(u"132 A0098"_qs, u"Iso.R."_qs).name, u"Eddystone."_qs);
    // The list prints "^" for a degree; a name shows it as one.
    for (const ChartedLight &light : list.lights)
        QVERIFY2(!light.name.contains(u'^'), qPrintable(light.name));
    QVERIFY(std::any_of(list.lights.cbegin(), list.lights.cend(),
                        [](const ChartedLight &light) { return light.name.contains(u"022\u00b040\u2032"); }));
}

void ChartedLightsTest::everySectorOfTheListPlaysItsColour()
{
    int sectors = 0;
    for (const ChartedLight &light : theList().lights) {
        for (int k : light.sectorIndexes()) {
            // Half a mile off, where the light bears the middle of the sector.
            const LightArc &sector = light.arcs[k];
            const double middle = sector.arc.from + sector.arc.width() / 2;
            const GeoPosition vessel = destination(light.position, middle + 180, 0.5);
            const Sighting seen = whatIsSeen(light, vessel);
            const QString where = QStringLiteral("line %1, %2").arg(light.listed.line).arg(sector.text);
            QVERIFY2(seen.seen(), qPrintable(where));
            QVERIFY2(seen.arc >= 0, qPrintable(where));
            QCOMPARE(seen.colours, light.arcs[seen.arc].colours);
            const QList<Phase> phases = phasesOfOnePeriod(seen.entry, seen.colourIndex);
            int ms = 0;
            for (const Phase &phase : phases) {
                ms += phase.ms;
                if (phase.lit())
                    QVERIFY2(seen.colours.contains(*phase.colour), qPrintable(where));
            }
            QVERIFY2(!phases.isEmpty(), qPrintable(where));
            if (const std::optional<int> period = playedPeriodMs(seen.entry))
                QCOMPARE(ms, *period);
            else
                QVERIFY2(seen.entry.steady(), qPrintable(where));
            ++sectors;
        }
    }
    QVERIFY(sectors > 250);
}

void ChartedLightsTest::aLightOfUnreadSectorsSaysItsColourIsUnknown()
{
    // The list gives these lights of several colours no sectors that read: the colour seen is not guessed.
    // The Heugh's "R. 129?-139?, W.-010?" reads, its "?" taken for the degree signs the list lost.
    QList<int> unknown;
    for (const ChartedLight &light : theList().lights) {
        if (light.entry.sectorLight() && light.sectorIndexes().isEmpty())
            unknown << light.listed.line;
    }
    QCOMPARE(unknown, (QList<int>{4550, 4558, 4565, 4569}));
    const auto heugh = std::find_if(theList().lights.begin(), theList().lights.end(), [](const ChartedLight &l) { return l.listed.line == 3423; });
    QVERIFY(heugh != theList().lights.end() && heugh->sectorIndexes().size() == 2 && heugh->readingNotes.size() == 1);
    const auto light = chartLight(fixture(u"F.W.R.G."_qs, u"W. 6 \nR. 4 \nG. 4"_qs, QString()));
    const Sighting seen = whatIsSeen(*light, destination(light->position, 10, 5));
    QVERIFY(seen.sectorUnknown);
    QCOMPARE(seen.colourText(), u"W/R/G"_qs);
    QCOMPARE(seen.rangeMiles, 6.0);
}

void ChartedLightsTest::seenFromFixedPositions_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<double>("range");
    QTest::addColumn<bool>("assumed");

    // Positions worked with python3 apart from this code: the vessel where the light bears the
    // angle named, so far off. The Needles: R. 261°-300°, W.-083°, R.(unintens.)-212°, W.-217°,
    // G.-224°; ranges W. 17, R. 14 and none for G.
    const QString needles = u"584 A0528"_qs, fl2 = u"Oc.(2)"_qs;
    QTest::newRow("Needles red, 280° 10 NM") << needles << fl2 << 50.63309 << -1.33315 << u"R"_qs << 14.0 << false;
    QTest::newRow("Needles red, 280° 15 NM") << needles << fl2 << 50.61828 << -1.20397 << u"out of range"_qs << 14.0 << false;
    QTest::newRow("Needles white, 030° 15 NM") << needles << fl2 << 50.44578 << -1.78791 << u"W"_qs << 17.0 << false;
    QTest::newRow("Needles unintensified red, 150° 5 NM") << needles << fl2 << 50.73440 << -1.65754 << u"R"_qs << 14.0 << false;
    // No range listed for green: the shortest of the light's counts.
    QTest::newRow("Needles green, 220° 5 NM") << needles << fl2 << 50.72607 << -1.50719 << u"G"_qs << 14.0 << false;
    QTest::newRow("Needles between sectors, 240° 5 NM") << needles << fl2 << 50.70389 << -1.47788 << u"obscured"_qs << 17.0 << false;
    QTest::newRow("Needles between sectors, 240° 20 NM") << needles << fl2 << 50.82797 << -1.13504 << u"out of range"_qs << 17.0 << false;
    // Beachy Head: Fl.(2)W., 16 NM, visible 248°-101°.
    const QString beachy = u"1140 A0840"_qs, fl = u"Fl.(2)W."_qs;
    QTest::newRow("Beachy Head in its arc") << beachy << fl << 50.56738 << 0.24128 << u"W"_qs << 16.0 << false;
    QTest::newRow("Beachy Head behind the head") << beachy << fl << 50.90049 << 0.24128 << u"obscured"_qs << 16.0 << false;
    // Eddystone, 17 NM all round; its subsidiary Iso.R. has no range and is visible 110°-133°.
    const QString eddystone = u"132 A0098"_qs;
    QTest::newRow("Eddystone 16 NM") << eddystone << fl << 50.18001 << -4.68178 << u"W"_qs << 17.0 << false;
    QTest::newRow("Eddystone 17.5 NM") << eddystone << fl << 50.17986 << -4.72079 << u"out of range"_qs << 17.0 << false;
    const QString iso = u"Iso.R."_qs;
    QTest::newRow("no range listed, 1.9 NM") << eddystone << iso << 50.19656 << -4.30845 << u"R"_qs << 2.0 << true;
    QTest::newRow("no range listed, 2.1 NM") << eddystone << iso << 50.19823 << -4.31296 << u"out of range"_qs << 2.0 << true;
    QTest::newRow("no range listed, out of its arc") << eddystone << iso << 50.20423 << -4.25229 << u"obscured"_qs << 2.0 << true;
    // Withyhedge: Dir.W.R.G., F.G. 060°-065°, Al.W.G.-069°, ...; W. 13, R. 5, G. 5.
    const QString withy = u"160 A0117"_qs, dir = u"Dir."_qs;
    QTest::newRow("alternating sector, its longest range") << withy << dir << 50.31971 << -4.22002 << u"WG"_qs << 13.0 << false;
    QTest::newRow("green sector 4 NM") << withy << dir << 50.31447 << -4.21609 << u"G"_qs << 5.0 << false;
    // Walney: "Obscured 122°-127° within 3 miles of the shore" stays text, so the light shows there.
    // St Tudwal's West Island: "Obscured by East Island 211°- 231°"; from here it bears 221°, inside that arc,
    // which a red sector (R.-221°) would otherwise colour.
    QTest::newRow("obscured by an island") << u"5552 A5238"_qs << u"Fl.W.R."_qs << 52.8265 << -4.4389 << u"obscured"_qs
                                           << 14.0 << false;
    QTest::newRow("an obscured arc kept as text") << u"5052 A4820"_qs << u"Fl.W."_qs << 54.09501 << -3.29589 << u"W"_qs
                                                  << 23.0 << false;
    // North Foreland: W. 094°-150°, R.(16M)-181°, R.(15M)-200°, W.-011°; ranges W. 19, R. 16, R. 15.
    const QString foreland = u"1364 A0966"_qs, fl5 = u"Fl.(5)"_qs;
    QTest::newRow("a sector's own range, within") << foreland << fl5 << 51.61276 << 1.51264 << u"R"_qs << 15.0 << false;
    QTest::newRow("a sector's own range, beyond") << foreland << fl5 << 51.62916 << 1.51733 << u"out of range"_qs << 15.0
                                                  << false;
    QTest::newRow("the other red sector's range") << foreland << fl5 << 51.62426 << 1.33748 << u"R"_qs << 16.0 << false;
    // "Unintensified 080°-224°" is drawn, but the light shows there, within its assumed 2 NM.
    QTest::newRow("an unintensified arc") << u"2112 A2702.50"_qs << u"F.R."_qs << 55.02963 << -1.44582 << u"R"_qs << 2.0
                                          << true;
    // Visible 035°12`-046°12` and 111°54`-122°54`.
    const QString rear = u"5068 A4822.10"_qs, isoW = u"Iso.W."_qs;
    QTest::newRow("first of two arcs") << rear << isoW << 54.02171 << -3.19634 << u"W"_qs << 14.0 << false;
    QTest::newRow("second of two arcs") << rear << isoW << 54.08266 << -3.21756 << u"W"_qs << 14.0 << false;
    QTest::newRow("between two arcs") << rear << isoW << 54.05129 << -3.22549 << u"obscured"_qs << 14.0 << false;
}

void ChartedLightsTest::seenFromFixedPositions()
{
    QFETCH(QString, number);
    QFETCH(QString, characteristic);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, colour);
    QFETCH(double, range);
    QFETCH(bool, assumed);

    const Sighting seen = whatIsSeen(listed(number, characteristic), {latitude, longitude});
    QCOMPARE(seen.colourText(), colour);
    QCOMPARE(seen.rangeMiles, range);
    QCOMPARE(seen.rangeAssumed, assumed);
}

void ChartedLightsTest::aSectorOfItsOwnClassPlaysThatClass()
{
    // Fort Blockhouse: Dir.W.R.G., "Oc.G. 310°-316°, Al.W.G.-318°30`, Oc.W.-321°30`, ...".
    const ChartedLight &light = listed(u"960 A0692.50"_qs, u"Dir."_qs);
    const Sighting green = whatIsSeen(light, {50.77823, -1.09301});
    QCOMPARE(green.colourText(), u"G"_qs);
    QCOMPARE(green.entry.rhythm, Rhythm::Occulting);
    QCOMPARE(phasesOfOnePeriod(green.entry, green.colourIndex).first().colour, std::optional(Colour::Green));
    const Sighting alternating = whatIsSeen(light, {50.77740, -1.09431});
    QCOMPARE(alternating.colourText(), u"WG"_qs);
    QVERIFY(alternating.entry.alternating);
    QSet<Colour> shown;
    for (const Phase &phase : phasesOfOnePeriod(alternating.entry, alternating.colourIndex)) {
        if (phase.lit())
            shown.insert(*phase.colour);
    }
    QCOMPARE(shown, (QSet<Colour>{Colour::White, Colour::Green}));

    // A sector light of the light's own class plays the light's entry in the sector's colour.
    const ChartedLight needles = listed(u"584 A0528"_qs, u"Oc.(2)"_qs);
    const Sighting red = whatIsSeen(needles, {50.63309, -1.33315});
    QCOMPARE(red.entry, needles.entry);
    QCOMPARE(needles.entry.colours.at(red.colourIndex), Colour::Red);
}

void ChartedLightsTest::anAlternatingLightReachesAsFarAsItsLongestRange()
{
    const auto light = chartLight(fixture(u"Al.W.R.\nperiod 10s"_qs, u"W. 16 \nR. 12"_qs, QString()));
    QVERIFY(light);
    QCOMPARE(light->number(), u"9999 X0001"_qs);
    const GeoPosition near = destination(light->position, 200, 15);
    const Sighting seen = whatIsSeen(*light, near);
    QCOMPARE(seen.colourText(), u"WR"_qs);
    QCOMPARE(seen.rangeMiles, 16.0);
    QCOMPARE(whatIsSeen(*light, destination(light->position, 200, 16.5)).sight, Sight::OutOfRange);
}

void ChartedLightsTest::lightsReachingAreNearestFirst()
{
    const QList<ChartedLight> &lights = theList().lights;
    // Off the Needles: eight lights reach, two of them from one place (a number's subsidiary light).
    const GeoPosition solent{50.66, -1.45};
    const QList<SeenLight> reaching = lightsReaching(lights, solent);
    QStringList numbers;
    for (const SeenLight &seen : reaching)
        numbers << seen.light->number();
    QCOMPARE(numbers.mid(0, 4), (QStringList{u"624 A0555"_qs, u"596 A0538.10"_qs, u"596 A0538.10"_qs, u"584 A0528"_qs}));
    for (qsizetype k = 1; k < reaching.size(); ++k)
        QVERIFY(reaching[k - 1].sighting.distanceMiles <= reaching[k].sighting.distanceMiles);
    int reached = 0;
    for (const ChartedLight &light : lights) {
        const Sight sight = whatIsSeen(light, solent).sight;
        reached += sight == Sight::OutOfRange ? 0 : 1;
    }
    QCOMPARE(reaching.size(), reached);
    for (const SeenLight &seen : reaching)
        QVERIFY(seen.sighting.distanceMiles <= seen.sighting.rangeMiles);
}

QTEST_GUILESS_MAIN(ChartedLightsTest)
#include "tst_charted_lights.moc"

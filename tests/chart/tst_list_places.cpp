// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_list.h"
#include "chart/list_places.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace vardelume::chart;

namespace {

QList<LightListEntry> readCsv(const QByteArray &csv)
{
    QBuffer buffer;
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    return readLightList(buffer);
}

} // namespace

class ListPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void textsReadAsPrinted_data();
    void textsReadAsPrinted();
    void structuresLoseTheirHeights_data();
    void structuresLoseTheirHeights();
    void placesFollowHeadingsAndDashes();
    void everyPlaceOfTheListReadsCleanly();
};

void ListPlacesTest::textsReadAsPrinted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asPlace"); // a name or heading on its own; else any text of the list
    QTest::addColumn<QString>("words");
    QTest::newRow("bearing") << " -258^." << true << "258°";
    QTest::newRow("bearing with minutes") << " ---Rear, 404 meters 026^30' from front." << true
                                          << "Rear, 404 meters 026°30′ from front";
    QTest::newRow("minutes of the remarks") << "Fl.G. 252^30`-256^30`" << false << "Fl.G. 252°30′-256°30′";
    QTest::newRow("apostrophe of a name") << " --Queen Anne's Battery." << true << "Queen Anne's Battery";
    QTest::newRow("named entities") << "black &ldquo;X&rdquo; &amp; red" << false << "black \u201CX\u201D & red";
    QTest::newRow("numeric entities") << "&#8220;X&#x201D; &#176;" << false << "\u201CX\u201D \u00B0";
    QTest::newRow("unknown entity stays") << "A &bogus; B" << false << "A &bogus; B";
    QTest::newRow("heading in capitals") << "USK RIVER:" << true << "Usk River";
    QTest::newRow("little words") << "ISLE OF WIGHT:" << true << "Isle of Wight";
    QTest::newRow("hyphens and apostrophes") << "WESTON-SUPER-MARE QUEEN'S" << true << "Weston-Super-Mare Queen's";
    QTest::newRow("abbreviations and numbers stay") << "PORT ST. MARY NO 4A NW. (U.K.)" << true
                                                    << "Port St. Mary No 4A NW. (U.K.)";
    QTest::newRow("sub-heading") << " -Cattewater:" << true << "Cattewater";
    QTest::newRow("lines joined") << " -Roker Pier,\nhead.\n" << true << "Roker Pier, head";
    QTest::newRow("mixed case kept") << "CS4 Buoy." << true << "CS4 Buoy";
}

void ListPlacesTest::textsReadAsPrinted()
{
    QFETCH(QString, text);
    QFETCH(bool, asPlace);
    QFETCH(QString, words);
    QCOMPARE(asPlace ? placeWords(text) : listText(text), words);
}

void ListPlacesTest::structuresLoseTheirHeights_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("words");
    QTest::newRow("after a semicolon") << "White post; 7.\n" << "White post";
    QTest::newRow("after a comma") << "CARDINAL BYB, pile, topmark, 10." << "CARDINAL BYB, pile, topmark";
    QTest::newRow("height alone") << "7.\n" << "";
    QTest::newRow("before a further sentence") << "Mast, daymark; 16.\nSecondary structure: LED daymark."
                                               << "Mast, daymark. Secondary structure: LED daymark";
    QTest::newRow("a distance stays") << "Beacon, 0.5 mile off" << "Beacon, 0.5 mile off";
    QTest::newRow("entities decoded") << "Beacon, yellow &ldquo;X&rdquo; topmark.\n" << "Beacon, yellow \u201CX\u201D topmark";
}

void ListPlacesTest::structuresLoseTheirHeights()
{
    QFETCH(QString, structure);
    QFETCH(QString, words);
    QCOMPARE(structureInWords(structure), words);
}

void ListPlacesTest::placesFollowHeadingsAndDashes()
{
    const QList<LightListEntry> list = readCsv(
        "regionHeading,subregionHeading,localHeading,name,characteristic\n"
        "USK RIVER:,,, -Dallimores wharf.,F.G\n"
        "USK RIVER:,,,\" -Alexandra Dock, W. pier.\",F.R\n"
        "USK RIVER:,,, --E. pier.,F.G\n"
        "USK RIVER:,,,,F.G\n"
        "USK RIVER:,,, -Lune Buoy.,Q.W\n"
        "USK RIVER:,,, -RACON,T(-)\n"
        "USK RIVER:,,, --Stone pier.,F.R\n"
        "PLYMOUTH:, -Cattewater:,,\" --Range, front.\",F.R\n"
        "PLYMOUTH:, -Cattewater:,, ---Rear 026^30'.,F.R\n"
        ",,,Charlestown.,F.R\n"
        ",,, -S. breakwater.,F.R\n"
        ",,,Eddystone.,Fl.W.10s\n"
        "FOWEY:,,, -Fowey.,L.Fl.WR.5s\n"
        "FOWEY:,,, --Jetty.,F.R\n");
    const QStringList expected{
        "Usk River - Dallimores wharf",
        "Usk River - Alexandra Dock, W. pier",
        "Usk River - Alexandra Dock, W. pier - E. pier",
        "Usk River - Alexandra Dock, W. pier - E. pier", // a further light of the place above
        "Usk River - Lune Buoy",
        "Usk River - Lune Buoy - Racon",
        "Usk River - Lune Buoy - Stone pier", // a racon is no place to continue
        "Plymouth - Cattewater - Range, front",
        "Plymouth - Cattewater - Range, front - Rear 026°30′",
        "Charlestown",                        // new headings: nothing above continues
        "Charlestown - S. breakwater",
        "Eddystone",
        "Fowey", // the light of the place its heading names, not "Fowey - Fowey"
        "Fowey - Jetty",
    };
    QStringList places;
    for (const LightListEntry &entry : list)
        places << entry.place;
    QCOMPARE(places, expected);
    LightListEntry made;
    made.name = QStringLiteral(" -Pier, head.");
    QCOMPARE(placeOf(made), QStringLiteral("Pier, head"));
}

void ListPlacesTest::everyPlaceOfTheListReadsCleanly()
{
    QFile file(QStringLiteral(VARDELUME_DATA_DIR "/light-list-england-wales.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    static const QRegularExpression unclean(QStringLiteral("\\^|&[#A-Za-z0-9]+;|\\n|^[-\\s]|[.:\\s]$"));
    for (const LightListEntry &entry : readLightList(file)) {
        QVERIFY2(!entry.place.isEmpty() && !unclean.match(entry.place).hasMatch(), qPrintable(entry.place));
        const QStringList parts = entry.place.split(QStringLiteral(" - "));
        for (qsizetype i = 1; i < parts.size(); ++i)
            QVERIFY2(parts.at(i).compare(parts.at(i - 1), Qt::CaseInsensitive) != 0, qPrintable(entry.place));
        const QString structure = structureInWords(entry.structure);
        QVERIFY2(!unclean.match(structure).hasMatch() && !structure.endsWith(u';'), qPrintable(structure));
    }
}

QTEST_GUILESS_MAIN(ListPlacesTest)
#include "tst_list_places.moc"

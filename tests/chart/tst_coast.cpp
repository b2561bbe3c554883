// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/coast.h"
#include "chart/mercator.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <QTest>

using namespace vardelume::chart;

namespace {

bool isLand(const Coast &coast, double longitude, double latitude, int level = int(Coast::Tolerances.size()) - 1)
{
    return coast.isLand(mercator(longitude, latitude), level);
}

// A coast file of one cell (west, south, east, north in 1e-5 degrees) holding `body` as its rings, with the
// checksum that matches, so that what follows the header is what is tried.
QByteArray coastFile(const QList<qint32> &cell, quint32 rings, const QByteArray &body)
{
    QByteArray rest;
    const auto put = [&rest](auto value) {
        const auto little = qToLittleEndian(value);
        rest.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    put(quint32(1));
    for (qint32 edge : cell)
        put(edge);
    rest.append('f');
    put(rings);
    put(quint64(8 + 8 + 4 + 37));
    put(quint64(body.size()));
    rest += body;
    quint64 hash = 0xcbf29ce484222325ULL;
    for (char c : rest)
        hash = (hash ^ quint8(c)) * 0x100000001b3ULL;
    QByteArray file("VLCOAST2");
    const auto little = qToLittleEndian(hash);
    file.append(reinterpret_cast<const char *>(&little), sizeof little);
    return file + rest;
}

} // namespace

class CoastTest : public QObject
{
    Q_OBJECT

private slots:
    void placesLieOnLandOrAtSea_data();
    void placesLieOnLandOrAtSea();
    void coarserLevelsKeepTheShapeWithFewerPoints();
    void theLandRunsOnAcrossCellsWithNoShoreDrawnAlongTheirEdges();
    void aDamagedFileIsRefusedWithItsReason_data();
    void aDamagedFileIsRefusedWithItsReason();
    void aCellThatDoesNotDecodeIsLeftEmpty_data();
    void aCellThatDoesNotDecodeIsLeftEmpty();
};

void CoastTest::placesLieOnLandOrAtSea_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<bool>("land");
    QTest::newRow("Birmingham") << -1.90 << 52.48 << true;
    QTest::newRow("London") << -0.13 << 51.51 << true;
    QTest::newRow("Dartmoor") << -3.95 << 50.57 << true;
    QTest::newRow("Snowdonia") << -4.08 << 53.07 << true;
    QTest::newRow("Paris basin") << 1.5 << 49.35 << true;
    QTest::newRow("Scotland") << -3.5 << 55.95 << true;
    QTest::newRow("Ireland") << -6.9 << 53.5 << true;
    QTest::newRow("Carmarthenshire, either side of a cell's edge at 4 W") << -3.99999 << 51.9 << true;
    QTest::newRow("Carmarthenshire, west of it") << -4.00001 << 51.9 << true;
    QTest::newRow("Yorkshire, on a cell's edge at 54 N") << -1.5 << 54.0 << true;
    QTest::newRow("Norway, inland") << 9.0 << 61.5 << true;
    QTest::newRow("Baltic Sea") << 19.0 << 56.5 << false;
    QTest::newRow("Bay of Biscay, at intermediate resolution") << -5.0 << 45.0 << false;
    QTest::newRow("Madrid, beyond the fine region") << -3.7 << 40.4 << true;
    QTest::newRow("Kazakhstan, a cell all land") << 70.0 << 48.0 << true;
    QTest::newRow("Sahara") << 10.0 << 25.0 << true;
    QTest::newRow("Mid-Pacific, a cell all sea") << -140.0 << 10.0 << false;
    QTest::newRow("Caspian Sea, a lake") << 51.0 << 42.0 << false;
    QTest::newRow("Antarctica, at the chart's southern edge") << 0.0 << -84.0 << true;
    QTest::newRow("Fiji, beside the date line") << 178.0 << -17.8 << true;
    QTest::newRow("Isle of Man") << -4.50 << 54.22 << true;
    QTest::newRow("Guernsey") << -2.58 << 49.46 << true;
    QTest::newRow("English Channel") << -2.0 << 50.2 << false;
    QTest::newRow("Irish Sea") << -5.0 << 53.8 << false;
    QTest::newRow("North Sea") << 2.0 << 53.5 << false;
    QTest::newRow("Bristol Channel") << -4.0 << 51.35 << false;
    QTest::newRow("Lough Neagh, a lake in the land") << -6.45 << 54.6 << false;
}

void CoastTest::placesLieOnLandOrAtSea()
{
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(bool, land);
    for (int level = 0; level < int(Coast::Tolerances.size()); ++level)
        QVERIFY2(isLand(Coast::stored(), longitude, latitude, level) == land,
                 qPrintable(QStringLiteral("at level %1").arg(level)));
}

void CoastTest::coarserLevelsKeepTheShapeWithFewerPoints()
{
    const Coast &coast = Coast::stored();
    QVERIFY(coast.pointCount() > 1000000);
    // Over Great Britain's cells: simplifying the whole world at every level is the chart's work, not
    // the test's.
    const QRectF britain = QRectF(mercator(-6, 50), mercator(2, 56)).normalized();
    qsizetype previous = 0;
    for (int level = 0; level < int(Coast::Tolerances.size()); ++level) {
        qsizetype points = 0;
        for (const CoastRing *ring : coast.ringsTouching(level, britain))
            points += ring->points.size();
        QVERIFY2(points > previous, qPrintable(QStringLiteral("level %1: %2 points").arg(level).arg(points)));
        previous = points;
    }
    // Even the coarsest level has Great Britain's land in the cell of Cornwall.
    bool greatBritain = false;
    for (const CoastRing *ring : coast.ringsTouching(0, QRectF(mercator(-5.2, 50.2), QSizeF(0.01, 0.01))))
        greatBritain |= ring->bounds.contains(mercator(-5.1, 50.3));
    QVERIFY(greatBritain);
    QCOMPARE(Coast::levelFor(1.0), 0);
    QCOMPARE(Coast::levelFor(1e6), int(Coast::Tolerances.size()) - 1);
}

void CoastTest::theLandRunsOnAcrossCellsWithNoShoreDrawnAlongTheirEdges()
{
    // Great Britain is cut into cells; the pen draws only shore, so no segment it draws lies on a cell's
    // edge, and every segment along an edge is one the pen leaves out.
    const Coast &coast = Coast::stored();
    const QRectF britain(mercator(-6, 50), mercator(2, 56));
    int cut = 0;
    for (const CoastRing *ring : coast.ringsTouching(3, britain.normalized())) {
        for (qsizetype i = 0; i < ring->points.size(); ++i) {
            const QPointF a = ring->points[i], b = ring->points[(i + 1) % ring->points.size()];
            const bool alongEdge = (a.x() == b.x() && (a.x() == ring->cell.left() || a.x() == ring->cell.right()))
                                || (a.y() == b.y() && (a.y() == ring->cell.top() || a.y() == ring->cell.bottom()));
            QCOMPARE(isCutSegment(*ring, a, b), alongEdge);
            cut += alongEdge;
        }
    }
    QVERIFY(cut > 10);
}

void CoastTest::aDamagedFileIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QFile file(QStringLiteral(":/coast/coast.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    QByteArray flipped = whole;
    flipped[whole.size() / 2] = char(flipped[whole.size() / 2] ^ 0x10);
    QTest::newRow("another file") << QByteArrayLiteral("PNG...") << QStringLiteral("not a coast file");
    QTest::newRow("cut in its header") << whole.left(14) << QStringLiteral("the coast file's header cannot be read");
    QTest::newRow("cut in its rings") << whole.left(whole.size() / 2)
                                      << QStringLiteral("the coast file is damaged: its checksum does not match");
    QTest::newRow("one bit flipped") << flipped << QStringLiteral("the coast file is damaged: its checksum does not match");
    QTest::newRow("a cell beyond the world")
        << coastFile({-18100000, 0, 0, 100000}, 0, {}) << QStringLiteral("cell 1 of the coast file cannot be read");
    QTest::newRow("a cell promising a ring in no bytes")
        << coastFile({0, 0, 100000, 100000}, 1, {}) << QStringLiteral("cell 1 of the coast file cannot be read");
}

void CoastTest::aDamagedFileIsRefusedWithItsReason()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString why;
    QVERIFY(!Coast::read(buffer, &why));
    QCOMPARE(why, error);
}

void CoastTest::aCellThatDoesNotDecodeIsLeftEmpty_data()
{
    QTest::addColumn<QByteArray>("body");
    const auto ring = [](QList<quint8> bytes) {
        QByteArray out;
        for (quint8 b : bytes)
            out.append(char(b));
        return out;
    };
    // Level 1, three points: deltas as zigzag varints.
    QTest::newRow("a point outside its cell") << ring({1, 3, 2, 2, 0xC8, 0x01, 0, 0, 0xC8, 0x01});
    QTest::newRow("a step longer than the world, that would overflow a sum")
        << ring({1, 3, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0});
    QTest::newRow("a ring longer than its cell") << ring({1, 0xFF, 0xFF, 0x03, 2, 2});
    QTest::newRow("rings that stop short") << ring({1, 3, 2, 2, 2});
}

void CoastTest::aCellThatDoesNotDecodeIsLeftEmpty()
{
    QFETCH(QByteArray, body);
    QByteArray bytes = coastFile({0, 0, 100, 100}, 1, body);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<Coast> coast = Coast::read(buffer);
    QVERIFY(coast);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("a cell of the coast cannot be read")));
    QVERIFY(coast->rings(7).isEmpty());
    QVERIFY(!coast->isLand(mercator(0.0005, 0.0005), 7));
}

QTEST_GUILESS_MAIN(CoastTest)
#include "tst_coast.moc"

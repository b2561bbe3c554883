// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/coast.h"
#include "chart/mercator.h"

#include <QBuffer>
#include <QTest>

using namespace vardelume::chart;

namespace {

// Whether a point (longitude, latitude) is land by the non-zero rule over every ring of the coast.
bool isLand(const Coast &coast, double longitude, double latitude, int level = int(Coast::Tolerances.size()) - 1)
{
    const QPointF p = mercator(longitude, latitude);
    int winding = 0;
    for (const CoastRing &ring : coast.rings(level)) {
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

} // namespace

class CoastTest : public QObject
{
    Q_OBJECT

private slots:
    void placesLieOnLandOrAtSea_data();
    void placesLieOnLandOrAtSea();
    void coarserLevelsKeepTheShapeWithFewerPoints();
    void aDamagedFileIsRefusedWithItsReason_data();
    void aDamagedFileIsRefusedWithItsReason();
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
    QTest::newRow("Paris basin, cut by the region's south edge") << 1.5 << 49.35 << true;
    QTest::newRow("Scotland, cut by the north edge") << -3.5 << 55.95 << true;
    QTest::newRow("Ireland, cut by the west edge") << -6.9 << 53.5 << true;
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
        QVERIFY2(isLand(Coast::englandAndWales(), longitude, latitude, level) == land,
                 qPrintable(QStringLiteral("at level %1").arg(level)));
}

void CoastTest::coarserLevelsKeepTheShapeWithFewerPoints()
{
    const Coast &coast = Coast::englandAndWales();
    QVERIFY(coast.pointCount() > 50000);
    qsizetype previous = 0;
    for (int level = 0; level < int(Coast::Tolerances.size()); ++level) {
        qsizetype points = 0;
        for (const CoastRing &ring : coast.rings(level))
            points += ring.points.size();
        QVERIFY2(points > previous, qPrintable(QStringLiteral("level %1: %2 points").arg(level).arg(points)));
        previous = points;
    }
    // Even the coarsest level finds Great Britain: a ring that spans it from Cornwall to the north edge.
    bool greatBritain = false;
    for (const CoastRing &ring : coast.rings(0))
        greatBritain |= ring.bounds.contains(mercator(-5.5, 50.1)) && ring.bounds.contains(mercator(1.7, 55.9));
    QVERIFY(greatBritain);
    QCOMPARE(Coast::levelFor(1.0), 0);
    QCOMPARE(Coast::levelFor(1e6), int(Coast::Tolerances.size()) - 1);
}

void CoastTest::aDamagedFileIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QFile file(QStringLiteral(":/coast/coast-england-wales.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    QTest::newRow("another file") << QByteArrayLiteral("PNG...") << QStringLiteral("not a coast file");
    QTest::newRow("cut in its header") << whole.left(14) << QStringLiteral("the coast file's region cannot be read");
    QTest::newRow("cut in its rings") << whole.left(whole.size() / 2) << QStringLiteral("the coast file ends too soon");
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

QTEST_GUILESS_MAIN(CoastTest)
#include "tst_coast.moc"

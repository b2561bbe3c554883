// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/plays_same.h"
#include "chart/entry_reader.h"

#include <QTest>

using namespace vardelume;

class PlaysSameTest : public QObject
{
    Q_OBJECT

private slots:
    void lightsThatLookAlikeAreTheSame_data();
    void lightsThatLookAlikeAreTheSame();
};

void PlaysSameTest::lightsThatLookAlikeAreTheSame_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sector");
    QTest::addColumn<bool>("same");
    QTest::newRow("sector light seen white") << "Iso.WRG.2s" << "Iso.W.2s" << 0 << true;
    QTest::newRow("sector light seen red") << "Iso.WRG.2s" << "Iso.W.2s" << 1 << false;
    QTest::newRow("the other way round") << "Iso.W.2s" << "Iso.WRG.2s" << 0 << true;
    QTest::newRow("directional in its white sector") << "Dir.Oc.WRG.10s" << "Oc.W.10s" << 0 << true;
    QTest::newRow("spelt otherwise") << "Fl(2)W.10s" << "Fl.(2)W. period 10s" << 0 << true;
    QTest::newRow("alternating from its other colour") << "Al.WR.4s" << "Al.RW.4s" << 0 << true;
    QTest::newRow("listed flash against the chart-rate one") << "Fl.W. period 10s fl. 1.0s, ec. 9.0s" << "Fl.W.10s" << 0 << false;
    QTest::newRow("a period 5 % longer") << "Fl.W.10s" << "Fl.W.10.5s" << 0 << false;
    QTest::newRow("another count") << "Fl(2)W.10s" << "Fl(3)W.10s" << 0 << false;
    QTest::newRow("composite group") << "Fl(2+1)W.10s" << "Fl(3)W.10s" << 0 << false;
    QTest::newRow("another colour") << "Fl.R.5s" << "Fl.G.5s" << 0 << false;
    QTest::newRow("another rate") << "Q.W" << "VQ.W" << 0 << false;
    QTest::newRow("flashing against occulting") << "Fl.W.4s" << "Oc.W.4s" << 0 << false;
    QTest::newRow("two lamps against one") << "2 F.R (vert)" << "F.R" << 0 << false;
    QTest::newRow("two lamps, either arrangement") << "2 F.R (vert)" << "2 F.R" << 0 << true;
    QTest::newRow("fixed in any sector colour") << "F.WRG" << "F.G" << 2 << true;
    QTest::newRow("racons by their letter") << "Racon(T)" << "Racon(T)" << 0 << true;
    QTest::newRow("racon against a light") << "Racon(T)" << "Fl.W.5s" << 0 << false;
}

void PlaysSameTest::lightsThatLookAlikeAreTheSame()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sector);
    QFETCH(bool, same);
    const chart::ReadResult readA = chart::readChartEntry(a);
    const chart::ReadResult readB = chart::readChartEntry(b);
    QVERIFY2(readA.ok() && readB.ok(), qPrintable(a + u' ' + b));
    QCOMPARE(playsTheSame(*readA.entry, *readB.entry, sector), same);
}

QTEST_GUILESS_MAIN(PlaysSameTest)
#include "tst_plays_same.moc"

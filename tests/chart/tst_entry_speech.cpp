// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_speech.h"
#include "chart/entry_reader.h"

#include <QTest>

using namespace vardelume::chart;

class EntrySpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreSpeltOut_data();
    void entriesAreSpeltOut();
};

void EntrySpeechTest::entriesAreSpeltOut_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("speech");
    QTest::newRow("long flash after a group") << "VQ(6)+LFl.W.10s" << "very quick, six flashes, then a long flash, white, every 10 seconds";
    QTest::newRow("composite group") << "Fl(2+1)G.10s" << "group flashing two plus one, green, every 10 seconds";
    QTest::newRow("group occulting") << "Oc(3)R.12s" << "group occulting three, red, every 12 seconds";
    QTest::newRow("continuous quick") << "Q.W" << "quick, white";
    QTest::newRow("a period of a second") << "Iso.W.1s" << "isophase, white, every second";
    QTest::newRow("fractional period") << "Fl.Y.2.5s" << "flashing, yellow, every 2.5 seconds";
    QTest::newRow("Morse") << "Mo(AB)W.8s" << "Morse code A B, white, every 8 seconds";
    QTest::newRow("alternating") << "Al.WR.4s" << "alternating, white and red, every 4 seconds";
    QTest::newRow("alternating flashing") << "Al.Fl.WG.5s" << "alternating flashing, white and green, every 5 seconds";
    QTest::newRow("sector light") << "Dir.Oc.WRG.10s" << "directional, occulting, white, red and green sectors, every 10 seconds";
    QTest::newRow("lamps one above the other") << "2 F.R (vert)" << "two lights, one above the other, fixed, red";
    QTest::newRow("height and range") << "Fl(2)W.10s15m7M" << "group flashing two, white, every 10 seconds, 15 metres high, range 7 nautical miles";
    QTest::newRow("ranges by colour") << "Fl.WR.5s12m11/9M" << "flashing, white and red sectors, every 5 seconds, 12 metres high, range 11 or 9 nautical miles";
    QTest::newRow("large group in figures") << "Fl(13)W.30s" << "group flashing 13, white, every 30 seconds";
    QTest::newRow("racon") << "Racon(T)" << "radar beacon, Morse T";
}

void EntrySpeechTest::entriesAreSpeltOut()
{
    QFETCH(QString, entry);
    QFETCH(QString, speech);
    const ReadResult read = readChartEntry(entry);
    QVERIFY2(read.ok(), qPrintable(entry));
    QCOMPARE(entryForSpeech(*read.entry), speech);
}

QTEST_GUILESS_MAIN(EntrySpeechTest)
#include "tst_entry_speech.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_lamps.h"
#include "chart/entry_reader.h"
#include "chart/timing_rules.h"

#include <QTest>

using namespace vardelume::chart;

class EntryLampsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachLampPlaysItsOwnPhases_data();
    void eachLampPlaysItsOwnPhases();
};

// The colour each lamp first shows, in order: lamps of one light show its colour, lamps of several
// colours one colour each (INT 1, P 15); a sector light shows the sector it is seen from.
void EntryLampsTest::eachLampPlaysItsOwnPhases_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("sector");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<Colour>>("lampColours");
    QTest::newRow("one lamp") << "Fl(2)W.10s" << 0 << 1 << QList<Colour>{Colour::White};
    QTest::newRow("two lamps of one light") << "2 F.R(vert)" << 0 << 2 << QList<Colour>{Colour::Red};
    QTest::newRow("a lamp of each colour") << "F.GR(vert)" << 0 << 2 << QList<Colour>{Colour::Green, Colour::Red};
    QTest::newRow("three lamps of two colours") << "F.GRG(vert)" << 0 << 3
                                                << QList<Colour>{Colour::Green, Colour::Red, Colour::Green};
    QTest::newRow("a sector light from its second sector") << "Fl.WRG.5s" << 1 << 1 << QList<Colour>{Colour::Red};
    QTest::newRow("alternating: one lamp changes colour") << "Al.WR.4s" << 0 << 1 << QList<Colour>{Colour::White};
}

void EntryLampsTest::eachLampPlaysItsOwnPhases()
{
    QFETCH(QString, entry);
    QFETCH(int, sector);
    QFETCH(int, shown);
    QFETCH(QList<Colour>, lampColours);
    const ReadResult read = readChartEntry(entry);
    QVERIFY2(read.ok(), qPrintable(entry));
    QCOMPARE(lampsShown(*read.entry), shown);
    const QList<QList<Phase>> lamps = phasesOfLamps(*read.entry, sector);
    QCOMPARE(lamps.size(), lampColours.size());
    const std::optional<int> period = playedPeriodMs(*read.entry);
    for (qsizetype k = 0; k < lamps.size(); ++k) {
        QVERIFY(!lamps.at(k).isEmpty());
        QCOMPARE(lamps.at(k).first().colour, std::optional<Colour>(lampColours.at(k)));
        // Every lamp keeps the light's one rhythm: its phases fill the period.
        if (period)
            QCOMPARE(lengthMs(lamps.at(k)), qint64(*period));
    }
}

QTEST_APPLESS_MAIN(EntryLampsTest)
#include "tst_entry_lamps.moc"

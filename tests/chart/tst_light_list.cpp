// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_entry.h"
#include "chart/light_list.h"
#include "chart/light_sectors.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "engine/morse_code.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace vardelume::chart;

namespace {

const QString ListPath = QStringLiteral(VARDELUME_DATA_DIR "/light-list-england-wales.csv");

// Entries of the list that the reader refuses, by line, with the reason.
const QHash<int, QString> Refused{
    {6454, QStringLiteral("cannot read 'nulls' at 35: expected a length such as 0.5s")},
};

QList<LightListEntry> theList()
{
    QFile file(ListPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(ListPath));
    QString error;
    const QList<LightListEntry> list = readLightList(file, &error);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    return list;
}

} // namespace

class LightListTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWholeList();
    void readsQuotedFieldsAcrossLines();
    void reportsAnUnclosedQuote();
    void refusesAFieldLongerThanAnyList();
    void boundsTheArcsOfOneLight();
    void everyEntryReadsAsALightOrARacon_data();
    void everyEntryReadsAsALightOrARacon();
    void elevationAndRangeComeFromTheirColumns();
    void directionalLightTakesItsClassFromTheSectors();
};

void LightListTest::readsTheWholeList()
{
    const QList<LightListEntry> list = theList();
    QCOMPARE(list.size(), 951);
    QCOMPARE(list.first().characteristic, QStringLiteral("Q.(6)+L.Fl.W. \nperiod 15s"));
    QCOMPARE(list.first().structure, QStringLiteral("S. CARDINAL YB, pillar, topmark."));
    QVERIFY(list[1].isRacon());
    QCOMPARE(list[2].heightFeetMeters, QStringLiteral("30\n9"));
    int fogSignals = 0;
    for (const LightListEntry &e : list)
        fogSignals += e.hasLight() ? 0 : 1;
    QCOMPARE(fogSignals, 2);
}

void LightListTest::readsQuotedFieldsAcrossLines()
{
    QByteArray csv = "name,characteristic,remarks\n"
                     "\"A, \"\"quoted\"\" name\",\"Fl.W.\nperiod 5s\",\r\n"
                     "B,F.R.,last\n";
    QBuffer buffer(&csv);
    buffer.open(QIODevice::ReadOnly);
    const QList<LightListEntry> list = readLightList(buffer);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].name, QStringLiteral("A, \"quoted\" name"));
    QCOMPARE(list[0].characteristic, QStringLiteral("Fl.W.\nperiod 5s"));
    QCOMPARE(list[1].line, 4);
    QCOMPARE(list[1].remarks, QStringLiteral("last"));
}

void LightListTest::reportsAnUnclosedQuote()
{
    QByteArray csv = "name,characteristic\nA,F.R.\nB,\"Fl.W.\n";
    QBuffer buffer(&csv);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QList<LightListEntry> list = readLightList(buffer, &error);
    QCOMPARE(list.size(), 1);
    QCOMPARE(error, QStringLiteral("line 3: a quoted field is not closed"));
}

// A remark of 500 MB took minutes to read; a field longer than any list's is refused at its line, unread.
void LightListTest::refusesAFieldLongerThanAnyList()
{
    QByteArray csv = "name,characteristic,remarks\nA,F.R.,short\nB,Fl.W.,\"" + QByteArray(5000, 'x') + "\"\n";
    QBuffer buffer(&csv);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QList<LightListEntry> list = readLightList(buffer, &error);
    QCOMPARE(list.size(), 1);
    QCOMPARE(error, QStringLiteral("line 3: a field holds more than 4096 characters, more than any list of lights"));
}

// One light with thousands of arcs took a minute; a few dozen are read, the rest is named unread.
void LightListTest::boundsTheArcsOfOneLight()
{
    QStringList arcs;
    for (int k = 0; k < 100; ++k)
        arcs << QStringLiteral("Visible %1°-%2°").arg(k * 3, 3, 10, QLatin1Char('0')).arg(k * 3 + 1, 3, 10, QLatin1Char('0'));
    const ReadRemarks read = readRemarks(arcs.join(QStringLiteral(", ")) + u'.');
    QCOMPARE(read.arcs.size(), MaxArcs);
    QVERIFY(!read.unread.isEmpty());
}

void LightListTest::everyEntryReadsAsALightOrARacon_data()
{
    QTest::addColumn<LightListEntry>("entry");
    for (const LightListEntry &e : theList())
        if (e.hasLight())
            QTest::newRow(qPrintable(QStringLiteral("line %1 %2").arg(e.line).arg(e.name))) << e;
}

void LightListTest::everyEntryReadsAsALightOrARacon()
{
    QFETCH(LightListEntry, entry);
    const ReadResult r = readListEntry(entry);
    if (Refused.contains(entry.line)) {
        QVERIFY(!r.ok());
        QCOMPARE(r.refusal->message, Refused.value(entry.line));
        return;
    }
    QVERIFY2(r.ok(), qPrintable(r.refusal ? r.refusal->message : QString()));
    const ChartEntry &e = *r.entry;
    QCOMPARE(e.racon, entry.isRacon());

    // Written the INT 1 way, it reads back as the same light (the list's phase details aside; INT 1
    // writes no period for a racon).
    ChartEntry written = e;
    written.listedPhases.clear();
    if (written.racon)
        written.periodMs.reset();
    const ReadResult back = readChartEntry(int1Form(written));
    QVERIFY2(back.ok(), qPrintable(int1Form(written)));
    // INT 1 P16 keeps the longest and the shortest of several ranges.
    if (written.rangesMiles.size() > 1) {
        const auto [shortest, longest] = std::minmax_element(written.rangesMiles.begin(), written.rangesMiles.end());
        written.rangesMiles = *shortest < *longest ? QList<double>{*longest, *shortest} : QList<double>{*longest};
    }
    QCOMPARE(*back.entry, written);
    if (e.racon) {
        QVERIFY(!e.raconMorse.isEmpty());
        return;
    }

    for (int sector = 0; sector < e.colours.size(); ++sector) {
        const QList<Phase> phases = phasesOfOnePeriod(e, sector);
        QVERIFY(!phases.isEmpty());
        int sum = 0, lit = 0, dark = 0;
        for (const Phase &p : phases) {
            QVERIFY(p.ms > 0);
            sum += p.ms;
            (p.lit() ? lit : dark) += 1;
        }
        // A steady light has no period; its one lit phase is held.
        if (e.steady())
            QVERIFY(!playedPeriodMs(e));
        else
            QCOMPARE(sum, *playedPeriodMs(e));
        if (e.periodMs)
            QCOMPARE(sum, *e.periodMs);

        // Groups flash (or, occulting, are eclipsed) as many times as they say.
        const int perColour = e.alternating ? int(e.colours.size()) : 1;
        switch (e.rhythm) {
        case Rhythm::Flashing:
        case Rhythm::LongFlashing:
        case Rhythm::Quick:
        case Rhythm::VeryQuick:
        case Rhythm::UltraQuick:
            if (!e.groups.isEmpty() || e.periodMs)
                QCOMPARE(lit, (e.flashesInGroups() + (e.plusLongFlash ? 1 : 0)) * perColour);
            break;
        case Rhythm::Occulting:
            QCOMPARE(dark, e.flashesInGroups() * perColour);
            break;
        case Rhythm::Morse:
            QCOMPARE(lit, vardelume::morseElementCount(e.morseLetters));
            break;
        default:
            break;
        }

        // Listed phase details are kept: every one as listed, the one that fills the period no shorter.
        if (!e.listedPhases.isEmpty()) {
            QVERIFY(phases.size() >= e.listedPhases.size());
            int longer = 0;
            for (int k = 0; k < e.listedPhases.size(); ++k) {
                QCOMPARE(phases[k].lit(), e.listedPhases[k].lit);
                QVERIFY(phases[k].ms >= e.listedPhases[k].ms);
                longer += phases[k].ms > e.listedPhases[k].ms ? 1 : 0;
            }
            QVERIFY(longer <= 1);
        }
    }
}

void LightListTest::elevationAndRangeComeFromTheirColumns()
{
    LightListEntry entry;
    entry.characteristic = QStringLiteral("Fl.(2)W.R.\nperiod 10s\nfl. 0.5s, ec. 1.0s");
    entry.heightFeetMeters = QStringLiteral("52\n16");
    entry.range = QStringLiteral("W.  11 \nR.  6");
    const ReadResult r = readListEntry(entry);
    QVERIFY(r.ok());
    QCOMPARE(int1Form(*r.entry), QStringLiteral("Fl(2)WR.10s16m11-6M"));
    entry.heightFeetMeters.clear();
    entry.range.clear();
    QCOMPARE(int1Form(*readListEntry(entry).entry), QStringLiteral("Fl(2)WR.10s"));
    // Numbers of hundreds of digits are no elevation or range: they would read as infinity.
    entry.heightFeetMeters = QStringLiteral("1\n") + QString(400, u'9');
    entry.range = QString(400, u'9');
    QCOMPARE(int1Form(*readListEntry(entry).entry), QStringLiteral("Fl(2)WR.10s"));
}

void LightListTest::directionalLightTakesItsClassFromTheSectors()
{
    LightListEntry entry;
    entry.characteristic = QStringLiteral("Dir.W.R.G.\nperiod 2s");
    entry.remarks = QStringLiteral("Iso.G. 299°-304°, Iso.W.-306°, Iso.R.-311°.");
    QCOMPARE(chartEntryText(entry), QStringLiteral("Dir.Iso.W.R.G.\nperiod 2s"));
    entry.characteristic = QStringLiteral("Dir.W.R.G.\nperiod 12s");
    entry.remarks = QStringLiteral("Oc.(2)G. 348°42`-350°42`, Oc.(2)W.-352°42`.");
    QCOMPARE(chartEntryText(entry), QStringLiteral("Dir.Oc(2)W.R.G.\nperiod 12s"));
    // A fixed directional light, and one that names its class, stay as listed.
    entry.characteristic = QStringLiteral("Dir.W.R.G.");
    entry.remarks = QStringLiteral("F.G. 060°-065°, Al.W.G.-069°");
    QCOMPARE(chartEntryText(entry), entry.characteristic);
    entry.characteristic = QStringLiteral("Dir.Fl.W.R.G.\nperiod 2s");
    entry.remarks = QStringLiteral("Iso.G. 299°-304°");
    QCOMPARE(chartEntryText(entry), entry.characteristic);
}

QTEST_APPLESS_MAIN(LightListTest)
#include "tst_light_list.moc"

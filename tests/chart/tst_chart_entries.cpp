// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_entry.h"
#include "chart/timing_rules.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"

#include <QSet>
#include <QTest>

using namespace vardelume::chart;

namespace {

// Phases written compactly: "W500" lit white 500 ms, "-1000" dark, "W500*" a brighter flash.
QString compact(const QList<Phase> &phases)
{
    QStringList out;
    for (const Phase &p : phases)
        out << (p.colour ? abbreviation(*p.colour) : QStringLiteral("-")) + QString::number(p.ms)
                   + (p.brighter ? QStringLiteral("*") : QString());
    return out.join(u' ');
}

QString colourLetters(const ChartEntry &entry)
{
    QString out;
    for (Colour c : entry.colours)
        out += abbreviation(c);
    return out;
}

int total(const QList<Phase> &phases)
{
    int sum = 0;
    for (const Phase &p : phases)
        sum += p.ms;
    return sum;
}

// One period's phases fill the period; a steady light has none and holds its one phase.
bool fillsItsPeriod(const ChartEntry &e, const QList<Phase> &phases)
{
    const std::optional<int> period = playedPeriodMs(e);
    return e.steady() ? !period && phases.size() == 1 && phases.first().lit() : period && total(phases) == *period;
}

ChartEntry read(const QString &text)
{
    const ReadResult r = readChartEntry(text);
    if (!r.ok())
        qWarning().noquote() << text << "refused:" << r.refusal->message;
    return r.entry.value_or(ChartEntry{});
}

} // namespace

class ChartEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryNotation_data();
    void readsEveryNotation();
    void refusesWithWhatAndWhere_data();
    void refusesWithWhatAndWhere();
    void readsRacons_data();
    void readsRacons();
    void quickLightsAreKnownByTheirRate_data();
    void quickLightsAreKnownByTheirRate();
    void readingInPlainEnglish_data();
    void readingInPlainEnglish();
    void phasesInWordsSayTheBrighterFlash();
    void int1FormReadsBackAsTheSameEntry();
    void timesOnePeriodAtChartRates_data();
    void timesOnePeriodAtChartRates();
    void sectorLightPlaysTheChosenColour();
    void generatedEntriesKeepTheRules();
    void garbageNeverBreaksTheReader();
    void everyRuleHasItsSource();
};

void ChartEntriesTest::readsEveryNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("int1");
    QTest::addColumn<int>("rhythm");
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("periodMs"); // -1: none stated

    const auto row = [](const char *name, const char *text, const char *int1, Rhythm rhythm, QList<int> groups,
                        const char *colours, int periodMs) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(int1) << int(rhythm) << groups
                            << QString::fromLatin1(colours) << periodMs;
    };
    // INT 1 section P
    row("F", "F.R", "F.R", Rhythm::Fixed, {}, "R", -1);
    row("Oc", "Oc.WRG.4s", "Oc.WRG.4s", Rhythm::Occulting, {}, "WRG", 4000);
    row("Oc(n)", "Oc(3)G.10s", "Oc(3)G.10s", Rhythm::Occulting, {3}, "G", 10000);
    row("Oc(n+m)", "Oc(2+1)R.12s", "Oc(2+1)R.12s", Rhythm::Occulting, {2, 1}, "R", 12000);
    row("Iso", "Iso.G.4s", "Iso.G.4s", Rhythm::Isophase, {}, "G", 4000);
    row("Fl", "Fl.R.5s", "Fl.R.5s", Rhythm::Flashing, {}, "R", 5000);
    row("Fl(n)", "Fl(3)W.10s", "Fl(3)W.10s", Rhythm::Flashing, {3}, "W", 10000);
    row("Fl(n+m)", "Fl(2+1)G.10s15m7M", "Fl(2+1)G.10s15m7M", Rhythm::Flashing, {2, 1}, "G", 10000);
    row("LFl", "LFl.10s", "LFl.W.10s", Rhythm::LongFlashing, {}, "W", 10000);
    row("LFl(n)", "LFl(2)W.15s", "LFl(2)W.15s", Rhythm::LongFlashing, {2}, "W", 15000);
    row("Q", "Q", "Q.W", Rhythm::Quick, {}, "W", -1);
    row("Q(n)", "Q(3)10s", "Q(3)W.10s", Rhythm::Quick, {3}, "W", 10000);
    row("Q(n)+LFl", "Q(6)+LFl.15s", "Q(6)+LFl.W.15s", Rhythm::Quick, {6}, "W", 15000);
    row("IQ", "IQ.G", "IQ.G", Rhythm::InterruptedQuick, {}, "G", -1);
    row("VQ", "VQ", "VQ.W", Rhythm::VeryQuick, {}, "W", -1);
    row("VQ(n)", "VQ(3)5s", "VQ(3)W.5s", Rhythm::VeryQuick, {3}, "W", 5000);
    row("VQ(n)+LFl", "VQ(6)+LFl.10s", "VQ(6)+LFl.W.10s", Rhythm::VeryQuick, {6}, "W", 10000);
    row("IVQ", "IVQ.R", "IVQ.R", Rhythm::InterruptedVeryQuick, {}, "R", -1);
    row("UQ", "UQ", "UQ.W", Rhythm::UltraQuick, {}, "W", -1);
    row("IUQ", "IUQ", "IUQ.W", Rhythm::InterruptedUltraQuick, {}, "W", -1);
    row("Mo(X)", "Mo(U)W.15s", "Mo(U)W.15s", Rhythm::Morse, {}, "W", 15000);
    row("Mo(XY)", "Mo(AR)R", "Mo(AR)R", Rhythm::Morse, {}, "R", -1);
    row("FFl", "FFl.Y.5s", "FFl.Y.5s", Rhythm::FixedAndFlashing, {}, "Y", 5000);
    row("Al.XY", "Al.WR", "Al.WR", Rhythm::Fixed, {}, "WR", -1);
    row("Al.Fl", "Al.Fl.WR.5s", "Al.Fl.WR.5s", Rhythm::Flashing, {}, "WR", 5000);
    row("Al.Oc", "Al.Oc.WG.6s", "Al.Oc.WG.6s", Rhythm::Occulting, {}, "WG", 6000);
    row("Al.LFl", "Al.LFl.BuY.10s", "Al.LFl.BuY.10s", Rhythm::LongFlashing, {}, "BuY", 10000);
    row("Dir", "Dir.WRG", "Dir.WRG", Rhythm::Fixed, {}, "WRG", -1);
    row("Dir.Oc", "Dir.Oc.WRG.4s", "Dir.Oc.WRG.4s", Rhythm::Occulting, {}, "WRG", 4000);
    row("vert", "2 F.R(vert)", "2 F.R(vert)", Rhythm::Fixed, {}, "R", -1);
    row("hor", "3 F.G (hor)", "3 F.G(hor)", Rhythm::Fixed, {}, "G", -1);
    row("a lamp of each colour", "F.G.R.G. (vert.)", "3 F.GRG(vert)", Rhythm::Fixed, {}, "GRG", -1);
    row("lamps counted", "3 F.G.R.G. (vert.)", "3 F.GRG(vert)", Rhythm::Fixed, {}, "GRG", -1);
    row("two lights", "F.G., 2 F.R.", "F.G, 2 F.R", Rhythm::Fixed, {}, "G", -1);
    row("an alternating light after a comma", "F.W, Al.WR.4s", "F.W, Al.WR.4s", Rhythm::Fixed, {}, "W", -1);
    row("a period and no rhythm", "Dir.W.R.G. period 4s", "Dir.WRG.4s", Rhythm::Fixed, {}, "WRG", 4000);
    row("Dir with F named", "Dir.F.WRG", "Dir.F.WRG", Rhythm::Fixed, {}, "WRG", -1);
    row("wreck buoy", "Al.Bu.Y", "Al.BuY", Rhythm::Fixed, {}, "BuY", -1);
    row("all colours", "Fl.ViOrAmBuYGRW.3s", "Fl.ViOrAmBuYGRW.3s", Rhythm::Flashing, {}, "ViOrAmBuYGRW", 3000);
    // INT 1 P16 writes the longest and the shortest range of a light of several: "15-11M".
    row("ranges", "Fl.WR.5s12m15/10M", "Fl.WR.5s12m15-10M", Rhythm::Flashing, {}, "WR", 5000);
    row("ranges with a hyphen", "Fl(3)WRG.15s21m15-11M", "Fl(3)WRG.15s21m15-11M", Rhythm::Flashing, {3}, "WRG", 15000);
    row("three ranges, two alike", "Fl(3)WRG.15s11/8/8M", "Fl(3)WRG.15s11-8M", Rhythm::Flashing, {3}, "WRG", 15000);
    row("ranges all alike", "Fl.WR.5s8/8M", "Fl.WR.5s8M", Rhythm::Flashing, {}, "WR", 5000);
    row("decimal period", "Fl.W.2.5s", "Fl.W.2.5s", Rhythm::Flashing, {}, "W", 2500);
    // lists of lights
    row("list L.Fl.", "L.Fl.W.R.\nperiod 5s\nfl. 2.0s, ec. 3.0s", "LFl.WR.5s", Rhythm::LongFlashing, {}, "WR", 5000);
    row("list V.Q.", "V.Q.(6)+L.Fl.W. period 10s", "VQ(6)+LFl.W.10s", Rhythm::VeryQuick, {6}, "W", 10000);
    row("list I.Q.", "I.Q.W.", "IQ.W", Rhythm::InterruptedQuick, {}, "W", -1);
    row("list Mo.(U)", "Mo.(U)W.\nperiod 15s", "Mo(U)W.15s", Rhythm::Morse, {}, "W", 15000);
    row("list 2 F.R. (vert.)", "2 F.R. (vert.)", "2 F.R(vert)", Rhythm::Fixed, {}, "R", -1);
    row("list triangle", "3 F.G. (triangular-shaped)", "3 F.G(triangle)", Rhythm::Fixed, {}, "G", -1);
    row("list note", "F.Bu. (neon)", "F.Bu(neon)", Rhythm::Fixed, {}, "Bu", -1);
    row("list no colour", "V.Q.(3)\nperiod 5s", "VQ(3)W.5s", Rhythm::VeryQuick, {3}, "W", 5000);
    row("list details", "Fl.(2)W.\nperiod 10s \nfl. 0.5s, ec. 1.0s \n", "Fl(2)W.10s", Rhythm::Flashing, {2}, "W", 10000);
    // forgiven
    row("lower case", "fl(2)w.10s", "Fl(2)W.10s", Rhythm::Flashing, {2}, "W", 10000);
    row("upper case", "FL(2+1)G.10S15M7M", "Fl(2+1)G.10s15m7M", Rhythm::Flashing, {2, 1}, "G", 10000);
    row("spaces", " Fl ( 2 ) W  10 s ", "Fl(2)W.10s", Rhythm::Flashing, {2}, "W", 10000);
    row("no dots", "LFlWR5s", "LFl.WR.5s", Rhythm::LongFlashing, {}, "WR", 5000);
    row("dots everywhere", "Q.(6).+.L.Fl..15s.", "Q(6)+LFl.W.15s", Rhythm::Quick, {6}, "W", 15000);
}

void ChartEntriesTest::readsEveryNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, int1);
    QFETCH(int, rhythm);
    QFETCH(QList<int>, groups);
    QFETCH(QString, colours);
    QFETCH(int, periodMs);

    const ReadResult r = readChartEntry(text);
    QVERIFY2(r.ok(), qPrintable(r.refusal ? r.refusal->message : QString()));
    const ChartEntry &e = *r.entry;
    QCOMPARE(int(e.rhythm), rhythm);
    QCOMPARE(e.groups, groups);
    QCOMPARE(colourLetters(e), colours);
    QCOMPARE(e.periodMs.value_or(-1), periodMs);
    QCOMPARE(int1Form(e), int1);
}

void ChartEntriesTest::refusesWithWhatAndWhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << "" << "nothing to read at 1: expected a rhythm such as Fl, Oc, Q";
    QTest::newRow("blank lines") << " \n" << "nothing to read at 3: expected a rhythm such as Fl, Oc, Q";
    QTest::newRow("no rhythm") << "Dir.Xq" << "cannot read 'Xq' at 5: expected a rhythm such as Fl, Oc, Q";
    QTest::newRow("unknown colour") << "Fl(2)Xq.10s" << "cannot read 'Xq' at 6: expected a colour such as W, R, G";
    QTest::newRow("no flashes") << "Fl(0)W" << "cannot read '0' at 4: a group has 1 to 20 flashes";
    QTest::newRow("a group of a huge number") << "Fl(4294967297)W" << "cannot read '4294967297' at 4: a group has 1 to 20 flashes";
    QTest::newRow("five groups") << "Fl(1+1+1+1+1)" << "cannot read '1' at 12: a light has at most 4 groups";
    QTest::newRow("nine colours") << "Fl.WRGWRGWRG" << "cannot read 'G' at 12: a light shows at most 8 colours";
    QTest::newRow("longer than 200 characters") << QStringLiteral("Al.Fl(20+20+20+20)") + QStringLiteral("WR").repeated(100)
                                                << "an entry is at most 200 characters; this one has 218";
    QTest::newRow("too many phases") << "Al.Fl(20+20+20+20).WRGYBu.3600s"
                                     << "cannot read '3600' at 27: one period would have 810 phases, at most 400 are played";
    QTest::newRow("interrupted for an hour") << "IUQ.3600s"
                                             << "cannot read '3600' at 5: one period would have 14402 phases, at most 400 are played";
    QTest::newRow("elevation of 190 figures") << QStringLiteral("Fl.W.5s.") + QString(190, u'9') + u'm'
                                              << QStringLiteral("cannot read '%1' at 9: an elevation is at most 9999 m").arg(QString(190, u'9'));
    QTest::newRow("elevation too high") << "Fl.W.5s.99999m" << "cannot read '99999' at 9: an elevation is at most 9999 m";
    QTest::newRow("range too far") << "Fl.W.5s.1234567890M" << "cannot read '1234567890' at 9: a range is at most 999 M";
    QTest::newRow("ultra quick group") << "UQ(4).5s"
                                       << "cannot read '(' at 3: UQ(4) is no class of light: ultra quick is continuous (UQ) or interrupted (IUQ); a group is very quick, VQ(4)";
    QTest::newRow("ultra quick group and long flash") << "UQ(6)+LFl"
                                                      << "cannot read '(' at 3: UQ(6)+LFl is no class of light: ultra quick is continuous (UQ) or interrupted (IUQ); a group is very quick, VQ(6)+LFl";
    QTest::newRow("composite long-flashing") << "LFl(2+1).15s" << "cannot read '(' at 4: a long-flashing light has one group, such as LFl(2)";
    QTest::newRow("quick at 12 a minute") << "Q.5s"
                                          << "cannot read '5' at 3: a quick light shows 50 to 79 flashes a minute, and a period of 5 s as its flash cycle is 12 a minute";
    QTest::newRow("very quick too fast") << "VQ.0.3s"
                                         << "cannot read '0.3' at 4: a very quick light shows 80 to 159 flashes a minute, and a period of 0.3 s as its flash cycle is 200 a minute";
    QTest::newRow("quick group too short") << "Q(3)W.2s" << "cannot read '2' at 7: Q(3) needs at least 3.4 s: three quick flashes, at most 79 a minute";
    QTest::newRow("south cardinal too short") << "Q(6)+LFl.W.5s"
                                              << "cannot read '5' at 12: Q(6)+LFl needs at least 9 s: six quick flashes and a long flash of 2 s";
    QTest::newRow("long flash too short") << "LFl.W.3s"
                                          << "cannot read '3' at 7: LFl needs at least 5 s: long flashes of at least 2 s, each shorter than its eclipse";
    QTest::newRow("flashing at a quick rate") << "Fl.W.1s"
                                              << "cannot read '1' at 6: Fl needs at least 1.3 s: flashes shorter than their eclipses, fewer than 50 a minute";
    QTest::newRow("flashing group at a quick rate") << "Fl(4)R.5s"
                                                    << "cannot read '5' at 8: Fl(4) needs at least 5.7 s: four flashes shorter than their eclipses, fewer than 50 a minute";
    QTest::newRow("occulting group too short") << "Oc(2).2s"
                                               << "cannot read '2' at 7: Oc(2) needs at least 2.1 s: equal eclipses of 0.5 to 1 s, lights of at least 0.5 s between them and the last light the longest";
    QTest::newRow("interrupted too short") << "IQ.0.3s" << "cannot read '0.3' at 4: IQ needs at least 1.3 s: quick flashes, at most 79 a minute, and a long eclipse";
    QTest::newRow("one lamp one above the other") << "F.R(vert)"
                                                  << "cannot read '(' at 4: one lamp is not one above the other: give the lamps, such as 2 F.R(vert)";
    QTest::newRow("one lamp side by side") << "F.R. (hor.)" << "cannot read '(' at 6: one lamp is not side by side: give the lamps, such as 2 F.R(hor)";
    QTest::newRow("two lamps in a triangle") << "2 F.G (triangle)" << "cannot read '(' at 7: a triangle needs three lamps, such as 3 F.G(triangle)";
    QTest::newRow("lamps and colours disagree") << "2 F.G.R.G (vert)" << "cannot read '2' at 1: 3 colours in a row are 3 lamps";
    QTest::newRow("a fixed light with a period") << "F.R.4s" << "cannot read '4' at 5: a fixed light has no period";
    QTest::newRow("flashing light all dark") << "Fl ec 5" << "cannot read '5' at 7: the listed phases show no light";
    QTest::newRow("fixed light all dark") << "F ec 3" << "cannot read '3' at 6: the listed phases show no light";
    QTest::newRow("more flashes listed than the group") << "Fl(2).10s fl 0.5 ec 1 fl 0.5 ec 1 fl 0.5 ec 1 fl 0.5 ec 1"
                                                        << "cannot read '0.5' at 14: Fl(2) shows 2 flashes a period; the list gives 4";
    QTest::newRow("more eclipses listed than occulting shows") << "Oc.G. fl 3 ec 1 fl 3 ec 1"
                                                               << "cannot read '3' at 10: Oc shows one eclipse a period; the list gives 2";
    QTest::newRow("five lights in one entry") << "F.G., F.R., F.W., F.Y., F.Bu"
                                              << "cannot read 'F' at 25: an entry names at most 4 lights";
    QTest::newRow("listed rest too short a phase") << "LFl.G. period 2.01s fl. 2.0s"
                                                   << "cannot read '2.01' at 15: the listed phases leave 0.01 s of the period, too short a phase";
    QTest::newRow("period under 50 ms") << "Al.WR.0.002s" << "cannot read '0.002' at 7: a period is at least 0.05 s and at most an hour";
    QTest::newRow("period just over an hour") << "Fl.W.3600.0001s" << "cannot read '3600.0001' at 6: a period is at least 0.05 s and at most an hour";
    QTest::newRow("listed length beyond an int") << "Fl fl. 4294967.297s"
                                                 << "cannot read '4294967.297' at 8: a phase lasts at least 0.05 s and at most an hour";
    QTest::newRow("listed phase under 50 ms") << "Fl fl. 0.04s" << "cannot read '0.04' at 8: a phase lasts at least 0.05 s and at most an hour";
    QTest::newRow("racon with junk after its signs") << "Racon(T)(-x" << "cannot read 'x' at 11: expected ')'";
    QTest::newRow("control character") << QStringLiteral("Fl.W.\u0001")
                                       << "cannot read '\\u0001' at 6: expected a period such as 10s, an elevation such as 15m or a range such as 7M";
    QTest::newRow("a second light refused") << "F.G., 2 F.X" << "cannot read 'X' at 11: expected a colour such as W, R, G";
    QTest::newRow("unclosed group") << "Fl(2W" << "cannot read 'W' at 5: expected '+' or ')'";
    QTest::newRow("empty group") << "Oc()" << "cannot read ')' at 4: expected a number of flashes such as (2) or (2+1)";
    QTest::newRow("group of a steady class") << "Iso(2)" << "cannot read '(' at 4: this rhythm has no groups";
    QTest::newRow("composite quick") << "Q(2+1)" << "cannot read '(' at 2: a quick light has one group, such as Q(3)";
    QTest::newRow("plus without LFl") << "Q(6)+X" << "cannot read 'X' at 6: expected LFl after '+'";
    QTest::newRow("Morse without letters") << "Mo.W" << "cannot read 'W' at 4: expected Morse letters such as (U) after Mo";
    QTest::newRow("a racon of too many signs") << QString(u'(' + QString(41, u'.') + u')')
                                               << "cannot read '(' at 1: a racon answers with at most 40 dots and dashes";
    QTest::newRow("a colour that follows itself") << "Al.YY.5s" << "cannot read 'Al' at 1: an alternating light changes colour: Y cannot follow Y";
    QTest::newRow("one colour alternating") << "Al.Fl.W" << "cannot read 'Al' at 1: an alternating light shows two colours or more, such as Al.WR";
    QTest::newRow("number without unit") << "Fl.W.10" << "nothing to read at 8: expected a unit: s for a period, m for an elevation, M for a range";
    QTest::newRow("two periods") << "Fl.W.10s.5s" << "cannot read '5' at 10: the entry has one period";
    QTest::newRow("zero period") << "Fl.W.0s" << "cannot read '0' at 6: a period is at least 0.05 s and at most an hour";
    QTest::newRow("unreadable eclipse") << "Al.W.R.\nperiod 10s \nfl. 7.5s, ec. nulls \n"
                                        << "cannot read 'nulls' at 35: expected a length such as 0.5s";
    QTest::newRow("two flashes running") << "Fl.W. fl. 0.5s fl. 0.5s" << "cannot read '0.5' at 20: expected ec. after fl.";
    QTest::newRow("listed longer than period") << "Fl.W. period 2s fl. 1.5s, ec. 1.0s"
                                               << "cannot read '1.5' at 21: the listed phases take 2.5 s, more than the period of 2 s";
    // Two of four listed, the last repeated: 1+1+7+1+7+1+7+1 s does not fit 10 s.
    QTest::newRow("listed short, repeated longer than period")
        << "Oc.(4)Y. period 10s fl. 1.0s, ec. 1.0s fl. 7.0s, ec. 1.0s"
        << "cannot read '10' at 17: Oc(4) with its last listed flash and eclipse repeated takes 26 s, more than the period of 10 s";
    QTest::newRow("Morse listed short") << "Mo(A)W. period 6s fl. 0.5s, ec. 0.5s"
                                        << "cannot read '0.5' at 23: the phases of a Morse light list every dot and dash";
    QTest::newRow("too short a period") << "Fl(20)W.0.5s" << "cannot read '0.5' at 9: Fl(20) needs at least 24.9 s: 20 flashes shorter than their eclipses, fewer than 50 a minute";
    QTest::newRow("unknown bracket") << "2 F.R (diagonal)" << "cannot read 'diagonal' at 8: expected (vert), (hor) or a note such as (occas)";
    QTest::newRow("rubbish after") << "Fl.W.5s ?" << "cannot read '?' at 9: expected a period such as 10s, an elevation such as 15m or a range such as 7M";
    QTest::newRow("racon with wrong Morse") << "T(- -)" << "cannot read '(' at 2: T in Morse is -";
    QTest::newRow("ten lamps") << "10 F.R" << "cannot read '10' at 1: a light of 1 to 9 lamps";
}

void ChartEntriesTest::refusesWithWhatAndWhere()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const ReadResult r = readChartEntry(text);
    QVERIFY(!r.ok());
    QCOMPARE(r.refusal->message, message);
    QVERIFY(r.refusal->position >= 1);
}

void ChartEntriesTest::readsRacons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("morse");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<QString>("int1");

    QTest::newRow("list T") << QStringLiteral("T(- )") << "T" << "-" << -1 << "Racon(T)";
    QTest::newRow("list with period") << QStringLiteral("D(- \u2022 \u2022 )\nperiod 30s\n") << "D" << "-.." << 30000 << "Racon(D)";
    QTest::newRow("Q, not quick") << QStringLiteral("Q(- - \u2022 - )") << "Q" << "--.-" << -1 << "Racon(Q)";
    QTest::newRow("INT 1") << QStringLiteral("Racon(Z)") << "Z" << "--.." << -1 << "Racon(Z)";
    QTest::newRow("INT 1 spaced") << QStringLiteral("RACON M (- -)") << "M" << "--" << -1 << "Racon(M)";
    QTest::newRow("a digit") << QStringLiteral("9(- - - - \u2022 )") << "9" << "----." << -1 << "Racon(9)";
    QTest::newRow("a digit, signs left out") << QStringLiteral("7(...)") << "7" << "--..." << -1 << "Racon(7)";
    QTest::newRow("signs only") << QStringLiteral("(\u2022 \u2022 \u2022 \u2022 \u2022 \u2022 \u2022 \u2022 )") << "" << "........"
                                << -1 << QStringLiteral("Racon(\u2022 \u2022 \u2022 \u2022 \u2022 \u2022 \u2022 \u2022)");
}

void ChartEntriesTest::quickLightsAreKnownByTheirRate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Speed>("speed");
    QTest::addColumn<bool>("interrupted");
    QTest::newRow("quick") << "Q.W" << Speed::Quick << false;
    QTest::newRow("quick group") << "Q(6)+LFl.W.15s" << Speed::Quick << false;
    QTest::newRow("interrupted quick") << "IQ.G.13s" << Speed::Quick << true;
    QTest::newRow("very quick group") << "VQ(3)W.5s" << Speed::VeryQuick << false;
    QTest::newRow("interrupted very quick") << "IVQ.W.10s" << Speed::VeryQuick << true;
    QTest::newRow("ultra quick") << "UQ.W" << Speed::UltraQuick << false;
    QTest::newRow("interrupted ultra quick") << "IUQ.W.5s" << Speed::UltraQuick << true;
    QTest::newRow("flashing") << "Fl(2)W.10s" << Speed::Slower << false;
    QTest::newRow("long flashing") << "LFl.W.10s" << Speed::Slower << false;
    QTest::newRow("Morse") << "Mo(A)W.6s" << Speed::Slower << false;
}

void ChartEntriesTest::quickLightsAreKnownByTheirRate()
{
    QFETCH(QString, text);
    QFETCH(Speed, speed);
    QFETCH(bool, interrupted);
    const Rhythm rhythm = read(text).rhythm;
    QCOMPARE(speedOf(rhythm), speed);
    QCOMPARE(isQuick(rhythm), speed != Speed::Slower);
    QCOMPARE(isInterrupted(rhythm), interrupted);
}

void ChartEntriesTest::readsRacons()
{
    QFETCH(QString, text);
    QFETCH(QString, letters);
    QFETCH(QString, morse);
    QFETCH(int, periodMs);
    QFETCH(QString, int1);
    const ChartEntry e = read(text);
    QVERIFY(e.racon);
    QCOMPARE(e.raconLetters, letters);
    QCOMPARE(e.raconMorse, morse);
    QCOMPARE(e.periodMs.value_or(-1), periodMs);
    QCOMPARE(int1Form(e), int1);
    QVERIFY(phasesOfOnePeriod(e).isEmpty());
    QVERIFY(readingInWords(e).contains(u"not as a light"));
}

void ChartEntriesTest::readingInPlainEnglish_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reading");

    QTest::newRow("composite group") << "Fl(2+1)G.10s15m7M"
                                     << "Composite group flashing (2+1), green, every 10 seconds; 15 m above the chart datum of heights; nominal range 7 nautical miles";
    QTest::newRow("composite occulting") << "Oc(2+1)R.12s" << "Composite group occulting (2+1), red, every 12 seconds";
    QTest::newRow("sector") << "Oc.WRG.4s12m15/10/10M"
                            << "Occulting, white, red and green sectors, every 4 seconds; 12 m above the chart datum of heights; nominal ranges 15, 10 and 10 nautical miles";
    QTest::newRow("quick rate") << "Q.W" << "Quick, white, 60 flashes a minute";
    QTest::newRow("usual period") << "Mo(U)"
                                  << "Morse code (U), white, every 15 seconds (the usual period; the entry gives none)";
    QTest::newRow("south cardinal") << "Q(6)+LFl.15s" << "Group quick (6) followed by a long flash, white, every 15 seconds";
    QTest::newRow("alternating flashing") << "Al.Fl.WR.5s" << "Flashing, alternating white and red, every 5 seconds";
    QTest::newRow("alternating") << "Al.WR.4s" << "Alternating white and red, every 4 seconds";
    QTest::newRow("fixed and flashing") << "FFl.W.5s"
                                        << "Fixed and flashing, white, every 5 seconds; a steady light with a brighter flash: W 0.5 s, brighter, W 4.5 s";
    QTest::newRow("listed as quick, timed occulting") << "Q.W. fl. 3.0s, ec. 1.0s"
                                                      << "Quick, white, every 4 seconds; timed as the list of lights gives it: listed as quick, but 3 s of light and 1 s of dark is occulting";
    QTest::newRow("listed as flashing, timed occulting") << "Fl.W. period 5s fl. 3.0s, ec. 2.0s"
                                                         << "Flashing, white, every 5 seconds; timed as the list of lights gives it: listed as flashing, but 3 s of light and 2 s of dark is occulting";
    QTest::newRow("listed as isophase, timed flashing") << "Iso.W. period 4s fl. 1.0s, ec. 3.0s"
                                                        << "Isophase, white, every 4 seconds; timed as the list of lights gives it: listed as isophase, but 1 s of light and 3 s of dark is flashing";
    QTest::newRow("listed with no rhythm") << "Dir.W. fl. 6.0s, ec. 3.0s"
                                           << "Directional light, white, every 9 seconds; the entry gives no rhythm; 6 s of light and 3 s of dark is occulting";
    QTest::newRow("a period and no rhythm") << "Dir.W.R.G. period 4s"
                                            << "Directional light, white, red and green sectors; a period of 4 s, but the entry gives no rhythm: shown steady";
    QTest::newRow("lamps of three colours") << "F.G.R.G. (vert.)"
                                            << "Three lights one above the other: fixed, green, red and green, a lamp of each";
    QTest::newRow("lamps of two colours") << "F.R.R.G. (vert.)"
                                          << "Three lights one above the other: fixed, red, red and green, a lamp of each";
    QTest::newRow("two lights in one entry") << "F.G., 2 F.R." << "Fixed, green; with two lights: fixed, red";
    QTest::newRow("wreck buoy") << "Al.Bu.Y" << "Alternating blue and yellow, every 3 seconds (the usual period; the entry gives none)";
    QTest::newRow("vertical") << "2 F.R. (vert.)" << "Two lights one above the other: fixed, red";
    QTest::newRow("directional") << "Dir.Iso.WRG.2s" << "Directional isophase, white, red and green sectors, every 2 seconds";
    QTest::newRow("listed") << "Fl.(2)W.\nperiod 10s\nfl. 0.5s, ec. 1.0s"
                            << "Group flashing (2), white, every 10 seconds; timed as the list of lights gives it";
    QTest::newRow("one mile") << "F.R.1M(occas)" << "Fixed, red; nominal range 1 nautical mile; shown occasionally";
}

void ChartEntriesTest::readingInPlainEnglish()
{
    QFETCH(QString, text);
    QFETCH(QString, reading);
    QCOMPARE(readingInWords(read(text)), reading);
}

void ChartEntriesTest::phasesInWordsSayTheBrighterFlash()
{
    QCOMPARE(phasesInWords(phasesOfOnePeriod(read("FFl.R.5s"))), "R 0.5 s, brighter, R 4.5 s");
    QCOMPARE(phasesInWords(phasesOfOnePeriod(read("Fl(3)G.10s"))), "2 \u00d7 (G 0.5 s, dark 1 s), G 0.5 s, dark 6.5 s");
}

void ChartEntriesTest::int1FormReadsBackAsTheSameEntry()
{
    const QStringList texts{
        "Fl(2+1)G.10s15m7M", "Q.(6)+L.Fl.W. period 15s", "Oc.WRG.4s", "Mo.(VY)R.", "2 F.R. (vert.)",
        "Al.Oc.WG.6s", "Dir.Iso.W.R.G. period 2s", "F.Bu. (neon)", "Fl.WR.5s12.5m15/10M", "IUQ.Am", "T(- )",
        "F.G.R.G. (vert.)", "F.G., 2 F.R.", "Dir.W.R.G. period 4s", "Dir.F.WRG", "9(- - - - \u2022 )",
        "(\u2022 \u2022 \u2022 )", "Fl.W.5s9999m999M", "Fl.W.5s1234.567891m12.3456/7.891M", "Fl.W.3600s",
    };
    for (const QString &text : texts) {
        ChartEntry e = read(text);
        e.listedPhases.clear();
        QCOMPARE(read(int1Form(e)), e);
    }
}

void ChartEntriesTest::timesOnePeriodAtChartRates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phases");

    // classes and rates
    QTest::newRow("Q 60 a minute") << "Q" << "W400 -600";
    QTest::newRow("VQ 120 a minute") << "VQ.G" << "G200 -300";
    QTest::newRow("UQ 240 a minute") << "UQ" << "W100 -150";
    QTest::newRow("Q at a stated period") << "Q.W.1.2s" << "W480 -720";
    QTest::newRow("fixed") << "F.R" << "R1000";
    QTest::newRow("isophase halves") << "Iso.G.4s" << "G2000 -2000";
    QTest::newRow("isophase odd ms") << "Iso.W.2.001s" << "W1000 -1001";
    QTest::newRow("occulting quarter") << "Oc.R.4s" << "R3000 -1000";
    QTest::newRow("occulting eclipse at most 3 s") << "Oc.30s" << "W27000 -3000";
    QTest::newRow("flash") << "Fl.G.5s" << "G500 -4500";
    QTest::newRow("flash in a short period") << "Fl.W.1.3s" << "W433 -867";
    QTest::newRow("long flash 2 s") << "LFl.10s" << "W2000 -8000";
    QTest::newRow("group") << "Fl(3)W.10s" << "W500 -1000 W500 -1000 W500 -6500";
    QTest::newRow("composite group") << "Fl(2+1)G.10s" << "G500 -1000 G500 -2000 G500 -5500";
    QTest::newRow("group in a short period") << "Fl(4)R.6s" << "R429 -857 R429 -857 R429 -857 R429 -1713";
    QTest::newRow("occulting group") << "Oc(2)Y.10s" << "Y2000 -1000 Y6000 -1000";
    QTest::newRow("occulting group, short: lights inside shrink") << "Oc(2)R.6s" << "R1000 -1000 R3000 -1000";
    QTest::newRow("occulting group in tenths") << "Oc(3)W.8.5s" << "W1200 -1000 W1200 -1000 W3100 -1000";
    QTest::newRow("occulting group at its least") << "Oc(2)W.4.1s" << "W1000 -1000 W1100 -1000";
    QTest::newRow("occulting group shorter: eclipses shrink") << "Oc(2)W.4s" << "W900 -900 W1300 -900";
    // Real lights of the list: Pointe de Saire, Oc.(2+1)W. period 10s; Oc(3+1)R.12s.
    QTest::newRow("composite occulting in 10 s") << "Oc(2+1)W.10s" << "W1000 -1000 W3000 -1000 W3000 -1000";
    QTest::newRow("composite occulting of 3+1 in 12 s") << "Oc(3+1)R.12s" << "R1000 -1000 R1000 -1000 R3000 -1000 R3000 -1000";
    QTest::newRow("composite occulting at its shortest") << "Oc(2+1)W.3.6s" << "W500 -500 W800 -500 W800 -500";
    QTest::newRow("composite occulting group") << "Oc(2+1)R.12s" << "R2000 -1000 R3000 -1000 R4000 -1000";
    QTest::newRow("long flash in a short period") << "LFl.W.5s" << "W2000 -3000";
    QTest::newRow("long-flashing group") << "LFl(2)W.15s" << "W2000 -2500 W2000 -8500";
    QTest::newRow("fixed and flashing") << "FFl.5s" << "W500* W4500";
    QTest::newRow("interrupted quick") << "IQ" << "W400 -600 W400 -600 W400 -600 W400 -600 W400 -5600";
    // usual periods
    QTest::newRow("east cardinal") << "Q(3)" << "W400 -600 W400 -600 W400 -7600";
    QTest::newRow("south cardinal") << "Q(6)+LFl"
                                    << "W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W2000 -7000";
    QTest::newRow("west cardinal") << "Q(9)"
                                   << "W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W400 -6600";
    QTest::newRow("very quick east") << "VQ(3)" << "W200 -300 W200 -300 W200 -3800";
    QTest::newRow("very quick south") << "VQ(6)+LFl"
                                      << "W200 -300 W200 -300 W200 -300 W200 -300 W200 -300 W200 -300 W2000 -5000";
    QTest::newRow("safe water Morse") << "Mo(A)" << "W500 -500 W1500 -12500";
    QTest::newRow("Morse letters apart") << "Mo(ET)" << "W500 -1500 W1500 -11500";
    QTest::newRow("a long word grows the period") << "Mo(ABC)"
                                                  << "W500 -500 W1500 -1500 W1500 -500 W500 -500 W500 -500 W500 -1500 "
                                                     "W1500 -500 W500 -500 W1500 -500 W500 -4500";
    QTest::newRow("alternating fixed") << "Al.WR.4s" << "W2000 R2000";
    QTest::newRow("alternating flashes") << "Al.Fl.WR.5s" << "W500 -2000 R500 -2000";
    QTest::newRow("alternating odd ms") << "Al.WRG.1s" << "W333 R333 G334";
    QTest::newRow("emergency wreck marking buoy") << "Al.Bu.Y" << "Bu1000 -500 Y1000 -500";
    QTest::newRow("wreck buoy as IALA R1001 writes it") << "Al.Fl.BuY.3s" << "Bu1000 -500 Y1000 -500";
    QTest::newRow("south cardinal at its least") << "Q(6)+LFl.9s"
                                                 << "W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W400 -600 W2000 -1000";
    QTest::newRow("lamps of colours: the first lamp") << "F.G.R.G. (vert.)" << "G1000";
    QTest::newRow("a period and no rhythm: steady") << "Dir.W.R.G. period 4s" << "W4000";
    // listed phase details
    QTest::newRow("listed exactly") << "Mo.(D)W.R.\nperiod 12s\nfl. 3.0s, ec. 1.0s\nfl. 1.0s, ec. 1.0s\nfl. 1.0s, ec. 5.0s"
                                    << "W3000 -1000 W1000 -1000 W1000 -5000";
    QTest::newRow("listed first flash of a group") << "Fl.(2)W.\nperiod 10s\nfl. 1.5s, ec. 2.0s"
                                                   << "W1500 -2000 W1500 -5000";
    QTest::newRow("listed short of the group") << "Fl.(4)W. period 10s fl. 0.3s, ec. 1.3s fl. 0.3s, ec. 1.3s fl. 0.3s, ec. 1.3s"
                                               << "W300 -1300 W300 -1300 W300 -1300 W300 -4900";
    QTest::newRow("listed occulting: the light fills") << "Oc.(2)W. period 10s fl. 3.0s, ec. 1.0s"
                                                       << "W3000 -1000 W5000 -1000";
    QTest::newRow("listed without a period") << "Fl.W. fl. 0.5s, ec. 2.0s" << "W500 -2000";
    QTest::newRow("listed alternating") << "Al.Fl.WR. period 4s fl. 0.5s, ec. 1.5s" << "W500 -1500 R500 -1500";
    QTest::newRow("listed flash only") << "LFl.G. period 10s fl. 2.0s" << "G2000 -8000";
    // A group the list stops short of keeps its class: the composite gap, the long flash (Pub. 114).
    QTest::newRow("listed composite group, first flash only") << "Fl.(2+1)W. period 15s fl. 0.5s, ec. 1.0s"
                                                             << "W500 -1000 W500 -2000 W500 -10500";
    QTest::newRow("listed quick group, its long flash by the rule") << "Q.(6)+L.Fl.W. period 15s fl. 0.2s, ec. 0.8s"
                                                                   << "W200 -800 W200 -800 W200 -800 W200 -800 W200 -800 W200 -800 W2000 -7000";
    QTest::newRow("listed alternating with dark") << "Al.Bu.Y fl. 1.0s, ec. 0.5s" << "Bu1000 -500 Y1000 -500";
    QTest::newRow("listed, another class: played as listed") << "Q.W. fl. 3.0s, ec. 1.0s" << "W3000 -1000";
    QTest::newRow("listed with no rhythm") << "Dir.W. fl. 6.0s, ec. 3.0s" << "W6000 -3000";
}

void ChartEntriesTest::timesOnePeriodAtChartRates()
{
    QFETCH(QString, text);
    QFETCH(QString, phases);
    const ChartEntry e = read(text);
    const QList<Phase> played = phasesOfOnePeriod(e);
    QCOMPARE(compact(played), phases);
    QVERIFY(fillsItsPeriod(e, played));
    if (e.periodMs && !e.steady())
        QCOMPARE(playedPeriodMs(e), *e.periodMs);
}

void ChartEntriesTest::sectorLightPlaysTheChosenColour()
{
    const ChartEntry e = read("Fl(2)WRG.10s");
    QVERIFY(e.sectorLight());
    QCOMPARE(compact(phasesOfOnePeriod(e, 0)), "W500 -1000 W500 -8000");
    QCOMPARE(compact(phasesOfOnePeriod(e, 2)), "G500 -1000 G500 -8000");
    QVERIFY(phasesOfOnePeriod(e, 3).isEmpty());
    QVERIFY(phasesOfOnePeriod(e, -1).isEmpty());
}

// Many entries built from the pieces of the notation: each reads, fills its period exactly with
// phases of at least 1 ms, and keeps its class: a flash shorter than the eclipse after it, an
// occulting eclipse shorter than the light before it, isophase halves.
void ChartEntriesTest::generatedEntriesKeepTheRules()
{
    const QStringList rhythms{"F",     "Oc",       "Oc(2)", "Oc(2+1)", "Oc(4)", "Iso",  "Fl",   "Fl(2)",  "Fl(5)",
                              "Fl(2+1)", "Fl(3+2+1)", "LFl", "LFl(3)", "Q",     "Q(3)", "Q(9)", "Q(6)+LFl", "IQ",
                              "VQ",    "VQ(6)+LFl", "IVQ",  "UQ",    "VQ(7)", "IUQ",  "Mo(U)", "Mo(SOS)", "FFl"};
    const QStringList prefixes{"", "Al.", "Dir.", "2 "};
    const QStringList colours{"W", "RG", "BuY", "WRG"};
    const QStringList periods{"", "1s", "2.5s", "5s", "10s", "15s", "60s", "0.3s"};
    int tested = 0;
    for (const QString &rhythm : rhythms) {
        for (const QString &prefix : prefixes) {
            for (const QString &colour : colours) {
                for (const QString &period : periods) {
                    const QString text = prefix + rhythm + u'.' + colour + u'.' + period;
                    const ReadResult r = readChartEntry(text);
                    if (prefix == u"Al." && colour.size() < 2) {
                        QVERIFY2(!r.ok(), qPrintable(text));
                        continue;
                    }
                    if (!r.ok()) {
                        // Only a period that cannot hold the class may refuse it, or a period of a fixed light.
                        const QString &m = r.refusal->message;
                        QVERIFY2(m.contains(u"needs at least") || m.contains(u"flashes a minute, and a period")
                                     || m.endsWith(u"a fixed light has no period"),
                                 qPrintable(text + ": " + m));
                        QVERIFY2(!period.isEmpty(), qPrintable(text));
                        continue;
                    }
                    const ChartEntry &e = *r.entry;
                    const QList<Phase> phases = phasesOfOnePeriod(e);
                    QVERIFY2(!phases.isEmpty(), qPrintable(text));
                    QVERIFY2(fillsItsPeriod(e, phases), qPrintable(text));
                    for (int k = 0; k < phases.size(); ++k) {
                        QVERIFY2(phases[k].ms >= 50, qPrintable(text + ": " + compact(phases)));
                        const Phase &next = phases[(k + 1) % phases.size()];
                        // The wreck buoy's Al.Fl.BuY: flashes of 1 s and eclipses of 0.5 s (IALA R1001).
                        const bool wreck = e.alternating && e.rhythm == Rhythm::Flashing && colour == u"BuY";
                        const bool flashing = e.rhythm != Rhythm::Fixed && e.rhythm != Rhythm::Occulting
                                              && e.rhythm != Rhythm::Isophase && e.rhythm != Rhythm::Morse
                                              && e.rhythm != Rhythm::FixedAndFlashing && !wreck;
                        // A flash is shorter than its eclipse; the long flash of Q(6)+LFl needs only a dark
                        // after it, the period's light in all being shorter than its dark.
                        const bool longFlashOfGroup = e.plusLongFlash && phases[k].ms >= 2000;
                        if (flashing && phases[k].lit())
                            QVERIFY2(!next.lit() && (longFlashOfGroup || phases[k].ms < next.ms),
                                     qPrintable(text + ": " + compact(phases)));
                        // The class keeps its definition: fewer than 50 flashes a minute, long flashes of 2 s,
                        // a quick light's flash cycle at the rate of its class.
                        if (e.rhythm == Rhythm::Flashing && !wreck && phases[k].lit())
                            QVERIFY2(phases[k].ms + next.ms > 1200, qPrintable(text + ": " + compact(phases)));
                        if (e.rhythm == Rhythm::LongFlashing && phases[k].lit())
                            QVERIFY2(phases[k].ms >= 2000, qPrintable(text + ": " + compact(phases)));
                        if (e.groups.isEmpty() && (e.rhythm == Rhythm::Quick || e.rhythm == Rhythm::VeryQuick)) {
                            const double perMinute = 60000.0 / (phases[0].ms + phases[1].ms);
                            QVERIFY2(e.rhythm == Rhythm::Quick ? perMinute >= 50 && perMinute < 80 : perMinute >= 80 && perMinute < 160,
                                     qPrintable(text + ": " + compact(phases)));
                        }
                        if (e.rhythm == Rhythm::Occulting && !phases[k].lit())
                            QVERIFY2(phases[k].ms <= phases[(k + phases.size() - 1) % phases.size()].ms,
                                     qPrintable(text + ": " + compact(phases)));
                    }
                    if (e.plusLongFlash) {
                        int light = 0;
                        for (const Phase &p : phases)
                            light += p.lit() ? p.ms : 0;
                        QVERIFY2(2 * light < total(phases), qPrintable(text + ": " + compact(phases)));
                    }
                    if (e.rhythm == Rhythm::Isophase && !e.alternating)
                        QVERIFY(qAbs(phases[0].ms - phases[1].ms) <= 1);
                    ++tested;
                }
            }
        }
    }
    QVERIFY(tested > 1500);
}

// Bits of real entries run together in every order: the reader reads or refuses, never more.
void ChartEntriesTest::garbageNeverBreaksTheReader()
{
    const QStringList bits{"Fl", "(", ")", "2", "+", "LFl", ".", " ", "W", "R", "Bu", "s", "m", "M", "/", "period",
                           "fl.", "ec.", ",", "0.5", "Mo", "Al", "Dir", "(vert)", "-", "\u2022", "Q", "T", "\n", "99999",
                           "1234567890.123", "F", "G", "Y", "Oc", "9", "(...)"};
    quint32 seed = 12345;
    for (int n = 0; n < 20000; ++n) {
        QString text;
        seed = seed * 1664525u + 1013904223u;
        const int length = int(seed >> 28);
        for (int k = 0; k < length; ++k) {
            seed = seed * 1664525u + 1013904223u;
            text += bits[int((seed >> 16) % quint32(bits.size()))];
        }
        const ReadResult r = readChartEntry(text);
        QVERIFY2(r.ok() != r.refusal.has_value(), qPrintable(text));
        if (r.ok() && !r.entry->racon)
            QVERIFY2(fillsItsPeriod(*r.entry, phasesOfOnePeriod(*r.entry)), qPrintable(text));
        // What reads, writes the INT 1 way and reads back the same (the list's phase details aside; INT 1
        // writes no period for a racon).
        if (r.ok() && r.entry->listedPhases.isEmpty()) {
            ChartEntry written = *r.entry;
            if (written.racon)
                written.periodMs.reset();
            const ReadResult back = readChartEntry(int1Form(written));
            QVERIFY2(back.ok() && *back.entry == written, qPrintable(text + " -> " + int1Form(written)));
        }
        if (!r.ok())
            QVERIFY2(r.refusal->position >= 1 && r.refusal->position <= text.size() + 1, qPrintable(text));
    }
}

void ChartEntriesTest::everyRuleHasItsSource()
{
    QSet<QString> forms;
    for (const TimingRule &rule : timingRules()) {
        QVERIFY2(!forms.contains(QLatin1String(rule.form)), rule.form);
        forms.insert(QLatin1String(rule.form));
        QVERIFY2(qstrlen(rule.rule) > 0 && qstrlen(rule.source) > 0, rule.form);
    }
    // Each class reaches its own row, the cardinal groups theirs.
    QCOMPARE(QLatin1String(timingRuleFor(read("Q(6)+LFl"))->form), QLatin1String("Q(6)+LFl"));
    QCOMPARE(QLatin1String(timingRuleFor(read("Q(4)+LFl"))->form), QLatin1String("Q(n)+LFl"));
    QCOMPARE(QLatin1String(timingRuleFor(read("Fl(2+1)"))->form), QLatin1String("Fl(n+m)"));
    QCOMPARE(QLatin1String(timingRuleFor(read("Al.Fl.WR"))->form), QLatin1String("Fl"));
    QCOMPARE(QLatin1String(timingRuleFor(read("Al.WR"))->form), QLatin1String("Al"));
    QVERIFY(!timingRuleFor(read("T(- )")));
    QCOMPARE(QLatin1String(timingRuleFor(read("Al.Bu.Y"))->form), QLatin1String("Al.BuY"));
}

QTEST_APPLESS_MAIN(ChartEntriesTest)
#include "tst_chart_entries.moc"

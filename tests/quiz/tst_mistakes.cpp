// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/decks.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "quiz/mark_mistakes.h"
#include "quiz/mark_questions.h"
#include "quiz/mistakes.h"
#include "quiz/outcome_words.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace vardelume;

namespace {

chart::ChartEntry read(const QString &text)
{
    const chart::ReadResult result = chart::readChartEntry(text);
    if (!result.ok())
        qFatal("cannot read %s", qPrintable(text));
    return *result.entry;
}

} // namespace

class MistakesTest : public QObject
{
    Q_OBJECT

private slots:
    void aMistakeIsNamedByItsKind_data();
    void aMistakeIsNamedByItsKind();
    void everyRhythmHasAHelpTopic();
    void rhythmsNameTheirMark_data();
    void rhythmsNameTheirMark();
    void everyMarkIsDescribedByDay();
    void aMarkIsRuledOutByWhatItNeverShows_data();
    void aMarkIsRuledOutByWhatItNeverShows();
    void noMarkCardBlamesWhatTheChosenMarkAllows();
    void aLighthouseNamesNoMark();
    void aStripSaysItsPeriodOrThatItIsSteady_data();
    void aStripSaysItsPeriodOrThatItIsSteady();
};

void MistakesTest::aMistakeIsNamedByItsKind_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("the count") << "Fl(3)W.10s" << "Fl(2)W.10s" << "The count: 3 flashes in each group, not 2.";
    QTest::newRow("the count of eclipses") << "Oc(2)W.8s" << "Oc(3)W.8s" << "The count: 2 eclipses in each group, not 3.";
    QTest::newRow("a group for a single flash") << "Fl(2)W.10s" << "Fl.W.10s" << "The count: 2 flashes in each group, not 1.";
    QTest::newRow("singly") << "Fl.W.5s" << "Fl(2)W.5s" << "The count: the flashes come singly, not in groups.";
    QTest::newRow("composite groups") << "Fl(2+1)G.10s" << "Fl(3)G.10s" << "The count: the groups are 2+1, not 3.";
    QTest::newRow("rate class") << "VQ(3)W.5s" << "Q(3)W.5s"
                                << "The rate: this light is very quick, 80 to 159 flashes a minute, not quick, 50 to 79 flashes a minute.";
    QTest::newRow("quick against flashing") << "Q.W" << "Fl.W.2s"
                                            << "The rate: this light is quick, 50 to 79 flashes a minute, not flashing, fewer than 50 flashes a minute.";
    QTest::newRow("interrupted") << "IQ.W.10s" << "Q.W" << "The quick flashes are interrupted by a long eclipse every period.";
    QTest::newRow("occulting taken for flashing") << "Oc.W.4s" << "Fl.W.4s"
                                                  << "The light is occulting: it is lit for longer than it is dark, and the dark is the eclipse.";
    QTest::newRow("flashing taken for occulting") << "Fl(2)R.6s" << "Oc(2)R.6s"
                                                  << "The light is flashing: it is dark for longer than it is lit, and the light is the flash.";
    QTest::newRow("isophase") << "Iso.W.4s" << "Oc.W.4s" << "The light is isophase: lit and dark for equal lengths.";
    QTest::newRow("long flash of its own") << "LFl.W.10s" << "Fl.W.10s" << "The flash is long: a long flash lasts at least 2 seconds.";
    QTest::newRow("long flash after a group") << "Q(6)+LFl.W.15s" << "Q(6)W.15s"
                                              << "The long flash: each group ends with a long flash of 2 seconds.";
    QTest::newRow("Morse letter") << "Mo(A)W.6s" << "Mo(U)W.6s" << "The Morse letter is A, not U.";
    QTest::newRow("colour") << "Fl.G.5s" << "Fl.R.5s" << "The colour: green, not red.";
    QTest::newRow("sector colours in any order") << "Oc.WRG.10s" << "Oc.GWR.10s" << "";
    QTest::newRow("alternating colours") << "Al.WR.4s" << "Al.WG.4s" << "The colours: it alternates white and red, not white and green.";
    QTest::newRow("period") << "Fl.W.10s" << "Fl.W.15s" << "The period: 10 seconds, not 15.";
    QTest::newRow("a period within a tenth") << "Fl.W.10s" << "Fl.W.10.5s" << "";
    QTest::newRow("another class") << "F.R" << "Fl.R.5s" << "This light is fixed, not flashing.";
    QTest::newRow("racon") << "Racon(T)" << "Fl.W.5s" << "This is a radar beacon (racon), seen on a radar screen, not a light.";
    QTest::newRow("the same light") << "Fl(2)W.10s" << "Fl.(2)W. period 10s" << "";
    QTest::newRow("two lamps for one") << "Dir.R" << "2 F.R(vert)" << "The lamps: one lamp, not two lamps one above the other.";
}

void MistakesTest::aMistakeIsNamedByItsKind()
{
    QFETCH(QString, right);
    QFETCH(QString, given);
    QFETCH(QString, sentence);
    QCOMPARE(mistakeInWords(read(right), read(given)), sentence);
}

void MistakesTest::everyRhythmHasAHelpTopic()
{
    QFile file(QStringLiteral(VARDELUME_SOURCE_DIR "/pictures/help/tbvdhelp.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList topics;
    static const QRegularExpression section(QStringLiteral("<section id=\"([^\"]+)\""));
    for (auto it = section.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        topics << it.next().captured(1);
    const auto deck = makeRhythmsDeck();
    QRandomGenerator random(1);
    QStringList lights{QStringLiteral("Racon(T)"), QStringLiteral("Oc(2+1)W.12s"), QStringLiteral("IUQ.W.5s")};
    for (const QString &card : deck->cards())
        lights << chart::int1Form(deck->question(card, random).light);
    for (const Mark &mark : ialaMarks())
        lights << mark.lights;
    for (const QString &light : std::as_const(lights))
        QVERIFY2(topics.contains(rhythmHelpTopic(read(light))), qPrintable(light + u' ' + rhythmHelpTopic(read(light))));
    QCOMPARE(rhythmHelpTopic(read("VQ(6)+LFl.W.10s")), "vq-group");
    QCOMPARE(rhythmHelpTopic(read("Fl(2+1)G.10s")), "fl-composite");
    QCOMPARE(rhythmHelpTopic(read("Al.Fl.WG.5s")), "al");
}

void MistakesTest::rhythmsNameTheirMark_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("west cardinal") << "VQ(9)R.10s" << "In white, VQ(9) is shown by the West cardinal mark.";
    QTest::newRow("north cardinal, laterals aside") << "Q.G" << "In white, Q is shown by the North cardinal mark.";
    QTest::newRow("south cardinal") << "Q(6)+LFl.W.15s" << "In white, Q(6)+LFl is shown by the South cardinal mark.";
    QTest::newRow("isolated danger") << "Fl(2)Y.10s" << "In white, Fl(2) is shown by the Isolated danger mark.";
    QTest::newRow("safe water") << "Iso.W.4s" << "In white, Iso is shown by the Safe water mark.";
    QTest::newRow("safe water's long flash every 10 s") << "LFl.W.10s" << "In white, LFl is shown by the Safe water mark.";
    QTest::newRow("a long flash every 5 s is no safe water light") << "LFl.W.5s" << "";
    QTest::newRow("preferred channel")
        << "Fl(2+1)W.10s" << "In red or green, Fl(2+1) is shown by the Preferred channel to starboard or the Preferred channel to port.";
    QTest::newRow("special") << "Fl(5)Y.20s" << "In yellow, Fl(5) is shown by the Special mark.";
    QTest::newRow("lateral rhythms name no mark") << "Fl(3)R.10s" << "";
    QTest::newRow("no mark") << "Al.WR.4s" << "";
}

void MistakesTest::rhythmsNameTheirMark()
{
    QFETCH(QString, light);
    QFETCH(QString, sentence);
    QCOMPARE(markOfRhythm(read(light)), sentence);
}

void MistakesTest::everyMarkIsDescribedByDay()
{
    for (const Mark &mark : ialaMarks()) {
        const QString words = markInWords(mark);
        QVERIFY2(!markShape(mark).isEmpty(), qPrintable(mark.id));
        QVERIFY(words.startsWith(markText(mark.name)) && words.contains(mark.topmark) && words.contains(mark.colours));
    }
    const auto west = std::find_if(ialaMarks().begin(), ialaMarks().end(), [](const Mark &m) { return m.id == u"west-cardinal"; });
    QCOMPARE(markInWords(*west),
             "West cardinal mark: topmark two black cones, point to point; yellow with a broad black band; pillar or spar.");
}

namespace {

const Mark &markNamed(const QString &id)
{
    return *std::find_if(ialaMarks().begin(), ialaMarks().end(), [&](const Mark &m) { return m.id == id; });
}

const QString ColourFirst = QStringLiteral("The colour:");

} // namespace

void MistakesTest::aMarkIsRuledOutByWhatItNeverShows_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("sentence");
    // A port mark shown, starboard chosen: the colour, though Fl(3) is a starboard light too.
    QTest::newRow("lateral: the colour") << "starboard-lateral-a" << "Fl(2)R.10s"
                                         << "The colour: the Starboard lateral mark shows green, not red.";
    QTest::newRow("cardinal: its rhythm") << "west-cardinal" << "Q.W" << "The rhythm: the West cardinal mark shows Q(9) or VQ(9), not Q.";
    QTest::newRow("special for safe water: the colour") << "special" << "Oc.W.6s" << "The colour: the Special mark shows yellow, not white.";
    QTest::newRow("lateral: not 2+1") << "port-lateral-a" << "Fl(2+1)R.10s"
                                      << "The group: the Port lateral mark shows any rhythm but Fl(2+1), which marks a preferred channel.";
    QTest::newRow("preferred: only 2+1") << "preferred-port-a" << "Fl(2)G.10s"
                                         << "The group: the Preferred channel to port shows Fl(2+1), a group of two flashes and one, not Fl(2).";
    QTest::newRow("cardinal: the period") << "east-cardinal" << "Q(3)W.5s"
                                          << "The period: the East cardinal mark shows Q(3) every 10 seconds, not every 5.";
    QTest::newRow("safe water: the long flash's period") << "safe-water" << "LFl.W.5s"
                                                         << "The period: the Safe water mark shows LFl every 10 seconds, not every 5.";
    QTest::newRow("special: a cardinal's rhythm") << "special" << "Q(3)Y.10s"
                                                  << "The rhythm: Q(3) is the rhythm of the East cardinal mark, which a special mark never shows.";
    QTest::newRow("wreck: blue and yellow") << "emergency-wreck" << "Fl.Y.5s"
                                            << "The colour: the Emergency wreck marking buoy shows blue and yellow in turn, not yellow.";
    QTest::newRow("a light it may show") << "port-lateral-a" << "Q(6)+LFl.R.15s" << "";
}

void MistakesTest::aMarkIsRuledOutByWhatItNeverShows()
{
    QFETCH(QString, mark);
    QFETCH(QString, light);
    QFETCH(QString, sentence);
    QCOMPARE(whyMarkShowsNot(markNamed(mark), read(light)), sentence);
}

// Every card of the Marks deck, by night and by day, ten times: each wrong choice is explained by what the
// chosen mark never shows, the colour where the mark would show the rhythm in its own colour.
void MistakesTest::noMarkCardBlamesWhatTheChosenMarkAllows()
{
    const auto deck = makeMarksDeck(MarkAsking::ByDayAndNight);
    int explained = 0;
    for (const QString &card : deck->cards()) {
        for (int seed = 0; seed < 10; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck->question(card, random);
            if (q.mode == AnswerMode::Picture && q.names == AnswerNames::Mark)
                continue; // a picture named: the picture was the question
            for (int i = 0; i < q.choices.size(); ++i) {
                if (i == q.answer)
                    continue;
                const Choice &choice = q.choices.at(i);
                const QString mistake = outcomeWords(q, false, choice.text, choice.light).mistake;
                const QString where = card + u' ' + QString::number(seed) + u' ' + choice.text + QStringLiteral(": ") + mistake;
                // The mark chosen and the light it is held against.
                const Mark *mark = markOfCard(q.card);
                chart::ChartEntry light = *choice.light;
                if (q.mode != AnswerMode::Picture) {
                    light = q.light;
                    for (const Mark &other : ialaMarks())
                        if (markText(other.name) == choice.text && regionsMeet(other.region, mark->region)
                            && mayShowLight(other, *choice.light))
                            mark = &other;
                }
                QVERIFY2(!mayShowLight(*mark, light) && !mistake.isEmpty(), qPrintable(where));
                chart::ChartEntry inItsColour = light;
                const chart::ChartEntry own = read(mark->lights.front());
                inItsColour.colours = own.colours;
                inItsColour.alternating = own.alternating;
                const bool colourDecides = mayShowLight(*mark, inItsColour);
                // The colour is blamed where it rules the mark out, and only there.
                const bool ownColour = light.alternating == own.alternating && light.colours == own.colours;
                if (colourDecides)
                    QVERIFY2(mistake.startsWith(ColourFirst), qPrintable(where));
                if (ownColour)
                    QVERIFY2(!mistake.startsWith(ColourFirst), qPrintable(where));
                // Never a count, rate or class held against one light of the mark: the mark's rules speak.
                QVERIFY2(!mistake.startsWith(u"The count") && !mistake.startsWith(u"The rate") && !mistake.startsWith(u"The light is"),
                         qPrintable(where));
                ++explained;
            }
        }
    }
    QVERIFY(explained > 500);
}

// A lighthouse is free to show any rhythm: no mark is named after a real light.
void MistakesTest::aLighthouseNamesNoMark()
{
    Question q;
    q.deck = QStringLiteral("lights");
    q.card = QStringLiteral("Eddystone");
    q.light = read(QStringLiteral("Fl(2)W.10s"));
    q.choices = {Choice{QStringLiteral("Fl(2)W.10s"), q.light}, Choice{QStringLiteral("Fl(3)W.10s"), read(QStringLiteral("Fl(3)W.10s"))}};
    const OutcomeWords words = outcomeWords(q, false, q.choices.at(1).text, q.choices.at(1).light);
    for (const QString &line : words.lines)
        QVERIFY2(!line.contains(u"mark"), qPrintable(line));
    q.deck = QStringLiteral("rhythms");
    QVERIFY(outcomeWords(q, false, q.choices.at(1).text, q.choices.at(1).light).lines.join(u'\n').contains(u"Isolated danger mark"));
}

void MistakesTest::aStripSaysItsPeriodOrThatItIsSteady_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("words");
    QTest::newRow("a fixed light") << "F.R" << "steady, no period";
    QTest::newRow("fixed lights one above the other") << "2 F.R(vert)" << "steady, no period";
    QTest::newRow("flashing") << "Fl(2)W.10s" << "10\u00a0s a period";
    QTest::newRow("alternating fixed") << "Al.WR.4s" << "4\u00a0s a period";
    QTest::newRow("quick, its usual period") << "Q(6)+LFl" << "15\u00a0s a period";
}

void MistakesTest::aStripSaysItsPeriodOrThatItIsSteady()
{
    QFETCH(QString, entry);
    QFETCH(QString, words);
    const auto read = chart::readChartEntry(entry);
    QVERIFY2(read.ok(), qPrintable(entry));
    QCOMPARE(periodWords(*read.entry), words);
}

QTEST_GUILESS_MAIN(MistakesTest)
#include "tst_mistakes.moc"

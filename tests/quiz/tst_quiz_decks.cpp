// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_entry.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/decks.h"
#include "quiz/judging.h"
#include "marks/mark_pictures.h"
#include "quiz/mark_questions.h"
#include "marks/marks.h"
#include "quiz/night_passage_deck.h"

#include <QRandomGenerator>
#include <QTest>

#include <numeric>

using namespace vardelume;
using chart::ChartEntry;

namespace {

ChartEntry read(const QString &text)
{
    const chart::ReadResult result = chart::readChartEntry(text);
    if (!result.ok())
        qWarning("cannot read %s: %s", qPrintable(text), qPrintable(result.refusal->message));
    return result.ok() ? *result.entry : ChartEntry{};
}

// Every question of a deck that a learner can answer: four choices never alike, the right one names the
// light that plays, and that light plays whole periods.
void checkDeck(const Deck &deck, int seeds)
{
    for (const QString &card : deck.cards()) {
        for (int seed = 0; seed < seeds; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck.question(card, random);
            const QString where = deck.id() + u' ' + card + u' ' + QString::number(seed);
            QVERIFY2(q.card == card, qPrintable(where));
            QVERIFY2(q.choices.size() == 4, qPrintable(where));
            QVERIFY2(q.answer >= 0 && q.answer < 4, qPrintable(where));
            // No two choices look the same from where the light is seen: the right one from its sector only.
            const auto seen = [&](int i) {
                const Choice &c = q.choices.at(i);
                return i == q.answer && c.light ? std::optional(seenInSector(*c.light, q.sector)) : c.light;
            };
            for (int i = 0; i < 4; ++i) {
                for (int j = i + 1; j < 4; ++j) {
                    const Choice &a = q.choices.at(i);
                    const Choice &b = q.choices.at(j);
                    QVERIFY2(a.text != b.text, qPrintable(where + QStringLiteral(": ") + a.text));
                    QVERIFY2(!(a.light && b.light && lookAlike(*seen(i), *seen(j), q.depth)),
                             qPrintable(where + QStringLiteral(": ") + a.text + QStringLiteral(" / ") + b.text));
                }
            }
            if (q.names != AnswerNames::Mark) {
                const ChartEntry typed = read(q.choices.at(q.answer).text);
                QVERIFY2(sameMeaning(q.light, typed, q.depth), qPrintable(where + QStringLiteral(": ") + q.choices.at(q.answer).text));
            }
            const QList<chart::Phase> phases = chart::phasesOfOnePeriod(q.light, q.sector);
            const int total = std::accumulate(phases.begin(), phases.end(), 0, [](int sum, const chart::Phase &p) { return sum + p.ms; });
            // A steady light has no period; every other light's phases fill its period.
            QVERIFY2(!phases.isEmpty() && (q.light.steady() || total == chart::playedPeriodMs(q.light)), qPrintable(where));
            // A sector light plays the colour of the sector the question names.
            if (q.light.sectorLight()) {
                const chart::Colour colour = q.light.colours.at(q.sector);
                QVERIFY2(q.prompt.contains(chart::colourName(colour) + QStringLiteral(" sector")), qPrintable(where + u' ' + q.prompt));
                for (const chart::Phase &p : phases)
                    QVERIFY2(!p.colour || *p.colour == colour, qPrintable(where));
            }
            QVERIFY2(!q.details.isEmpty() && !q.prompt.isEmpty(), qPrintable(where));
        }
    }
}

} // namespace

class QuizDecksTest : public QObject
{
    Q_OBJECT

private slots:
    void theMajorLightsOfOpenStreetMapAreAskedOnce();
    void sameMeaningNotSpelling_data();
    void sameMeaningNotSpelling();
    void classAndGroupOfALight_data();
    void classAndGroupOfALight();

    void aSectorLightIsNamedByItsViewOrWhole_data();
    void aSectorLightIsNamedByItsViewOrWhole();
    void theLearnersLightIsSeenFromTheSamePlace_data();
    void theLearnersLightIsSeenFromTheSamePlace();
    void lightsLookAlikeFromSomeSector_data();
    void lightsLookAlikeFromSomeSector();

    void everyRhythmQuestionIsAnswerable() { checkDeck(*makeRhythmsDeck(), 6); }
    void cardinalRhythmsPlayOnlyInWhite();
    void sectorLightsAreAskedFromEachSector();
    void everyMarkQuestionIsAnswerable() { checkDeck(*makeMarksDeck(), 6); }
    void everyRealLightQuestionIsAnswerable();

    void marksShowTheLightsOfTheBuoyageSystem_data();
    void marksShowTheLightsOfTheBuoyageSystem();
    void noOtherChoiceOfAMarkShowsItsLight();

    void everyDayQuestionIsAnswerable() { checkDeck(*makeMarksDeck(MarkAsking::ByDayAndNight), 6); }
    void dayPictureBelongsToTheAnswerAlone();
    void marksMayShowTheLightsOfTheirRules_data();
    void marksMayShowTheLightsOfTheirRules();
    void lightOfAPictureIsTheOnlyOneItMayShow();
    void nightQuestionNamesAPictureOfItsMark();
    void marksAreKnownByTheirNamesInUse_data();
    void marksAreKnownByTheirNamesInUse();
};

void QuizDecksTest::sameMeaningNotSpelling_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("wholeLight");
    QTest::addColumn<bool>("same");
    QTest::newRow("spaces and case") << "Fl(2+1)G.10s" << "fl (2+1) g 10 s" << true << true;
    QTest::newRow("list style") << "Fl(2)W.10s" << "Fl.(2)W. period 10s" << true << true;
    QTest::newRow("long flash dotted") << "LFl.W.10s" << "L.Fl.W.10s" << true << true;
    QTest::newRow("period within a tenth") << "Fl(2)W.10s" << "Fl(2)W.10.9s" << true << true;
    QTest::newRow("period beyond a tenth") << "Fl(2)W.10s" << "Fl(2)W.11.5s" << true << false;
    QTest::newRow("another group") << "Fl(2)W.10s" << "Fl(3)W.10s" << true << false;
    QTest::newRow("another rhythm") << "Fl(2)W.10s" << "Oc(2)W.10s" << true << false;
    QTest::newRow("another colour") << "Fl(2)W.10s" << "Fl(2)R.10s" << true << false;
    QTest::newRow("sector colours in any order") << "Oc.WRG.4s" << "Oc.GWR.4s" << true << true;
    QTest::newRow("a sector missing") << "Oc.WRG.4s" << "Oc.WR.4s" << true << false;
    QTest::newRow("composite group") << "Fl(2+1)R.10s" << "Fl(2)R.10s" << true << false;
    QTest::newRow("class ignores colour and period") << "Fl(2)R.10s" << "Fl(2)" << false << true;
    QTest::newRow("class with long flash") << "Q(6)+LFl.W.15s" << "Q(6)+LFl" << false << true;
    QTest::newRow("long flash counts") << "Q(6)+LFl.W.15s" << "Q(6)" << false << false;
    QTest::newRow("quick is not very quick") << "Q(3)W.10s" << "VQ(3)" << false << false;
    QTest::newRow("Morse letters count") << "Mo(A)W.6s" << "Mo(U)" << false << false;
    QTest::newRow("alternating is its own class") << "Al.WR.4s" << "F.WR" << false << false;
    QTest::newRow("alternating colours are its class") << "Al.WR.4s" << "Al.WG" << false << false;
    QTest::newRow("alternating colours in any order") << "Al.WR.4s" << "Al.RW" << false << true;
    QTest::newRow("number of lamps") << "2 F.R (vert)" << "F.R" << true << false;
    QTest::newRow("arrangement of lamps") << "2 F.R (vert)" << "2 F.R (hor)" << true << false;
    QTest::newRow("lamps as charted") << "2 F.R (vert)" << "2F.R(vert)" << true << true;
}

void QuizDecksTest::aSectorLightIsNamedByItsViewOrWhole_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("sector");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("right");
    QTest::newRow("what the red sector shows") << "Fl.WRG.5s" << 1 << "Fl.R.5s" << true;
    QTest::newRow("the whole entry") << "Fl.WRG.5s" << 1 << "Fl.GWR.5s" << true;
    QTest::newRow("another sector's colour") << "Fl.WRG.5s" << 1 << "Fl.W.5s" << false;
    QTest::newRow("some of the colours") << "Fl.WRG.5s" << 1 << "Fl.WR.5s" << false;
    QTest::newRow("the view with another period") << "Fl.WRG.5s" << 1 << "Fl.R.10s" << false;
    QTest::newRow("a light of one colour") << "Fl.R.5s" << 0 << "Fl.R.5s" << true;
    // What the lamp shows is what is judged: a directional light's white sector plays as Oc.W.10s.
    QTest::newRow("plays the same as the view") << "Dir.Oc.WRG.10s" << 0 << "Oc.W.10s" << true;
    QTest::newRow("isophase seen white") << "Iso.WRG.2s" << 0 << "Iso.W.2s" << true;
}

void QuizDecksTest::aSectorLightIsNamedByItsViewOrWhole()
{
    QFETCH(QString, answer);
    QFETCH(int, sector);
    QFETCH(QString, given);
    QFETCH(bool, right);
    QCOMPARE(namesLightSeen(read(answer), sector, read(given), AnswerDepth::WholeLight), right);
}

void QuizDecksTest::theLearnersLightIsSeenFromTheSamePlace_data()
{
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<int>("sector");
    QTest::addColumn<int>("mineSector");
    QTest::newRow("the same colour") << "F.RG" << "F.WRG" << 2 << 1;
    QTest::newRow("a colour mine lacks") << "F.RG" << "F.WRG" << 0 << 0;
    QTest::newRow("a light of one colour") << "Fl.G.5s" << "F.WRG" << 1 << 0;
}

void QuizDecksTest::theLearnersLightIsSeenFromTheSamePlace()
{
    QFETCH(QString, mine);
    QFETCH(QString, seen);
    QFETCH(int, sector);
    QFETCH(int, mineSector);
    QCOMPARE(sectorFacing(read(mine), read(seen), sector), mineSector);
}

void QuizDecksTest::lightsLookAlikeFromSomeSector_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("alike");
    QTest::newRow("one more sector") << "F.WR" << "F.WRG" << true;
    QTest::newRow("the white sector of a sector light") << "Q.WRG" << "Q.W" << true;
    QTest::newRow("no colour in common") << "Q.RG" << "Q.W" << false;
    QTest::newRow("a colour in common, another rhythm") << "Q.WR" << "VQ.W" << false;
    QTest::newRow("named apart, played the same") << "Oc(1)W.4s" << "Oc.W.4s" << true;
}

void QuizDecksTest::lightsLookAlikeFromSomeSector()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, alike);
    QCOMPARE(lookAlike(read(a), read(b), AnswerDepth::WholeLight), alike);
    QCOMPARE(lookAlike(read(b), read(a), AnswerDepth::WholeLight), alike);
}

void QuizDecksTest::cardinalRhythmsPlayOnlyInWhite()
{
    const auto deck = makeRhythmsDeck();
    const QStringList cardinal{"Q(3)", "Q(6)+LFl", "Q(9)", "VQ(3)", "VQ(6)+LFl", "VQ(9)"};
    for (const QString &card : deck->cards()) {
        for (int seed = 0; seed < 12; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck->question(card, random);
            QList<ChartEntry> lights{q.light};
            for (const Choice &c : q.choices)
                lights << *c.light;
            for (const ChartEntry &light : lights)
                if (cardinal.contains(chart::classForm(light)))
                    QVERIFY2(light.colours == QList{chart::Colour::White}, qPrintable(card + u' ' + chart::int1Form(light)));
        }
    }
}

void QuizDecksTest::sectorLightsAreAskedFromEachSector()
{
    const auto deck = makeRealLightsDeck(shippedCoast());
    QSet<QString> seen;
    for (const QString &card : deck->cards()) {
        for (int seed = 0; seed < 6; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck->question(card, random);
            if (q.light.sectorLight())
                seen << chart::abbreviation(q.light.colours.at(q.sector));
        }
    }
    QVERIFY2(seen.contains("W") && seen.contains("R") && seen.contains("G"), qPrintable(QStringList(seen.values()).join(u' ')));
}

// The lights the list's sample lacks are asked from the Great Britain export, each by its own card; the
// list's lights keep the cards of earlier runs.
void QuizDecksTest::theMajorLightsOfOpenStreetMapAreAskedOnce()
{
    const CoastLights coast = shippedCoast();
    const QStringList real = makeRealLightsDeck(coast)->cards();
    const QStringList passage = makeNightPassageDeck(coast)->cards();
    for (const char *id : {"node/1546248934", "way/887686627", "node/531724871", "way/462386374"}) {
        const QString card = QStringLiteral("openstreetmap ") + QLatin1String(id); // Lizard, Longships, Wolf Rock, Bishop Rock
        QCOMPARE(real.count(card), 1);
        QCOMPARE(passage.count(QStringLiteral("which ") + card), 1);
    }
    QVERIFY(real.contains(QStringLiteral("584 A0528"))); // the Needles, as the list numbers it
}

void QuizDecksTest::sameMeaningNotSpelling()
{
    QFETCH(QString, answer);
    QFETCH(QString, given);
    QFETCH(bool, wholeLight);
    QFETCH(bool, same);
    QCOMPARE(sameMeaning(read(answer), read(given), wholeLight ? AnswerDepth::WholeLight : AnswerDepth::ClassAndGroup), same);
}

void QuizDecksTest::classAndGroupOfALight_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("form");
    QTest::newRow("composite group") << "Fl(2+1)G.10s15m7M" << "Fl(2+1)";
    QTest::newRow("quick with long flash") << "Q(6)+LFl.W.15s" << "Q(6)+LFl";
    QTest::newRow("list style long flash") << "L.Fl.W. period 10s" << "LFl";
    QTest::newRow("alternating") << "Al.WR.4s" << "Al.WR";
    QTest::newRow("alternating flashing") << "Al.Fl.WG.5s" << "Al.Fl.WG";
    QTest::newRow("alternating group") << "Al.Fl(2)WR.10s" << "Al.Fl(2)WR";
    QTest::newRow("racon") << "Racon(T)" << "Racon(T)";
    QTest::newRow("Morse") << "Mo(A)W.6s" << "Mo(A)";
    QTest::newRow("fixed") << "F.R" << "F";
}

void QuizDecksTest::classAndGroupOfALight()
{
    QFETCH(QString, entry);
    QFETCH(QString, form);
    QCOMPARE(chart::classForm(read(entry)), form);
}

void QuizDecksTest::everyRealLightQuestionIsAnswerable()
{
    const CoastLights coast = shippedCoast();
    QVERIFY(coast.lights.size() > 900);
    const auto deck = makeRealLightsDeck(coast);
    QVERIFY2(deck->cards().size() > 700, qPrintable(QString::number(deck->cards().size())));
    checkDeck(*deck, 2);
}

void QuizDecksTest::marksShowTheLightsOfTheBuoyageSystem_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("colour");
    QTest::newRow("north") << "north-cardinal" << QStringList{"Q", "VQ"} << "W";
    QTest::newRow("east") << "east-cardinal" << QStringList{"Q(3)", "VQ(3)"} << "W";
    QTest::newRow("south") << "south-cardinal" << QStringList{"Q(6)+LFl", "VQ(6)+LFl"} << "W";
    QTest::newRow("west") << "west-cardinal" << QStringList{"Q(9)", "VQ(9)"} << "W";
    QTest::newRow("port A red") << "port-lateral-a" << QStringList{"Fl", "Fl(2)", "Fl(3)", "Q", "LFl"} << "R";
    QTest::newRow("port B green") << "port-lateral-b" << QStringList{"Fl", "Fl(2)", "Fl(3)", "Q", "LFl"} << "G";
    QTest::newRow("starboard A green") << "starboard-lateral-a" << QStringList{"Fl", "Fl(2)", "Fl(3)", "Q", "LFl"} << "G";
    QTest::newRow("starboard B red") << "starboard-lateral-b" << QStringList{"Fl", "Fl(2)", "Fl(3)", "Q", "LFl"} << "R";
    QTest::newRow("preferred to starboard A") << "preferred-starboard-a" << QStringList{"Fl(2+1)"} << "R";
    QTest::newRow("preferred to port A") << "preferred-port-a" << QStringList{"Fl(2+1)"} << "G";
    QTest::newRow("preferred to starboard B") << "preferred-starboard-b" << QStringList{"Fl(2+1)"} << "G";
    QTest::newRow("preferred to port B") << "preferred-port-b" << QStringList{"Fl(2+1)"} << "R";
    QTest::newRow("isolated danger") << "isolated-danger" << QStringList{"Fl(2)"} << "W";
    QTest::newRow("safe water") << "safe-water" << QStringList{"Iso", "Oc", "LFl", "Mo(A)"} << "W";
    QTest::newRow("special") << "special" << QStringList{"Fl", "Fl(4)", "Fl(5)"} << "Y";
    QTest::newRow("emergency wreck") << "emergency-wreck" << QStringList{"Al.BuY"} << "BuY";
}

void QuizDecksTest::marksShowTheLightsOfTheBuoyageSystem()
{
    QFETCH(QString, mark);
    QFETCH(QStringList, forms);
    QFETCH(QString, colour);
    const QList<Mark> &marks = ialaMarks();
    const auto found = std::find_if(marks.begin(), marks.end(), [&](const Mark &m) { return m.id == mark; });
    QVERIFY(found != marks.end());
    QStringList shown;
    for (const QString &text : found->lights) {
        const ChartEntry light = read(text);
        shown << chart::classForm(light);
        QString letters;
        for (chart::Colour c : light.colours)
            letters += chart::abbreviation(c);
        QCOMPARE(letters, colour);
    }
    shown.removeDuplicates();
    QCOMPARE(shown, forms);
    // Lateral and preferred-channel marks swap their colours between the regions; no other mark differs.
    QCOMPARE(found->region != BuoyageRegion::Both, mark.endsWith(u"-a") || mark.endsWith(u"-b"));
}

void QuizDecksTest::noOtherChoiceOfAMarkShowsItsLight()
{
    const auto deck = makeMarksDeck();
    for (const Mark &mark : ialaMarks()) {
        for (int seed = 0; seed < 8; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck->question(mark.id, random);
            QCOMPARE(q.choices.at(q.answer).text, mark.name);
            for (const Mark &other : ialaMarks()) {
                const bool offered = std::any_of(q.choices.begin(), q.choices.end(), [&](const Choice &c) {
                    return c.text == other.name;
                });
                const bool sameWaters = other.region == mark.region || other.region == BuoyageRegion::Both;
                if (!offered || other.name == mark.name || !sameWaters)
                    continue;
                for (const QString &text : other.lights)
                    QVERIFY2(!sameMeaning(read(text), q.light, AnswerDepth::WholeLight), qPrintable(mark.id + QStringLiteral(" / ") + other.id));
            }
        }
    }
}

namespace {

const Mark &markNamed(const QString &id)
{
    const QList<Mark> &marks = ialaMarks();
    return *std::find_if(marks.begin(), marks.end(), [&](const Mark &m) { return m.id == id; });
}

} // namespace

void QuizDecksTest::dayPictureBelongsToTheAnswerAlone()
{
    const auto deck = makeMarksDeck(MarkAsking::ByDayAndNight);
    for (const Mark &mark : ialaMarks()) {
        for (int seed = 0; seed < 8; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck->question(whichMarkCard(mark), random);
            const QString where = mark.id + u' ' + QString::number(seed);
            QVERIFY2(q.mode == AnswerMode::Picture && q.names == AnswerNames::Mark, qPrintable(where));
            const MarkPicture *shown = findMarkPicture(q.picture);
            QVERIFY2(shown && markOf(*shown) == &mark, qPrintable(where + u' ' + q.picture));
            QCOMPARE(q.choices.at(q.answer).text, mark.name);
            QCOMPARE(q.prompt.contains(regionName(mark.region)), mark.region != BuoyageRegion::Both);
            // No other choice names a mark of the region named that a learner would see drawn the same.
            for (const Choice &choice : q.choices) {
                if (choice.text == mark.name)
                    continue;
                for (const Mark &other : ialaMarks()) {
                    if (other.name != choice.text || !regionsMeet(other.region, mark.region))
                        continue;
                    for (const MarkPicture &picture : picturesOf(other))
                        QVERIFY2(markPictureDescription(picture) != markPictureDescription(*shown),
                                 qPrintable(where + u' ' + picture.name));
                }
            }
        }
    }
}

void QuizDecksTest::marksMayShowTheLightsOfTheirRules_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("light");
    QTest::addColumn<bool>("may");
    QTest::newRow("lateral: any rhythm in its colour") << "port-lateral-a" << "Fl(4)R.15s" << true;
    QTest::newRow("lateral: occulting too") << "starboard-lateral-b" << "Oc(2)R.8s" << true;
    QTest::newRow("lateral: not the other side's colour") << "port-lateral-a" << "Fl.G.5s" << false;
    QTest::newRow("lateral: region B swaps") << "port-lateral-b" << "Fl.G.5s" << true;
    QTest::newRow("lateral: not preferred channel's 2+1") << "port-lateral-a" << "Fl(2+1)R.10s" << false;
    QTest::newRow("preferred: 2+1 in its colour") << "preferred-port-a" << "Fl(2+1)G.15s" << true;
    QTest::newRow("preferred: nothing else") << "preferred-port-a" << "Fl(2)G.10s" << false;
    QTest::newRow("preferred: region B red") << "preferred-port-b" << "Fl(2+1)R.10s" << true;
    QTest::newRow("north: very quick white") << "north-cardinal" << "VQ.W" << true;
    QTest::newRow("north: not in groups") << "north-cardinal" << "Q(3)W.10s" << false;
    QTest::newRow("north: only white") << "north-cardinal" << "Q.Y" << false;
    QTest::newRow("south: with its long flash") << "south-cardinal" << "Q(6)+LFl.W.15s" << true;
    QTest::newRow("south: not without it") << "south-cardinal" << "Q(6)W.15s" << false;
    QTest::newRow("isolated danger: Fl(2) white") << "isolated-danger" << "Fl(2)W.8s" << true;
    QTest::newRow("isolated danger: not three") << "isolated-danger" << "Fl(3)W.10s" << false;
    QTest::newRow("safe water: occulting") << "safe-water" << "Oc.W.8s" << true;
    QTest::newRow("safe water: one long flash every 10 s") << "safe-water" << "LFl.W.10s" << true;
    QTest::newRow("safe water: not a long flash every 6 s") << "safe-water" << "LFl.W.6s" << false;
    QTest::newRow("safe water: Morse A") << "safe-water" << "Mo(A)W.8s" << true;
    QTest::newRow("safe water: no other letter") << "safe-water" << "Mo(U)W.15s" << false;
    QTest::newRow("special: yellow group flashing") << "special" << "Fl(4)Y.15s" << true;
    QTest::newRow("special: not a cardinal's rhythm") << "special" << "Q(3)Y.10s" << false;
    QTest::newRow("special: not the isolated danger's") << "special" << "Fl(2)Y.10s" << false;
    QTest::newRow("special: only yellow") << "special" << "Fl(4)W.15s" << false;
    QTest::newRow("wreck: blue and yellow") << "emergency-wreck" << "Al.BuY.3s" << true;
    QTest::newRow("wreck: not yellow alone") << "emergency-wreck" << "Fl.Y.5s" << false;
    QTest::newRow("wreck: as IALA R1001 writes it") << "emergency-wreck" << "Al.Fl.BuY.3s" << true;
    QTest::newRow("lateral: a long flash after quick ones") << "port-lateral-a" << "Q(6)+LFl.R.15s" << true;
    QTest::newRow("special: the east cardinal's rhythm at its usual period") << "special" << "Q(3)Y" << false;
    QTest::newRow("special: the east cardinal's rhythm at another") << "special" << "Q(3)Y.5s" << false;
    QTest::newRow("special: a long flash that is no safe water's") << "special" << "LFl.Y.5s" << true;
}

void QuizDecksTest::marksMayShowTheLightsOfTheirRules()
{
    QFETCH(QString, mark);
    QFETCH(QString, light);
    QFETCH(bool, may);
    QCOMPARE(mayShowLight(markNamed(mark), read(light)), may);
}

void QuizDecksTest::lightOfAPictureIsTheOnlyOneItMayShow()
{
    const auto deck = makeMarksDeck(MarkAsking::ByDayAndNight);
    for (const Mark &mark : ialaMarks()) {
        for (int seed = 0; seed < 8; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck->question(whichLightCard(mark), random);
            const QString where = mark.id + u' ' + QString::number(seed);
            QVERIFY2(q.mode == AnswerMode::Picture && q.names != AnswerNames::Mark, qPrintable(where));
            const MarkPicture *shown = findMarkPicture(q.picture);
            QVERIFY2(shown && markOf(*shown) == &mark, qPrintable(where));
            for (int i = 0; i < q.choices.size(); ++i) {
                const Choice &choice = q.choices.at(i);
                QVERIFY(choice.light);
                QVERIFY2(mayShowLight(mark, *choice.light) == (i == q.answer), qPrintable(where + u' ' + choice.text));
            }
        }
    }
}

void QuizDecksTest::nightQuestionNamesAPictureOfItsMark()
{
    const auto deck = makeMarksDeck();
    QCOMPARE(deck->cards().size(), ialaMarks().size());
    for (const Mark &mark : ialaMarks()) {
        QRandomGenerator random{7};
        const Question q = deck->question(mark.id, random);
        const MarkPicture *shown = findMarkPicture(q.picture);
        QVERIFY2(shown && markOf(*shown) == &mark && q.mode != AnswerMode::Picture, qPrintable(mark.id));
    }
}

void QuizDecksTest::marksAreKnownByTheirNamesInUse_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("named");
    QTest::newRow("port hand mark") << "port-lateral-a" << "port hand mark" << true;
    QTest::newRow("starboard hand") << "starboard-lateral-b" << "Starboard hand" << true;
    QTest::newRow("starboard-hand buoy") << "starboard-lateral-a" << "the starboard-hand buoy" << true;
    QTest::newRow("preferred channel starboard") << "preferred-starboard-a" << "preferred channel starboard" << true;
    QTest::newRow("preferred channel to starboard") << "preferred-starboard-b" << "Preferred channel to starboard" << true;
    QTest::newRow("wreck buoy") << "emergency-wreck" << "wreck buoy" << true;
    QTest::newRow("emergency wreck marking buoy") << "emergency-wreck" << "emergency wreck marking buoy" << true;
    QTest::newRow("special purpose mark") << "special" << "special purpose mark" << true;
    QTest::newRow("isolated danger") << "isolated-danger" << "isolated danger" << true;
    QTest::newRow("safe water") << "safe-water" << "Safe water" << true;
    QTest::newRow("the table's own name") << "north-cardinal" << "north cardinal mark" << true;
    QTest::newRow("the other side") << "port-lateral-a" << "starboard hand" << false;
    QTest::newRow("the other preferred channel") << "preferred-port-a" << "preferred channel starboard" << false;
    QTest::newRow("nothing but fillers") << "special" << "the mark" << false;
}

void QuizDecksTest::marksAreKnownByTheirNamesInUse()
{
    QFETCH(QString, mark);
    QFETCH(QString, typed);
    QFETCH(bool, named);
    const QList<Mark> &marks = ialaMarks();
    const auto found = std::find_if(marks.begin(), marks.end(), [&](const Mark &m) { return m.id == mark; });
    QVERIFY(found != marks.end());
    QCOMPARE(namesMark(*found, typed), named);
}

QTEST_GUILESS_MAIN(QuizDecksTest)
#include "tst_quiz_decks.moc"

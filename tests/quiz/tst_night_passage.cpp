// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/charted_light.h"
#include "chart/shipped_lights.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "chart/visibility.h"
#include "quiz/judging.h"
#include "quiz/lookout_questions.h"
#include "quiz/night_passage_deck.h"
#include "quiz/night_view.h"
#include "quiz/plays_same.h"
#include "quiz/quiz_session.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace vardelume;
using chart::ChartedLight;
using chart::ChartEntry;
using chart::Sighting;

namespace {

// A coast the bundled list does not hold: a sector light at a harbour mouth, two buoys alike, two of
// another colour alike, a light of a visible arc, a light of no listed range, and lights of their own.
const char *madeUpCoast = R"(featureNumber,name,position,characteristic,range,remarks,aidType
900,Skarvik Head.,"60°00'00""N 5°00'00""E","Oc.W.R.G.
period 6s","W. 10
R. 7
G. 7","G. 000°-090°, W.-180°, R.-270°.",Lighted Aids
901,Skarvik No. 1 Buoy.,"59°58'00""N 5°02'00""E","Fl.R.
period 5s",3,,Lighted Aids
902,Skarvik No. 3 Buoy.,"59°57'00""N 5°04'00""E","Fl.R.
period 5s",3,,Lighted Aids
903,Skarvik No. 2 Buoy.,"59°58'30""N 5°03'00""E","Fl.G.
period 5s",3,,Lighted Aids
904,Skarvik No. 4 Buoy.,"59°57'30""N 5°05'00""E","Fl.G.
period 5s",3,,Lighted Aids
905,Holmen.,"59°56'00""N 4°58'00""E","Fl.(2)W.
period 10s",8,,Lighted Aids
906,Holmen Pier.,"59°56'30""N 4°59'00""E","Q.W.",,,Lighted Aids
907,Ytre Flu.,"59°55'00""N 5°06'00""E","Iso.W.
period 4s",6,Visible 180°-360°.,Lighted Aids
908,Ytre Flu Outer.,"59°54'00""N 5°08'00""E","Fl.(3)W.R.G.
period 10s","W. 9
R. 6
G. 6","R. 270°-000°, W.-030°, G.-090°.",Lighted Aids
)";

QList<ChartedLight> lightsOf(const char *csv)
{
    QByteArray bytes(csv);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return chart::readChartedLights(buffer).lights;
}

QList<chart::Phase> phases(const ChartEntry &entry, int sector = 0)
{
    return chart::phasesOfOnePeriod(entry, sector);
}

// What the chart shows from the vessel: every light of the list seen there, found afresh. A light further
// in latitude alone than the longest range of the list is passed over unasked.
QList<int> inViewOf(const QList<ChartedLight> &lights, const chart::GeoPosition &vessel)
{
    double longest = chart::AssumedRangeMiles;
    for (const ChartedLight &light : lights) {
        longest = std::max(longest, light.longestRange().value_or(0.0));
        for (const chart::LightArc &arc : light.arcs)
            longest = std::max(longest, arc.rangeMiles.value_or(0.0));
    }
    QList<int> seen;
    for (int i = 0; i < lights.size(); ++i) {
        // 60 miles a degree of latitude, a little under what the sphere gives.
        if (std::abs(lights.at(i).position.latitude - vessel.latitude) * 60.0 <= longest
            && chart::whatIsSeen(lights.at(i), vessel).seen())
            seen << i;
    }
    return seen;
}

// Two lights the learner could not tell apart from the vessel: they play the same, or are the same light.
bool indistinct(const ChartEntry &a, const ChartEntry &b)
{
    return playsTheSame(a, b) || sameMeaning(a, b, AnswerDepth::WholeLight);
}

// A name as the learner reads it: no list dashes before it, no stop after it.
QString bareName(const ChartedLight &light)
{
    QString name = light.name.trimmed();
    while (name.startsWith(u'-'))
        name = name.mid(1).trimmed();
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

} // namespace

class NightPassageTest : public QObject
{
    Q_OBJECT

private slots:
    void lightsLookAlikeByWhatTheyShow_data();
    void lightsLookAlikeByWhatTheyShow();
    void everyQuestionIsAnswerableFromTheVessel_data();
    void everyQuestionIsAnswerableFromTheVessel();
    void answersGoIntoTheProgressFile();
    void theStoredCoastTellsSeaFromLand_data();
    void theStoredCoastTellsSeaFromLand();
    void withoutAChartNothingIsAskedBySelection();

private:
    QTemporaryDir dir_;
};

void NightPassageTest::lightsLookAlikeByWhatTheyShow_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("alike");
    QTest::newRow("same light") << "Fl.R.5s" << "Fl.R.5s" << true;
    QTest::newRow("periods within a tenth") << "Fl(2)R.6s" << "Fl(2)R.6.5s" << true;
    QTest::newRow("periods apart") << "Fl(2)R.6s" << "Fl(2)R.10s" << false;
    QTest::newRow("another colour") << "Fl.R.5s" << "Fl.G.5s" << false;
    QTest::newRow("fixed at any period") << "F.R" << "F.R" << true;
    QTest::newRow("another group") << "Fl(2)W.10s" << "Fl(3)W.10s" << false;
    QTest::newRow("isophase and occulting") << "Iso.W.4s" << "Oc.W.4s" << false;
    QTest::newRow("occulting and flashing") << "Oc.W.10s" << "Fl.W.10s" << false;
    QTest::newRow("alternating against one colour") << "Al.WR.4s" << "Iso.W.4s" << false;
    QTest::newRow("two lamps against one") << "2 F.G(vert)" << "F.G" << false;
}

void NightPassageTest::lightsLookAlikeByWhatTheyShow()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, alike);
    Sighting a, b;
    a.entry = *chart::readChartEntry(first).entry;
    b.entry = *chart::readChartEntry(second).entry;
    QCOMPARE(lookAlikeFromVessel(a, b), alike);
    QCOMPARE(lookAlikeFromVessel(b, a), alike);
}

void NightPassageTest::everyQuestionIsAnswerableFromTheVessel_data()
{
    QTest::addColumn<QList<ChartedLight>>("lights");
    QTest::addColumn<int>("seeds");
    QTest::addColumn<QString>("coast"); // none; land north of 60.01°N; the stored coast of the list
    // Of the shipped deck's some 1,600 cards, one row asks the even ones and the other the odd: every card
    // once, and a test program that stays well under a minute under the sanitizers.
    QTest::addColumn<int>("half"); // -1: every card; 0 or 1: the cards of even or odd place
    QTest::newRow("a coast never seen") << lightsOf(madeUpCoast) << 20 << "" << -1;
    QTest::newRow("a coast never seen, its land north") << lightsOf(madeUpCoast) << 20 << "north" << -1;
    QTest::newRow("the bundled list, even cards") << chart::shippedLights().lights << 1 << "" << 0;
    QTest::newRow("the bundled list on its coast, odd cards") << chart::shippedLights().lights << 1 << "stored" << 1;
}

void NightPassageTest::everyQuestionIsAnswerableFromTheVessel()
{
    QFETCH(QList<ChartedLight>, lights);
    QFETCH(int, seeds);
    QFETCH(QString, coast);
    QFETCH(int, half);
    const SeaTest atSea = coast == u"north" ? SeaTest([](const chart::GeoPosition &p) { return p.latitude < 60.01; })
                        : coast == u"stored" ? seaOf(chart::Coast::stored())
                                             : SeaTest();
    const NightPassageDeck deck({lights, QString()}, atSea);
    int onLand = 0, questions = 0;
    QVERIFY(!deck.cards().isEmpty());
    int fullViews = 0, whichAsked = 0, askedByName = 0, risings = 0;
    const QStringList cards = deck.cards();
    for (qsizetype c = 0; c < cards.size(); ++c) {
        if (half >= 0 && c % 2 != half)
            continue;
        const QString &card = cards.at(c);
        for (int seed = 0; seed < seeds; ++seed) {
            QRandomGenerator random{quint32(seed)};
            const Question q = deck.question(card, random);
            const QString where = card + u' ' + QString::number(seed);
            QVERIFY2(q.card == card && q.vessel && q.askedLight >= 0, qPrintable(where));
            // Every light of the made-up coast shows from its sea; a light of the list up a river may show
            // only from what the coast simplified keeps as land.
            ++questions;
            onLand += atSea && !atSea(*q.vessel);
            QVERIFY2(coast != u"north" || atSea(*q.vessel), qPrintable(where));

            // The light asked about is in range and shows from the vessel, and plays as it shows there.
            const ChartedLight &asked = lights.at(q.askedLight);
            const Sighting seen = chart::whatIsSeen(asked, *q.vessel);
            QVERIFY2(seen.seen() && !seen.sectorUnknown && seen.distanceMiles <= seen.rangeMiles, qPrintable(where));
            QVERIFY2(phases(q.light, q.sector) == phases(seen.entry, seen.colourIndex), qPrintable(where));
            QVERIFY2(!q.prompt.isEmpty() && !q.details.isEmpty(), qPrintable(where));
            QVERIFY2(q.answer >= 0 && q.answer < q.choices.size(), qPrintable(where));
            const Choice &answer = q.choices.at(q.answer);
            const QList<int> view = inViewOf(lights, *q.vessel);

            if (card.startsWith(u"rise ")) { // at what distance it rises: the geographic range among others
                ++risings;
                const double rises = chart::geographicRangeMiles(*asked.entry.elevationMetres, RisingEyeMetres);
                QVERIFY2(asked.longestRange().value_or(0) >= rises + 1.0, qPrintable(where));
                QCOMPARE(q.choices.at(q.answer).text, u"%1 miles"_qs.arg(rises, 0, 'f', 1));
                QCOMPARE(q.choices.size(), 4);
                for (int i = 0; i < 4; ++i)
                    for (int j = i + 1; j < 4; ++j)
                        QVERIFY2(q.choices.at(i).text != q.choices.at(j).text, qPrintable(where));
                continue;
            }
            // A card whose light no drawn place lets the learner find, or see in a sector, is asked by name.
            const bool byColour = answer.chartedLights.isEmpty();
            QVERIFY2(q.colourAsked == byColour, qPrintable(where)); // the lamp keeps the colour asked to itself
            askedByName += !card.startsWith(u"which ") && q.mode != AnswerMode::FindOnChart && !byColour;
            if (byColour) {
                QVERIFY2(card.startsWith(u"colour "), qPrintable(where));
                // The colour asked is the colour of the vessel's sector, and no two colours offered are one.
                QVERIFY2(seen.arc >= 0 && asked.arcs.at(seen.arc).kind == chart::ArcKind::Sector, qPrintable(where));
                QVERIFY2(answer.light && answer.light->colours == seen.colours, qPrintable(where));
                QCOMPARE(q.choices.size(), 4);
                for (int i = 0; i < 4; ++i)
                    for (int j = i + 1; j < 4; ++j)
                        QVERIFY2(q.choices.at(i).light->colours != q.choices.at(j).light->colours, qPrintable(where));
            } else if (q.mode == AnswerMode::FindOnChart) {
                QVERIFY2(card.startsWith(u"find "), qPrintable(where));
                // Any light in view can be selected; only the asked one, and nothing that looks like it.
                QVERIFY2(q.mode == AnswerMode::FindOnChart && q.prompt.contains(chart::int1Form(withoutDetails(asked.entry))), qPrintable(where + u' ' + q.prompt));
                QCOMPARE(choiceOfLight(q, q.askedLight), q.answer);
                for (const int other : view) {
                    const int choice = choiceOfLight(q, other);
                    QVERIFY2(choice >= 0, qPrintable(where));
                    if (other == q.askedLight)
                        continue;
                    const Sighting there = chart::whatIsSeen(lights.at(other), *q.vessel);
                    QVERIFY2(choice != q.answer, qPrintable(where));
                    QVERIFY2(there.sectorUnknown || !indistinct(seenInSector(there.entry, there.colourIndex), seenInSector(q.light, q.sector)), qPrintable(where + u' ' + lights.at(other).name));
                    QVERIFY2(!sameMeaning(withoutDetails(lights.at(other).entry), withoutDetails(asked.entry), AnswerDepth::WholeLight),
                             qPrintable(where));
                }
                for (int i = 0; i < lights.size(); ++i)
                    if (!view.contains(i))
                        QVERIFY2(choiceOfLight(q, i) < 0, qPrintable(where));
            } else {
                // Four lights by name and characteristic, those in view as they show from the vessel, none alike.
                ++whichAsked;
                QVERIFY2(q.mode != AnswerMode::FindOnChart && q.choices.size() == 4 && answer.chartedLights == QList<int>{q.askedLight}, qPrintable(where));
                int offeredInView = 0;
                for (int i = 0; i < 4; ++i) {
                    const Choice &a = q.choices.at(i);
                    QCOMPARE(a.chartedLights.size(), 1);
                    const ChartedLight &named = lights.at(a.chartedLights.front());
                    QVERIFY2(a.text.contains(bareName(named)) && a.text.endsWith(chart::int1Form(withoutDetails(named.entry))),
                             qPrintable(where + u' ' + a.text));
                    offeredInView += view.contains(a.chartedLights.front());
                    for (int j = i + 1; j < 4; ++j) {
                        const Choice &b = q.choices.at(j);
                        QVERIFY2(a.text != b.text, qPrintable(where + u' ' + a.text));
                        QVERIFY2(!indistinct(*a.light, *b.light), qPrintable(where + u' ' + a.text + u'/' + b.text));
                    }
                }
                fullViews += offeredInView == 4;
            }
        }
    }
    qInfo("%d of %d questions by name offer four lights in view; %d cards of finding or colour asked by name; "
          "%d of %d vessels on land",
          fullViews, whichAsked, askedByName, onLand, questions);
    QVERIFY2(onLand * 20 < questions, "more than one vessel in twenty on land");
    // The list's great lights rise into sight before they come within range: their risings are asked.
    if (QTest::currentDataTag() == QByteArray("the bundled list"))
        QVERIFY2(risings > 10, qPrintable(QString::number(risings)));
}

void NightPassageTest::answersGoIntoTheProgressFile()
{
    const QString path = dir_.filePath(QStringLiteral("progress.json"));
    QString card;
    {
        ProgressStore store(path);
        std::vector<std::unique_ptr<Deck>> decks;
        decks.push_back(makeNightPassageDeck({lightsOf(madeUpCoast), QString()}));
        QuizSession quiz(store, std::move(decks), 7);
        const Question &q = quiz.question();
        card = q.card;
        const int right = q.mode == AnswerMode::FindOnChart ? choiceOfLight(q, q.askedLight) : q.answer;
        QVERIFY(quiz.answerChoice(right).right);
        QCOMPARE(quiz.score().right, 1);
    }
    ProgressStore again(path);
    again.load();
    QCOMPARE(again.deck(QStringLiteral("night-passage")).card(card).box, 2);
    QCOMPARE(again.deck(QStringLiteral("night-passage")).answers(), 1);
}

void NightPassageTest::theStoredCoastTellsSeaFromLand_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("sea");
    QTest::newRow("the Channel off Portland") << 50.40 << -2.40 << true;
    QTest::newRow("off the Lizard") << 49.90 << -5.20 << true;
    QTest::newRow("the North Sea off the Wash") << 53.20 << 0.80 << true;
    QTest::newRow("London") << 51.50 << -0.12 << false;
    QTest::newRow("the Midlands") << 52.50 << -1.90 << false;
    QTest::newRow("Snowdonia") << 53.07 << -4.08 << false;
    QTest::newRow("beyond the coast's region") << 45.00 << -10.00 << true;
}

void NightPassageTest::theStoredCoastTellsSeaFromLand()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, sea);
    QCOMPARE(seaOf(chart::Coast::stored())({latitude, longitude}), sea);
}

void NightPassageTest::withoutAChartNothingIsAskedBySelection()
{
    const auto deck = makeNightPassageDeck({lightsOf(madeUpCoast), QString()}, {}, false);
    int finds = 0;
    for (const QString &card : deck->cards()) {
        if (!card.startsWith(u"find"))
            continue;
        ++finds;
        QRandomGenerator random(7);
        const Question q = deck->question(card, random);
        QVERIFY2(q.mode != AnswerMode::FindOnChart && q.choices.size() <= 4, qPrintable(card));
    }
    QVERIFY(finds > 0);
}

QTEST_GUILESS_MAIN(NightPassageTest)
#include "tst_night_passage.moc"

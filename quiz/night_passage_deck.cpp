// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/night_passage_deck.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"

#include "quiz/judging.h"
#include "quiz/lookout_questions.h"
#include "quiz/night_places.h"
#include "quiz/night_view.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vardelume {

using chart::ChartedLight;
using chart::ChartEntry;
using chart::Colour;
using chart::Sighting;

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct Quiz
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Quiz)
};

using Kind = NightAsk;

QString kindWord(Kind kind)
{
    switch (kind) {
    case Kind::Find: return QStringLiteral("find");
    case Kind::Colour: return QStringLiteral("colour");
    case Kind::Which: break;
    }
    return QStringLiteral("which");
}

std::optional<Kind> kindOf(QStringView word)
{
    for (const Kind kind : {Kind::Which, Kind::Find, Kind::Colour})
        if (word == kindWord(kind))
            return kind;
    return std::nullopt;
}

// A light as the vessel sees it, to play on its own: a sector light in the colour of the vessel's sector.
ChartEntry shownFrom(const Sighting &sighting)
{
    return seenInSector(sighting.entry, sighting.colourIndex);
}

QString characteristic(const ChartedLight &light)
{
    return chart::int1Form(withoutDetails(light.entry));
}

// A name (nameForQuiz) as a sentence of its own: without the dashes that set a light under the one before it in the
// list, nor the stop after it.
QString nameOf(const ChartedLight &light)
{
    static const QRegularExpression edges(QStringLiteral("^[-\\s]+|[.\\s]+$"));
    return nameForQuiz(light).remove(edges);
}

// A light offered by name and characteristic, as the list of lights in view shows it.
QString lightText(const ChartedLight &light)
{
    return Quiz::tr("%1, %2").arg(nameOf(light), characteristic(light));
}

QString colourWords(const QList<Colour> &colours)
{
    QStringList names;
    for (const Colour colour : colours)
        names << chart::colourWord(colour);
    return colours.size() > 1 ? Quiz::tr("%1, alternating").arg(names.join(Quiz::tr(" and "))) : names.join(QString());
}

// The colours the sectors of a light show, each set once, in the order of the remarks.
QList<QList<Colour>> sectorColours(const ChartedLight &light)
{
    QList<QList<Colour>> sets;
    for (const int arc : light.sectorIndexes())
        if (!light.arcs.at(arc).colours.isEmpty() && !sets.contains(light.arcs.at(arc).colours))
            sets << light.arcs.at(arc).colours;
    return sets;
}

// A light the deck can ask about: one whose look from any place where it shows is known. A light of
// several colours whose sectors the remarks do not give shows colours no one can tell from where.
bool askable(const ChartedLight &light)
{
    return !(light.entry.sectorLight() && light.sectorIndexes().isEmpty()) && askableLight(light);
}

template<typename T> void shuffle(QList<T> &values, QRandomGenerator &random)
{
    for (qsizetype i = values.size() - 1; i > 0; --i)
        values.swapItemsAt(i, qsizetype(random.bounded(quint32(i + 1))));
}

int placeAnswer(QList<Choice> &choices, Choice answer, QRandomGenerator &random)
{
    const int at = int(random.bounded(quint32(choices.size() + 1)));
    choices.insert(at, std::move(answer));
    return at;
}

Choice choiceOf(const ChartedLight &light, const SeenFromVessel &seen)
{
    return Choice{lightText(light), withoutDetails(shownFrom(seen.sighting)), {seen.index}};
}

// How a light out of sight might look from somewhere: in any of its colours.
Sighting outOfSight(const ChartedLight &light)
{
    Sighting sighting;
    sighting.entry = light.entry;
    sighting.sectorUnknown = light.entry.sectorLight();
    return sighting;
}

// The nearest lights of the list out of sight from the vessel, offered in turn while choices are missing.
template<typename Offer> void offerOutOfSight(const NightView &view, const QList<ChartedLight> &lights, const Offer &offer)
{
    QList<std::pair<double, int>> byDistance;
    byDistance.reserve(lights.size());
    for (int j = 0; j < lights.size(); ++j)
        byDistance.append({chart::distanceMiles(view.vessel, lights.at(j).position), j});
    std::stable_sort(byDistance.begin(), byDistance.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &nearest : std::as_const(byDistance)) {
        const int j = nearest.second;
        const bool inView = std::any_of(view.seen.begin(), view.seen.end(), [&](const SeenFromVessel &s) { return s.index == j; });
        if (!inView)
            offer(j, outOfSight(lights.at(j)), withoutDetails(lights.at(j).entry));
    }
}

// "Which light is this?": the asked light and three of the view that look like neither it nor each
// other, those of its class first (the nearer misses).
void offerLights(Question &q, const NightView &view, const QList<ChartedLight> &lights, QRandomGenerator &random)
{
    const SeenFromVessel &asked = view.seen.at(view.asked);
    QList<qsizetype> order(view.seen.size());
    std::iota(order.begin(), order.end(), 0);
    shuffle(order, random);
    std::stable_partition(order.begin(), order.end(), [&](qsizetype i) {
        return view.seen.at(i).sighting.entry.rhythm == asked.sighting.entry.rhythm;
    });
    QStringList texts{lightText(lights.at(asked.index))};
    QList<Sighting> offered{asked.sighting};
    const auto offer = [&](int index, const Sighting &sighting, const ChartEntry &shown) {
        if (q.choices.size() == 3)
            return;
        const QString text = lightText(lights.at(index));
        if (texts.contains(text)
            || std::any_of(offered.begin(), offered.end(), [&](const Sighting &s) { return lookAlikeFromVessel(s, sighting); }))
            return;
        texts << text;
        offered << sighting;
        q.choices << Choice{text, shown, {index}};
    };
    for (const qsizetype i : std::as_const(order))
        offer(view.seen.at(i).index, view.seen.at(i).sighting, shownFrom(view.seen.at(i).sighting));
    // Where the view holds too few lights, the nearest lights out of sight fill the choices: the chart
    // does not show them, so they are plainly not the light that flashes.
    if (q.choices.size() < 3)
        offerOutOfSight(view, lights, offer);
    q.answer = placeAnswer(q.choices, choiceOf(lights.at(asked.index), asked), random);
}

// "Find ...": every light in view is a choice, nearest first; lights that look alike from the vessel
// share one, so that selecting any light in view answers.
void offerView(Question &q, const NightView &view, const QList<ChartedLight> &lights)
{
    QList<const chart::Sighting *> shown;
    for (qsizetype i = 0; i < view.seen.size(); ++i) {
        const SeenFromVessel &seen = view.seen.at(i);
        const auto alike = std::find_if(shown.begin(), shown.end(), [&](const chart::Sighting *s) { return lookAlikeFromVessel(*s, seen.sighting); });
        if (alike != shown.end() && i != view.asked) {
            q.choices[alike - shown.begin()].chartedLights << seen.index;
            continue;
        }
        if (i == view.asked)
            q.answer = int(q.choices.size());
        shown << &seen.sighting;
        q.choices << choiceOf(lights.at(seen.index), seen);
    }
}

// "Which colour do you see from here?": the colour of the vessel's sector, beside the other colours of
// the light's sectors and then the usual colours of lights.
void offerColours(Question &q, const NightView &view, const ChartedLight &light, QRandomGenerator &random)
{
    const chart::Sighting &seen = view.seen.at(view.asked).sighting;
    QList<QList<Colour>> others = sectorColours(light);
    shuffle(others, random);
    others << QList<Colour>{Colour::White} << QList<Colour>{Colour::Red} << QList<Colour>{Colour::Green}
           << QList<Colour>{Colour::Yellow};
    const auto coloured = [&](const QList<Colour> &colours) {
        ChartEntry entry = shownFrom(seen);
        entry.colours = colours;
        entry.alternating = colours.size() > 1;
        return Choice{colourWords(colours), entry, {}};
    };
    QList<QList<Colour>> offered{seen.colours};
    for (const QList<Colour> &colours : std::as_const(others)) {
        if (q.choices.size() == 3)
            break;
        if (!offered.contains(colours)) {
            offered << colours;
            q.choices << coloured(colours);
        }
    }
    q.answer = placeAnswer(q.choices, coloured(seen.colours), random);
}

// "rise KEY": at what distance the light rises above the horizon, where the physics decides it.
const QString RiseWord = QStringLiteral("rise");

QString deckTitle()
{
    return Quiz::tr("Night passage");
}

QString promptFor(Kind kind, const ChartedLight &asked)
{
    switch (kind) {
    case Kind::Find: return Quiz::tr("Find %1").arg(characteristic(asked));
    case Kind::Colour: return Quiz::tr("Which colour do you see from here?");
    case Kind::Which: break;
    }
    return Quiz::tr("Which light is this?");
}

// What the learner is told after answering: the light, where it lies from the vessel and what it shows.
QString detailsOf(const ChartedLight &asked, const Sighting &seen)
{
    return Quiz::tr("%1 (%2), %3: bearing %4°, %5 miles from the vessel; seen %6.")
        .arg(nameOf(asked), asked.number(), characteristic(asked))
        .arg(seen.bearing, 0, 'f', 1)
        .arg(seen.distanceMiles, 0, 'f', 2)
        .arg(colourWords(seen.colours));
}

} // namespace

NightPassageDeck::NightPassageDeck(CoastLights coast, SeaTest atSea, bool findOnTheChart)
    : opened_(coast.opened), lights_(coast.lights), atSea_(std::move(atSea)), findOnTheChart_(findOnTheChart)
{
    QHash<QString, int> seenNumbers;
    for (int i = 0; i < lights_.size(); ++i) {
        const ChartedLight &light = lights_.at(i);
        const QString card = cardOfLight(light, coast);
        const int earlier = seenNumbers[card]++;
        const QString key = earlier == 0 ? card : QStringLiteral("%1/%2").arg(card).arg(earlier + 1);
        longestRange_ = std::max(longestRange_, light.longestRange().value_or(chart::AssumedRangeMiles));
        if (!askable(light))
            continue;
        byKey_.insert(key, i);
        cards_ << kindWord(Kind::Which) + u' ' + key << kindWord(Kind::Find) + u' ' + key;
        if (sectorColours(light).size() > 1)
            cards_ << kindWord(Kind::Colour) + u' ' + key;
        if (risesIntoSight(light))
            cards_ << RiseWord + u' ' + key;
    }
}

QString NightPassageDeck::id() const
{
    return opened_.isEmpty() ? QStringLiteral("night-passage") : QStringLiteral("night-passage-opened");
}

QString NightPassageDeck::title() const
{
    return opened_.isEmpty() ? deckTitle() : Quiz::tr("Night passage: %1").arg(opened_);
}

Question NightPassageDeck::question(const QString &cardName, QRandomGenerator &random) const
{
    Question q;
    q.deck = id();
    if (cards_.isEmpty())
        return q;
    const qsizetype space = cardName.indexOf(u' ');
    std::optional<Kind> kind = kindOf(QStringView(cardName).left(space));
    int index = byKey_.value(cardName.mid(space + 1), -1);
    q.card = cardName;
    if (QStringView(cardName).left(space) == RiseWord && index >= 0 && risesIntoSight(lights_.at(index)))
        return askedFromTheLookout(q, index, random);
    if (!kind || index < 0)
        return question(cards_.front(), random);
    const ChartedLight &asked = lights_.at(index);

    const std::optional<NightView> best = placeVessel(lights_, index, *kind, longestRange_, atSea_, random);
    if (!best)
        return q; // no place shows this light: nothing to ask
    kind = best->ask;
    if (*kind == Kind::Find && !findOnTheChart_)
        kind = Kind::Which;
    const SeenFromVessel &seen = best->seen.at(best->asked);
    q.vessel = best->vessel;
    q.askedLight = index;
    q.light = seen.sighting.entry;
    q.sector = seen.sighting.colourIndex;
    q.depth = AnswerDepth::WholeLight;
    q.prompt = promptFor(*kind, asked);
    if (*kind == Kind::Find)
        q.mode = AnswerMode::FindOnChart;
    q.colourAsked = *kind == Kind::Colour;
    switch (*kind) {
    case Kind::Which: offerLights(q, *best, lights_, random); break;
    case Kind::Find: offerView(q, *best, lights_); break;
    case Kind::Colour: offerColours(q, *best, asked, random); break;
    }
    q.details = detailsOf(asked, seen.sighting);
    return q;
}

// A question of rising: the vessel where she sees the light, the light played as it shows there.
Question NightPassageDeck::askedFromTheLookout(Question &q, int index, QRandomGenerator &random) const
{
    const std::optional<NightView> best = placeVessel(lights_, index, Kind::Which, longestRange_, atSea_, random);
    if (!best)
        return q;
    const SeenFromVessel &seen = best->seen.at(best->asked);
    q.vessel = best->vessel;
    q.askedLight = index;
    q.light = seen.sighting.entry;
    q.sector = seen.sighting.colourIndex;
    q.depth = AnswerDepth::WholeLight;
    askRising(q, lights_.at(index), random);
    return q;
}

std::unique_ptr<NightPassageDeck> makeNightPassageDeck(CoastLights coast, SeaTest atSea, bool findOnTheChart)
{
    return std::make_unique<NightPassageDeck>(std::move(coast), std::move(atSea), findOnTheChart);
}

int choiceOfLight(const Question &question, int lightIndex)
{
    for (int i = 0; i < question.choices.size(); ++i)
        if (question.choices.at(i).chartedLights.contains(lightIndex))
            return i;
    return -1;
}

} // namespace vardelume

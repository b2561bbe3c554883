// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/night_passage_deck.h"

#include "quiz/judging.h"
#include "quiz/night_view.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vardelume {

using chart::ChartedLight;
using chart::ChartEntry;
using chart::Colour;
using chart::GeoPosition;
using chart::Sighting;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("vardelume::Quiz", text);
}

enum class Kind { Which, Find, Colour };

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

template<typename T> const T &pick(const QList<T> &values, QRandomGenerator &random)
{
    return values.at(int(random.bounded(quint32(values.size()))));
}

QString characteristic(const ChartedLight &light)
{
    return chart::int1Form(withoutDetails(light.entry));
}

// A name as a sentence of its own: without the dashes that set a light under the one before it in the
// list, nor the stop after it.
QString nameOf(const ChartedLight &light)
{
    static const QRegularExpression edges(QStringLiteral("^[-\\s]+|[.\\s]+$"));
    return QString(light.name).remove(edges);
}

// A light offered by name and characteristic, as the list of lights in view shows it.
QString lightText(const ChartedLight &light)
{
    return tr("%1, %2").arg(nameOf(light), characteristic(light));
}

QString colourWords(const QList<Colour> &colours)
{
    QStringList names;
    for (const Colour colour : colours)
        names << chart::colourName(colour);
    return colours.size() > 1 ? tr("%1, alternating").arg(names.join(tr(" and "))) : names.join(QString());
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
    return !(light.entry.sectorLight() && light.sectorIndexes().isEmpty())
        && !chart::phasesOfOnePeriod(light.entry).isEmpty();
}

// The arcs where a light shows (its sectors and visible arcs); a vessel placed in one of them sees it.
QList<int> showingArcs(const ChartedLight &light, bool sectorsOnly)
{
    QList<int> arcs;
    for (int i = 0; i < light.arcs.size(); ++i) {
        const chart::ArcKind kind = light.arcs.at(i).kind;
        if (kind == chart::ArcKind::Sector || (!sectorsOnly && kind == chart::ArcKind::Visible))
            arcs << i;
    }
    return arcs;
}

double rangeWithin(const ChartedLight &light, int arc)
{
    if (arc >= 0) {
        const chart::LightArc &shown = light.arcs.at(arc);
        if (shown.rangeMiles)
            return *shown.rangeMiles;
        if (shown.colours.size() == 1)
            if (const auto range = light.rangeOf(shown.colours.front()))
                return *range;
    }
    return light.longestRange().value_or(chart::AssumedRangeMiles);
}

// A place for the vessel from which `light` shows, well inside one of its arcs (near a limit a learner
// could not tell one side from the other) and inside its range, off the light by a fifth of it at least.
GeoPosition placeOff(const ChartedLight &light, const QList<int> &arcs, QRandomGenerator &random)
{
    double bearing = 360 * random.generateDouble(); // of the light from the vessel, as sectors are given
    int arc = -1;
    if (!arcs.isEmpty()) {
        arc = pick(arcs, random);
        const chart::BearingArc &limits = light.arcs.at(arc).arc;
        bearing = std::fmod(limits.from + limits.width() * (0.15 + 0.7 * random.generateDouble()), 360.0);
    }
    const double miles = rangeWithin(light, arc) * (0.2 + 0.65 * random.generateDouble());
    return chart::destination(light.position, std::fmod(bearing + 180, 360.0), miles);
}

// A floating aid lies at sea by what it is: lists of lights name them lighted buoys, lightfloats, light
// vessels or lightships (the words of the published list, NGA Pub. 114, and of IALA's vocabulary).
bool floating(const ChartedLight &light)
{
    static const QRegularExpression words(QStringLiteral("\\b(buoy|lightfloat|light[- ]?float|light[- ]?vessel|lightship|lanby)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(light.listed.name).hasMatch() || words.match(light.listed.structure).hasMatch();
}

// A place beside a floating aid, a few cables off it: at sea where nothing else on the list says where
// the sea is.
GeoPosition besideFloating(const ChartedLight &aid, QRandomGenerator &random)
{
    return chart::destination(aid.position, 360 * random.generateDouble(), 0.05 + 0.25 * random.generateDouble());
}

// The vessel's place and what it sees from there.
struct View
{
    GeoPosition vessel;
    QList<SeenFromVessel> seen;
    qsizetype asked = -1;          // in `seen`
};

bool alikeAny(const chart::Sighting &sighting, const QList<const chart::Sighting *> &chosen)
{
    return std::any_of(chosen.begin(), chosen.end(), [&](const chart::Sighting *other) { return lookAlike(sighting, *other); });
}

// The lights in view that differ from the asked one and from each other, up to `wanted`, in the order given.
QList<qsizetype> distinctOthers(const View &view, const QList<qsizetype> &order, qsizetype wanted)
{
    QList<const chart::Sighting *> chosen{&view.seen.at(view.asked).sighting};
    QList<qsizetype> others;
    for (const qsizetype i : order) {
        if (others.size() == wanted)
            break;
        if (i != view.asked && !alikeAny(view.seen.at(i).sighting, chosen)) {
            chosen << &view.seen.at(i).sighting;
            others << i;
        }
    }
    return others;
}

QList<qsizetype> inOrder(qsizetype count)
{
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Whether the learner can find the asked light from its characteristic alone: no other light in view
// looks like it from here, nor is charted alike (another light of its characteristic would fit the prompt).
bool findable(const View &view, const QList<ChartedLight> &lights)
{
    const SeenFromVessel &asked = view.seen.at(view.asked);
    const ChartEntry charted = withoutDetails(lights.at(asked.index).entry);
    for (qsizetype i = 0; i < view.seen.size(); ++i) {
        const SeenFromVessel &other = view.seen.at(i);
        if (i != view.asked
            && (lookAlike(other.sighting, asked.sighting)
                || sameMeaning(charted, withoutDetails(lights.at(other.index).entry), AnswerDepth::WholeLight)))
            return false;
    }
    return true;
}

// Whether the list itself says that the vessel is at sea: it lies inside a sector or visible arc of a
// light in view (arcs are given from seaward, for vessels), or beside a floating aid.
bool seaward(const View &view, const QList<ChartedLight> &lights, const QList<int> &floatingAids)
{
    // A light of arcs that shows is seen from inside one of them.
    const auto inArc = [&](const SeenFromVessel &s) { return !showingArcs(lights.at(s.index), false).isEmpty(); };
    const auto beside = [&](int aid) { return chart::distanceMiles(view.vessel, lights.at(aid).position) <= 0.3; };
    return std::any_of(view.seen.begin(), view.seen.end(), inArc)
        || std::any_of(floatingAids.begin(), floatingAids.end(), beside);
}

// The best a place can do: three other lights to offer, and the sea known.
constexpr int BestFit = 3 * 2 + 1;

// How well a view serves a question: how many other lights it offers beside the asked one; -1 when the
// question cannot be asked from there.
int fitness(Kind kind, const View &view, const QList<ChartedLight> &lights)
{
    if (view.asked < 0 || view.seen.at(view.asked).sighting.sectorUnknown)
        return -1;
    switch (kind) {
    case Kind::Which: return int(distinctOthers(view, inOrder(view.seen.size()), 3).size());
    case Kind::Find: return findable(view, lights) ? int(view.seen.size() - 1) : -1;
    case Kind::Colour: {
        const Sighting &asked = view.seen.at(view.asked).sighting;
        return asked.arc >= 0 && !asked.colours.isEmpty() ? int(view.seen.size() - 1) : -1;
    }
    }
    return -1;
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
    return Choice{lightText(light), withoutDetails(seenEntry(seen.sighting)), {seen.index}};
}

// How a light out of sight might look from somewhere: in any of its colours.
Sighting outOfSight(const ChartedLight &light)
{
    Sighting sighting;
    sighting.entry = light.entry;
    sighting.sectorUnknown = light.entry.sectorLight();
    return sighting;
}

// "Which light is this?": the asked light and three of the view that look like neither it nor each
// other, those of its class first (the nearer misses).
void offerLights(Question &q, const View &view, const QList<ChartedLight> &lights, QRandomGenerator &random)
{
    const SeenFromVessel &asked = view.seen.at(view.asked);
    QList<qsizetype> order = inOrder(view.seen.size());
    shuffle(order, random);
    std::stable_partition(order.begin(), order.end(), [&](qsizetype i) {
        return view.seen.at(i).sighting.entry.rhythm == asked.sighting.entry.rhythm;
    });
    QStringList texts{lightText(lights.at(asked.index))};
    QList<Sighting> offered{asked.sighting};
    const auto offer = [&](int index, const Sighting &sighting, const ChartEntry &shown) {
        const QString text = lightText(lights.at(index));
        if (q.choices.size() == 3 || texts.contains(text)
            || std::any_of(offered.begin(), offered.end(), [&](const Sighting &s) { return lookAlike(s, sighting); }))
            return;
        texts << text;
        offered << sighting;
        q.choices << Choice{text, shown, {index}};
    };
    for (const qsizetype i : std::as_const(order))
        offer(view.seen.at(i).index, view.seen.at(i).sighting, seenEntry(view.seen.at(i).sighting));
    // Where the view holds too few lights, the nearest lights out of sight fill the choices: the chart
    // does not show them, so they are plainly not the light that flashes.
    QList<int> byDistance(lights.size());
    std::iota(byDistance.begin(), byDistance.end(), 0);
    std::stable_sort(byDistance.begin(), byDistance.end(), [&](int a, int b) {
        return chart::distanceMiles(view.vessel, lights.at(a).position) < chart::distanceMiles(view.vessel, lights.at(b).position);
    });
    for (const int j : std::as_const(byDistance)) {
        const bool inView = std::any_of(view.seen.begin(), view.seen.end(), [&](const SeenFromVessel &s) { return s.index == j; });
        if (!inView)
            offer(j, outOfSight(lights.at(j)), withoutDetails(lights.at(j).entry));
    }
    q.answer = placeAnswer(q.choices, choiceOf(lights.at(asked.index), asked), random);
}

// "Find ...": every light in view is a choice, nearest first; lights that look alike from the vessel
// share one, so that selecting any light in view answers.
void offerView(Question &q, const View &view, const QList<ChartedLight> &lights)
{
    QList<const chart::Sighting *> shown;
    for (qsizetype i = 0; i < view.seen.size(); ++i) {
        const SeenFromVessel &seen = view.seen.at(i);
        const auto alike = std::find_if(shown.begin(), shown.end(), [&](const chart::Sighting *s) { return lookAlike(*s, seen.sighting); });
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
void offerColours(Question &q, const View &view, const ChartedLight &light, QRandomGenerator &random)
{
    const chart::Sighting &seen = view.seen.at(view.asked).sighting;
    QList<QList<Colour>> others = sectorColours(light);
    shuffle(others, random);
    others << QList<Colour>{Colour::White} << QList<Colour>{Colour::Red} << QList<Colour>{Colour::Green}
           << QList<Colour>{Colour::Yellow};
    const auto coloured = [&](const QList<Colour> &colours) {
        ChartEntry entry = seenEntry(seen);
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

} // namespace

NightPassageDeck::NightPassageDeck(QList<ChartedLight> lights, SeaTest atSea)
    : lights_(std::move(lights)), atSea_(std::move(atSea))
{
    QHash<QString, int> seenNumbers;
    for (int i = 0; i < lights_.size(); ++i) {
        const ChartedLight &light = lights_.at(i);
        const int earlier = seenNumbers[light.number()]++;
        const QString key = earlier == 0 ? light.number() : QStringLiteral("%1/%2").arg(light.number()).arg(earlier + 1);
        longestRange_ = std::max(longestRange_, light.longestRange().value_or(chart::AssumedRangeMiles));
        if (!askable(light))
            continue;
        byKey_.insert(key, i);
        cards_ << kindWord(Kind::Which) + u' ' + key << kindWord(Kind::Find) + u' ' + key;
        if (sectorColours(light).size() > 1)
            cards_ << kindWord(Kind::Colour) + u' ' + key;
    }
}

QString NightPassageDeck::id() const
{
    return QStringLiteral("night-passage");
}

QString NightPassageDeck::title() const
{
    return tr("Night passage");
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
    if (!kind || index < 0)
        return question(cards_.front(), random);
    const ChartedLight &asked = lights_.at(index);

    // The lights a vessel within the asked light's range may see: no further off than its range and the
    // longest of the list.
    const double reach = asked.longestRange().value_or(chart::AssumedRangeMiles) + longestRange_;
    QList<int> near, floatingInRange;
    for (int j = 0; j < lights_.size(); ++j) {
        const double miles = chart::distanceMiles(asked.position, lights_.at(j).position);
        if (miles <= reach)
            near << j;
        if (j != index && miles < 0.9 * rangeWithin(asked, -1) && floating(lights_.at(j)))
            floatingInRange << j;
    }

    // Places drawn off the light until one shows it with three other lights at least, known to be at
    // sea by the list; the best of them else. Where neither a place to find it nor one to see its colour turns up, it is asked by name; where
    // it shows from no place at sea, from the best place on land.
    std::optional<View> best;
    int bestFit = -1;
    for (const Kind tried : {*kind, Kind::Which}) {
        const QList<int> arcs = showingArcs(asked, tried == Kind::Colour);
        for (int attempt = 0; attempt < 64 && bestFit < BestFit && !(best && attempt >= 48); ++attempt) {
            View view;
            // Half the places beside the floating aids within the light's range, which lie at sea.
            view.vessel = !floatingInRange.isEmpty() && attempt % 2 == 0
                ? besideFloating(lights_.at(pick(floatingInRange, random)), random)
                : placeOff(asked, arcs, random);
            if (atSea_ && attempt < 48 && !atSea_(view.vessel))
                continue;
            view.seen = seenFrom(lights_, near, view.vessel);
            const auto found = std::find_if(view.seen.begin(), view.seen.end(), [&](const SeenFromVessel &s) { return s.index == index; });
            view.asked = found == view.seen.end() ? -1 : found - view.seen.begin();
            const int fitted = fitness(tried, view, lights_);
            const int fit = fitted < 0 ? -1 : std::min(fitted, 3) * 2 + int(seaward(view, lights_, floatingInRange));
            if (fit > bestFit) {
                bestFit = fit;
                best = std::move(view);
            }
        }
        if (best) {
            kind = tried;
            break;
        }
    }
    if (!best)
        return q; // no place shows this light: nothing to ask
    const SeenFromVessel &seen = best->seen.at(best->asked);
    q.vessel = best->vessel;
    q.askedLight = index;
    q.light = seenEntry(seen.sighting);
    q.depth = AnswerDepth::WholeLight;
    switch (*kind) {
    case Kind::Which:
        q.prompt = tr("Which light is this?");
        offerLights(q, *best, lights_, random);
        break;
    case Kind::Find:
        q.prompt = tr("Find %1").arg(characteristic(asked));
        q.bySelection = true;
        offerView(q, *best, lights_);
        break;
    case Kind::Colour:
        q.prompt = tr("Which colour do you see from here?");
        offerColours(q, *best, asked, random);
        break;
    }
    q.details = tr("%1 (%2), %3: bearing %4°, %5 miles from the vessel; seen %6.")
                    .arg(nameOf(asked), asked.number(), characteristic(asked))
                    .arg(seen.sighting.bearing, 0, 'f', 1)
                    .arg(seen.sighting.distanceMiles, 0, 'f', 2)
                    .arg(colourWords(seen.sighting.colours));
    return q;
}

std::unique_ptr<NightPassageDeck> makeNightPassageDeck(QList<ChartedLight> lights, SeaTest atSea)
{
    return std::make_unique<NightPassageDeck>(std::move(lights), std::move(atSea));
}

QList<ChartedLight> bundledChartedLights()
{
    QFile file(QStringLiteral(":/data/light-list-england-wales.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return chart::readChartedLights(file).lights;
}

int choiceOfLight(const Question &question, int lightIndex)
{
    for (int i = 0; i < question.choices.size(); ++i)
        if (question.choices.at(i).chartedLights.contains(lightIndex))
            return i;
    return -1;
}

} // namespace vardelume

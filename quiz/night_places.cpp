// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/night_places.h"

#include "quiz/decks.h"
#include "quiz/judging.h"

#include "chart/mercator.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace vardelume {

using chart::ChartedLight;
using chart::ChartEntry;
using chart::GeoPosition;
using chart::Sighting;

namespace {

template<typename T> const T &pick(const QList<T> &values, QRandomGenerator &random)
{
    return values.at(int(random.bounded(quint32(values.size()))));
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

bool alikeAny(const chart::Sighting &sighting, const QList<const chart::Sighting *> &chosen)
{
    return std::any_of(chosen.begin(), chosen.end(), [&](const chart::Sighting *other) { return lookAlikeFromVessel(sighting, *other); });
}

// The lights in view that differ from the asked one and from each other, up to `wanted`, in the order given.
QList<qsizetype> distinctOthers(const NightView &view, const QList<qsizetype> &order, qsizetype wanted)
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
bool findable(const NightView &view, const QList<ChartedLight> &lights)
{
    const SeenFromVessel &asked = view.seen.at(view.asked);
    const ChartEntry charted = withoutDetails(lights.at(asked.index).entry);
    for (qsizetype i = 0; i < view.seen.size(); ++i) {
        const SeenFromVessel &other = view.seen.at(i);
        if (i != view.asked
            && (lookAlikeFromVessel(other.sighting, asked.sighting)
                || sameMeaning(charted, withoutDetails(lights.at(other.index).entry), AnswerDepth::WholeLight)))
            return false;
    }
    return true;
}

// Whether the list itself says that the vessel is at sea: it lies inside a sector or visible arc of a
// light in view (arcs are given from seaward, for vessels), or beside a floating aid.
bool seaward(const NightView &view, const QList<ChartedLight> &lights, const QList<int> &floatingAids)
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
int fitness(NightAsk kind, const NightView &view, const QList<ChartedLight> &lights)
{
    if (view.asked < 0 || view.seen.at(view.asked).sighting.sectorUnknown)
        return -1;
    switch (kind) {
    case NightAsk::Which: return int(distinctOthers(view, inOrder(view.seen.size()), 3).size());
    case NightAsk::Find: return findable(view, lights) ? int(view.seen.size() - 1) : -1;
    case NightAsk::Colour: {
        const Sighting &asked = view.seen.at(view.asked).sighting;
        return asked.arc >= 0 && !asked.colours.isEmpty() ? int(view.seen.size() - 1) : -1;
    }
    }
    return -1;
}

// The coast simplified within some 70 metres, under half a cable: close enough to tell sea from land.
constexpr int SeaLevel = 4;

} // namespace

SeaTest seaOf(const chart::Coast &coast)
{
    // Rings keep land on their left and are filled by the non-zero rule; the coast counts the windings of
    // the rings of the one cell the place lies in.
    return [&coast](const GeoPosition &place) { return !coast.isLand(chart::mercator(place.longitude, place.latitude), SeaLevel); };
}

std::optional<NightView> placeVessel(const QList<ChartedLight> &lights, int index, NightAsk ask, double longestRange,
                                     const SeaTest &atSea, QRandomGenerator &random)
{
    const ChartedLight &asked = lights.at(index);
    // The lights a vessel within the asked light's range may see: no further off than its range and the
    // longest of the list.
    const double reach = asked.longestRange().value_or(chart::AssumedRangeMiles) + longestRange;
    QList<int> near, floatingInRange;
    for (int j = 0; j < lights.size(); ++j) {
        const double miles = chart::distanceMiles(asked.position, lights.at(j).position);
        if (miles <= reach)
            near << j;
        if (j != index && miles < 0.9 * rangeWithin(asked, -1) && floating(lights.at(j)))
            floatingInRange << j;
    }

    // Places drawn until one shows the light with three other lights at least, known to be at sea by
    // the list; the best of them else.
    std::optional<NightView> best;
    int bestFit = -1;
    for (const NightAsk tried : {ask, NightAsk::Which}) {
        const QList<int> arcs = showingArcs(asked, tried == NightAsk::Colour);
        for (int attempt = 0; attempt < 64 && bestFit < BestFit && !(best && attempt >= 48); ++attempt) {
            NightView view;
            // Half the places beside the floating aids within the light's range, which lie at sea.
            view.vessel = !floatingInRange.isEmpty() && attempt % 2 == 0
                ? besideFloating(lights.at(pick(floatingInRange, random)), random)
                : placeOff(asked, arcs, random);
            if (atSea && attempt < 48 && !atSea(view.vessel))
                continue;
            view.seen = seenFrom(lights, near, view.vessel);
            const auto found = std::find_if(view.seen.begin(), view.seen.end(), [&](const SeenFromVessel &s) { return s.index == index; });
            view.asked = found == view.seen.end() ? -1 : found - view.seen.begin();
            const int fitted = fitness(tried, view, lights);
            const int fit = fitted < 0 ? -1 : std::min(fitted, 3) * 2 + int(seaward(view, lights, floatingInRange));
            if (fit > bestFit) {
                bestFit = fit;
                best = std::move(view);
            }
        }
        if (best) {
            ask = tried;
            break;
        }
    }
    if (best)
        best->ask = ask;
    return best;
}

} // namespace vardelume

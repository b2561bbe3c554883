// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "chart/coast.h"
#include "quiz/night_view.h"

#include <QList>

#include <functional>
#include <optional>

class QRandomGenerator;

namespace vardelume {

// Whether a place is at sea; a chart with a coast can tell, the list alone only hints (a place inside
// a light's sector or visible arc, or beside a floating aid, is at sea), which is taken without one.
using SeaTest = std::function<bool(const chart::GeoPosition &)>;

// The sea of a charted coast: every place off its land, and every place outside its region (where it
// cannot tell). The coast is held by reference and must outlive the test.
SeaTest seaOf(const chart::Coast &coast);

// What a night question asks of its light: which light it is, where it is, or what colour it shows.
enum class NightAsk { Which, Find, Colour };

// The vessel's place and what it sees from there.
struct NightView
{
    chart::GeoPosition vessel;
    QList<SeenFromVessel> seen;    // nearest first
    qsizetype asked = -1;          // the light asked about, in `seen`
    NightAsk ask = NightAsk::Which; // what can be asked from here
};

// A place for the vessel from which `asked` (an index into `lights`) shows and can be asked about as
// `ask` wants, with three other lights in view at least where any place drawn has them: drawn off the
// light, well inside its arcs and range, or beside the floating aids in its range. For finding, no other
// light in view looks like it or is charted alike; for its colour, the vessel lies in a sector. Where no
// place serves `ask`, the light is asked by name; where it shows from no place at sea, from the best
// place on land. Empty when no place drawn shows the light. `longestRange` is the longest of the list.
std::optional<NightView> placeVessel(const QList<chart::ChartedLight> &lights, int asked, NightAsk ask,
                                     double longestRange, const SeaTest &atSea, QRandomGenerator &random);

} // namespace vardelume

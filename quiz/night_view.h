// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <QList>

namespace vardelume {

// A light as the vessel sees it, to play on its own: a sector light narrowed to the colour of the
// vessel's sector, so that phasesOfOnePeriod(seenEntry(s)) is what shows from there.
chart::ChartEntry seenEntry(const chart::Sighting &sighting);

// Two lights look alike from the vessel when each, narrowed to the colour it shows there, is the same
// light by its characteristic (sameMeaning), or when the phases of one period that each shows are the same
// colours in the same order from some phase on (each light runs at its own offset), the periods within a
// tenth of each other (the tolerance a learner is given on periods) and the flashes too. A light whose
// sector is not known here may show any of its colours, and looks like any light that one of them would.
bool lookAlike(const chart::Sighting &a, const chart::Sighting &b);

// The lights of `lights` (by index) that the vessel sees, shown and in range, nearest first.
struct SeenFromVessel
{
    int index = -1;                // into the list of lights
    chart::Sighting sighting;
};
QList<SeenFromVessel> seenFrom(const QList<chart::ChartedLight> &lights, const QList<int> &near,
                               const chart::GeoPosition &vessel);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <QList>

namespace vardelume {

// Two lights look alike from the vessel when what each shows there (a sector light in the colour of the
// vessel's sector) plays the same or is the same light by its characteristic. A light whose sector is not
// known here may show any of its colours, and looks like any light that one of them would.
bool lookAlikeFromVessel(const chart::Sighting &a, const chart::Sighting &b);

// The lights of `lights` (by index) that the vessel sees, shown and in range, nearest first.
struct SeenFromVessel
{
    int index = -1;                // into the list of lights
    chart::Sighting sighting;
};
QList<SeenFromVessel> seenFrom(const QList<chart::ChartedLight> &lights, const QList<int> &near,
                               const chart::GeoPosition &vessel);

} // namespace vardelume

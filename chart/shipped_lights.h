// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

namespace vardelume::chart {

// What the shipped lights are made of.
struct ShippedCounts
{
    int listed = 0;        // lights of the list
    int openStreetMap = 0; // lights of the Great Britain export
    int sameAsListed = 0;  // of those, left out as the list holds them (mergeLights)
};

// The lights that come with the program: the list of lights of England and Wales and, where it lacks
// them, the lights of Great Britain in OpenStreetMap (data/README.md). Read once, on first use, from the
// program's resources, and shared by the chart, the quiz and --lights-from.
const ChartedLights &shippedLights();
ShippedCounts shippedCounts();

} // namespace vardelume::chart

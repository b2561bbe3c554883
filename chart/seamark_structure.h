// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/light_source.h"
#include "chart/osm_tags.h"

#include <QString>

#include <optional>

namespace vardelume::chart {

// What an element stands on in OpenSeaMap's tagging: `seamark:type` and the tags of that type
// (`seamark:buoy_cardinal:category|colour|colour_pattern|shape|system`, beacons, light floats, light
// vessels and landmarks alike) with `seamark:topmark:shape|colour`. Empty without `seamark:type`.
std::optional<StandsOn> seamarkStandsOn(const OsmTags &tags);

// The mark in words, as a list of lights describes its structures, for the pane and its picture chooser:
// "North cardinal buoy, black over yellow pillar, topmark 2 cones up, black",
// "Port lateral buoy (A), red can", "Major light", "Landmark, tower, white".
QString structureWords(const StandsOn &standsOn);

} // namespace vardelume::chart

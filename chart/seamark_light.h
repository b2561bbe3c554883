// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "chart/osm_tags.h"

#include <QString>

#include <optional>

namespace vardelume::chart {

// Whether the element describes a light in OpenSeaMap's tagging: a tag "seamark:light:…".
bool hasLightTags(const OsmTags &tags);

// One element of OpenSeaMap's seamark tagging (https://wiki.openstreetmap.org/wiki/Seamarks/Lights) read
// as a charted light: its lights (`seamark:light:…`, unnumbered, or numbered `seamark:light:N:…` for
// each sector or each light of one structure), the structure it stands on (`seamark:type` and its own
// tags) and its name (`seamark:name`, else `name`). `id` is "node/ID" or "way/ID".
//
// The light is what a list's entry would be:
//   - `entry` the light of the first sector (or the first light), its colours those of every sector;
//     sectors of their own class carry it in `LightArc::rhythmText`; lights without sectors of a class
//     of their own stand in `entry.otherLights`, as the list's "F.G., 2 F.R." does;
//   - `arcs` the sectors (Sector), or Visible arcs where every sector shows one colour in one class and
//     range; intensified and unintensified sectors add an arc of that kind, obscured ones an Obscured arc;
//   - `listed.featureNumber` "\nA0060": no list number, then `seamark:light:reference` with its spaces
//     removed where the list's second line has the international number ("A 0060" -> "A0060");
//   - `listed.characteristic` the light read, in the list's notation with its phases ("Fl(2)W.10s fl. 0.5s,
//     ec. 1.5s, fl. 0.5s, ec. 7.5s"); `listed.structure` the mark in words ("North cardinal buoy, pillar,
//     black over yellow, topmark 2 cones up"); `listed.remarks` the sectors, orientations, categories,
//     visibility, exhibition and status in words, then `seamark:light:information` and
//     `seamark:information` as written (shown, never read for arcs);
//   - `unreadDetails` every tag of the light that does not read, as "key=value".
// Empty, with `why` set, for an element whose tags name no light at all (no character, colour or sector).
std::optional<ChartedLight> seamarkLight(const OsmTags &tags, const GeoPosition &position, const QString &id,
                                         QString *why = nullptr);

} // namespace vardelume::chart

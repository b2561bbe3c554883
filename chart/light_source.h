// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace vardelume::chart {

// Where a charted light was read from. Everything above the readers (timing, readings, the pane, the
// quiz, --lights-from) treats lights of every source alike; only the pane says where one comes from.
enum class LightSource {
    List,          // a published list of lights, as CSV (data/light-list-england-wales.csv)
    OpenStreetMap, // OpenStreetMap's seamarks in OpenSeaMap's tagging: Overpass JSON, OSM XML or PBF
    Enc,           // an electronic navigational chart, IHO S-57
};

// The source's name on the command line and in --lights-from --json: "list", "openstreetmap", "enc".
QString sourceName(LightSource source);

// The buoy, beacon, light float or structure that a light stands on, as a chart describes it, in
// OpenSeaMap's words (the OpenSeaMap seamark tagging, whose values follow the attribute values of S-57:
// CATCAM, CATLAM, COLOUR, COLPAT, BOYSHP, BCNSHP, TOPSHP). An ENC cell's codes are turned into these words
// by its reader, so that one picture chooser serves both. A list of lights describes its structures in
// words instead (LightListEntry::structure).
struct StandsOn
{
    QString type;                // seamark:type: "buoy_cardinal", "buoy_lateral", "beacon_lateral",
                                 // "buoy_safe_water", "buoy_isolated_danger", "buoy_special_purpose",
                                 // "light_float", "light_vessel", "landmark", "light_major", ...
    QString category;            // "north", "east", "south", "west"; "port", "starboard",
                                 // "preferred_channel_port", "preferred_channel_starboard"; empty if none
    QString shape;               // "pillar", "can", "conical", "spar", "spherical", "barrel", "tower", ...
    QStringList colours;         // "black", "yellow", from the top down
    QString colourPattern;       // "horizontal", "vertical", "diagonal", "squared", ...
    QString topmarkShape;        // "2 cones up", "2 cones down", "2 cones base together",
                                 // "2 cones point together", "cylinder", "cone, point up", "sphere",
                                 // "2 spheres", "x-shape", ...
    QStringList topmarkColours;
    QString system;              // "iala-a", "iala-b"; empty where the source does not say
    bool operator==(const StandsOn &) const = default;
};

} // namespace vardelume::chart

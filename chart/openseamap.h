// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// OpenSeaMap lights: the seamarks of OpenStreetMap in OpenSeaMap's tagging, read from the three forms a
// sailor holds (an Overpass API export as JSON, an OSM XML file, a PBF extract) into charted lights.

#include "chart/charted_light.h"
#include "chart/seamark_light.h"

#include <QByteArray>
#include <QString>

namespace vardelume::chart {

// How many of a file's first bytes looksLikeOpenSeaMap needs to decide.
inline constexpr qsizetype OpenSeaMapSniffBytes = 4096;

// The form of a file of OpenStreetMap data, told by its first bytes, never by its name.
enum class OsmForm {
    None,         // none of the three
    OverpassJson, // a JSON object (an Overpass export has "elements")
    Xml,          // an XML document whose root is <osm>
    Pbf,          // a PBF file: its first blob is an "OSMHeader"
};

// The form of the file whose first bytes (up to OpenSeaMapSniffBytes) are given. A JSON object counts as
// Overpass JSON only when "elements" appears among the bytes given; XML only when "<osm" does.
OsmForm osmFormOf(const QByteArray &firstBytes);

// Whether the file whose first bytes (up to OpenSeaMapSniffBytes) are given is OpenStreetMap data that
// readOpenSeaMap reads: Overpass JSON with "elements", OSM XML (<osm) or a PBF file. For the choice of a
// reader by content: a file of lights of another kind (a list's CSV, an ENC cell) is never taken.
bool looksLikeOpenSeaMap(const QByteArray &firstBytes);

// Every light of an OpenStreetMap file: the nodes and ways tagged "seamark:light:…", each read by
// seamarkLight. A way stands at the mean of its nodes; one whose nodes are not in the file is left out
// and named in `skipped`, as is every element whose tags name no light. The form is told by content.
// Overpass JSON is read whole (refused above MaxWholeFileBytes); OSM XML and PBF stream through
// libosmium, keeping only the lights and the nodes of lit ways, so an extract of any size needs memory for
// its lights alone. A file that cannot be read sets `error` to one line giving the reason (the caller
// adds the file's name); lights read before a fault in a stream are kept.
ChartedLights readOpenSeaMap(const QString &path);

// The lights of an Overpass export ([out:json]) given as bytes. Ways stand at the mean of their nodes
// (the export's nodes, or a way's own "geometry" or "center" where the export was made with them).
ChartedLights readOverpassJson(const QByteArray &json);

// The title of OpenStreetMap lights for the window and the pane.
QString openSeaMapTitle();

} // namespace vardelume::chart

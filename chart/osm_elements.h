// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The elements of an OpenStreetMap file that carry lights, as each reader (Overpass JSON, and OSM XML or
// PBF through libosmium) hands them on.

#include "chart/light_places.h"
#include "chart/seamark_light.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vardelume::chart {

struct OsmElement
{
    QString id;                          // "node/123", "way/45"
    OsmTags tags;
    std::optional<GeoPosition> position; // empty: not known (a way whose nodes are not in the file)
    QString whyNoPosition;               // then why, in words
};

struct OsmElements
{
    QList<OsmElement> elements;          // in the order of the file
    QStringList skipped;                 // elements left out before they are read as lights
    QString error;                       // the file does not read (further); `elements` holds what came before
};

// Where a way stands: the mean of its nodes, a closed way's first node counted once, longitudes taken
// on the side of the first node so that a way across 180° stands on it. Empty unless all `listed`
// nodes are given.
std::optional<GeoPosition> meanPosition(const QList<GeoPosition> &nodes, qsizetype listed);

// The elements of an OSM XML (`pbf` false) or PBF file that carry "seamark:light:…" tags, streamed through
// libosmium in two passes: the first keeps lit nodes and the node lists of lit ways, the second finds the
// places of those ways' nodes only. Ways stand at the mean of their nodes.
OsmElements readOsmFile(const QString &path, bool pbf);

} // namespace vardelume::chart

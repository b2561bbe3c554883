// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <QList>
#include <QString>
#include <QTextStream>

namespace vardelume::chart {

// `vardelume --lights-from POSITION [--list FILE] [--json]`: every light of `lights` whose range reaches
// `vessel`, nearest first, with its number (else its id), name, bearing from the vessel (true, one
// decimal), distance (NM, two decimals), colour seen ("W", "WR", "obscured") and the entry as listed; in
// text, one light a line under a line naming `lightsName`, or as a JSON array.
void lightsFrom(const GeoPosition &vessel, const ChartedLights &lights, const QString &lightsName, bool json,
                QTextStream &out);

// The JSON array: [{"number": "100 A0078", "id": "100", "source": "list", "name": ..., "bearing": 84.5,
// "distance_nm": 28.23, "colour": "W", "entry": ..., "range_nm": 17, "range_assumed": false}, ...]; "id"
// is the light's within its source ("node/123" for OpenStreetMap), "source" one of sourceName().
QString lightsFromJson(const QList<SeenLight> &seen);

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QTextStream>

namespace vardelume::chart {

// `vardelume --lights-from POSITION [--list FILE] [--json]`: every light of the list whose range reaches
// `vessel`, nearest first, with its number, name, bearing from the vessel (true, one decimal),
// distance (NM, two decimals), colour seen ("W", "WR", "obscured") and the entry as listed; in text,
// one light a line, or as a JSON array. A list that does not read whole sets `refusal` and returns 2;
// otherwise 0, also when no light reaches.
int lightsFrom(const GeoPosition &vessel, QIODevice &list, const QString &listName, bool json, QTextStream &out,
               QString *refusal);

// The JSON array: [{"number": "100 A0078", "name": ..., "bearing": 84.5, "distance_nm": 28.23,
// "colour": "W", "entry": ..., "range_nm": 17, "range_assumed": false}, ...].
QString lightsFromJson(const QList<SeenLight> &seen);

} // namespace vardelume::chart

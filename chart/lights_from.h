// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "chart/visibility.h"

#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>

namespace vardelume::chart {

// `vardelume --lights-from POSITION [--list FILE] [--json]`: every light of `lights` whose range reaches
// `vessel`, nearest first, with its number (else its id), name, bearing from the vessel (true, one
// decimal), distance (NM, two decimals), colour seen ("W", "WR", "obscured") and the entry as listed; in
// text, one light a line under a line naming `lightsName`, or as a JSON array.
// With a night given (--eye-height, --visibility), only the lights within their luminous range of that night
// are listed, each also with its geographic range, its luminous range and what is seen of it.
void lightsFrom(const GeoPosition &vessel, const ChartedLights &lights, const QString &lightsName, bool json,
                QTextStream &out, const std::optional<Conditions> &night = std::nullopt);

// The JSON array: [{"number": "100 A0078", "id": "100", "source": "list", "name": ..., "bearing": 84.5,
// "distance_nm": 28.23, "colour": "W", "entry": ..., "range_nm": 17, "range_assumed": false}, ...]; "id"
// is the light's within its source ("node/123" for OpenStreetMap), "source" one of sourceName().
QString lightsFromJson(const QList<SeenLight> &seen);

// A light as the lookout of a night sees it, for --lights-from with a night given.
struct LookedAtLight
{
    const ChartedLight *light = nullptr; // points into the list given
    LookoutSighting seen;
};
// The lights within their luminous range of `vessel` on the night given, nearest first; of equal
// distance, in the order of the list.
QList<LookedAtLight> lightsOfTheNight(const QList<ChartedLight> &lights, const GeoPosition &vessel,
                                      const Conditions &night);
// What is seen, as the command line writes it: "light", "below the horizon", "obscured".
QString seeingText(Seeing seeing);
// The JSON array of lightsFromJson, each light also with "geographic_range_nm" (null where no elevation is
// listed), "luminous_range_nm", "seen" and "loom".
QString lightsOfTheNightJson(const QList<LookedAtLight> &seen);

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <QString>

namespace vardelume::chart {

// The attribution that the Open Database License asks wherever OpenStreetMap's data is shown:
// "© OpenStreetMap contributors, under the Open Database License (ODbL) 1.0".
QString openStreetMapAttribution();

// Where a light comes from, for the pane: "List of Lights, Pub. 114, number 100", "OpenStreetMap, node
// 123456" with the attribution, "ENC cell, feature …"; then the source's own note where it has one.
QString originInWords(const ChartedLight &light);

} // namespace vardelume::chart

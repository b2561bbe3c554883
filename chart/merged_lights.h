// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <QString>
#include <QStringList>

namespace vardelume::chart {

// Two sources that hold one light hold it within this distance of itself.
inline constexpr double SameLightMetres = 100.0;

// The international (Admiralty) numbers a light carries, spaces taken out: "A0060" of the list's
// "100\nA0060", or of OpenSeaMap's seamark:light:reference "A 0060".
QStringList internationalNumbers(const ChartedLight &light);

// Whether two lights of two sources are one: the same international number, or within SameLightMetres
// of the same class, colours and period.
bool sameLight(const ChartedLight &a, const ChartedLight &b);

// The lights of `first`, then those of `second` that `first` does not already hold (sameLight): where
// both hold a light, the entry of `first` stands. `sameAsFirst` counts the lights of `second` left out.
ChartedLights mergeLights(ChartedLights first, const ChartedLights &second, int *sameAsFirst = nullptr);

} // namespace vardelume::chart

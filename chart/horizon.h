// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/visibility.h"

#include <QList>
#include <QString>

namespace vardelume::chart {

// A light as the lookout has it: its index in the lights given, and what is seen of it.
struct HorizonLight
{
    int light = -1;
    LookoutSighting seen;
};

// The lights around a vessel as the lookout sees them on one night: the lights' nominal ranges turned
// into this night's luminous ranges once, when the lights or the night change, not at every look.
class Horizon
{
public:
    void setLights(QList<ChartedLight> lights);
    const QList<ChartedLight> &lights() const { return lights_; }
    void setConditions(const Conditions &conditions);
    const Conditions &conditions() const { return conditions_; }

    // Every light within its luminous range of `vessel` (seen, below the horizon or obscured), by bearing.
    QList<HorizonLight> from(const GeoPosition &vessel) const;
    // What is seen of one light.
    LookoutSighting sightOf(int light, const GeoPosition &vessel) const;

private:
    QList<ChartedLight> lights_;
    QList<ChartedLight> tonight_;  // atVisibility of each light
    QList<double> reachMiles_;     // the longest luminous range of each
    Conditions conditions_;
};

// What a screen reader hears of a light on the horizon: "white, group flashing two, every 10 seconds,
// bearing 084°, 12 miles"; a light below the horizon "..., below the horizon, its loom seen".
QString spokenOnHorizon(const ChartedLight &light, const LookoutSighting &seen);
// The bearing as a lookout says it, in three figures: "084°".
QString bearingWords(double bearing);

} // namespace vardelume::chart

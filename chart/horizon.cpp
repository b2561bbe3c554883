// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/horizon.h"

#include "chart/entry_speech.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vardelume::chart {

namespace {

struct Lookout
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Lookout)
};

double longest(const ChartedLight &light)
{
    double miles = 0;
    for (const ListedRange &range : light.ranges)
        miles = std::max(miles, range.miles);
    for (const LightArc &arc : light.arcs)
        miles = std::max(miles, arc.rangeMiles.value_or(0.0));
    return miles;
}

QString colourWords(const QList<Colour> &colours)
{
    QStringList words;
    for (Colour colour : colours)
        words << colourWord(colour);
    return words.join(Lookout::tr(" and "));
}

} // namespace

void Horizon::setLights(QList<ChartedLight> lights)
{
    lights_ = std::move(lights);
    setConditions(conditions_);
}

void Horizon::setConditions(const Conditions &conditions)
{
    conditions_ = conditions;
    tonight_.clear();
    reachMiles_.clear();
    for (const ChartedLight &light : lights_) {
        tonight_.append(atVisibility(light, conditions_.visibilityMiles));
        reachMiles_.append(longest(tonight_.constLast()));
    }
}

LookoutSighting Horizon::sightOf(int light, const GeoPosition &vessel) const
{
    return whatTheLookoutSees(lights_[light], vessel, conditions_, &tonight_[light]);
}

QList<HorizonLight> Horizon::from(const GeoPosition &vessel) const
{
    QList<HorizonLight> found;
    for (int i = 0; i < lights_.size(); ++i) {
        if (distanceMiles(vessel, lights_[i].position) > reachMiles_[i])
            continue; // beyond its longest range on this night: nothing to reckon
        LookoutSighting seen = sightOf(i, vessel);
        if (seen.seeing != Seeing::Nothing)
            found.append({i, std::move(seen)});
    }
    std::stable_sort(found.begin(), found.end(), [](const HorizonLight &a, const HorizonLight &b) {
        return a.seen.sighting.bearing < b.seen.sighting.bearing;
    });
    return found;
}

QString bearingWords(double bearing)
{
    int degrees = int(std::lround(bearing)) % 360;
    if (degrees < 0)
        degrees += 360;
    return QStringLiteral("%1°").arg(degrees, 3, 10, QLatin1Char('0'));
}

QString spokenOnHorizon(const ChartedLight &light, const LookoutSighting &seen)
{
    // The rhythm alone: the colour is the one seen from here, and height and range are not what a lookout sees.
    ChartEntry rhythm = seen.sighting.entry;
    rhythm.colours.clear();
    rhythm.elevationMetres.reset();
    rhythm.rangesMiles.clear();
    rhythm.otherLights.clear();
    if (seen.sighting.entry.racon)
        rhythm = light.entry;
    QStringList parts;
    if (!seen.sighting.colours.isEmpty())
        parts << colourWords(seen.sighting.colours);
    parts << entryForSpeech(rhythm);
    parts << Lookout::tr("bearing %1").arg(bearingWords(seen.sighting.bearing));
    const double miles = seen.sighting.distanceMiles;
    parts << (miles < 9.5 ? Lookout::tr("%1 miles").arg(miles, 0, 'f', 1) : Lookout::tr("%1 miles").arg(std::lround(miles)));
    if (seen.seeing == Seeing::BelowHorizon)
        parts << (seen.loom ? Lookout::tr("below the horizon, its loom seen") : Lookout::tr("below the horizon"));
    else if (seen.seeing == Seeing::Obscured)
        parts << Lookout::tr("obscured");
    return parts.join(QStringLiteral(", "));
}

} // namespace vardelume::chart

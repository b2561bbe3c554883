// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/visibility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vardelume::chart {

namespace {

// The radius of the sphere on which rays of standard refraction run straight: the one on which the
// horizon of h metres lies 2.08 √h miles off, since d = √(2 R h).
constexpr double RefractedRadiusMetres = HorizonMilesPerRootMetre * MetresPerMile * HorizonMilesPerRootMetre
                                         * MetresPerMile / 2.0;

constexpr double MostMiles = 1000;

double rootOfHeight(double metres)
{
    return std::sqrt(std::max(0.0, metres));
}

} // namespace

double horizonMiles(double heightMetres)
{
    return HorizonMilesPerRootMetre * rootOfHeight(heightMetres);
}

double geographicRangeMiles(double elevationMetres, double eyeMetres)
{
    return horizonMiles(elevationMetres) + horizonMiles(eyeMetres);
}

double degreesAboveHorizon(double elevationMetres, double eyeMetres, double distanceMiles)
{
    const double d = std::max(distanceMiles, 1e-6) * MetresPerMile;
    const double h = std::max(0.0, eyeMetres);
    // Height over the eye's level, less the fall of the sphere over d, plus the dip of the horizon.
    const double radians = (std::max(0.0, elevationMetres) - h) / d - d / (2.0 * RefractedRadiusMetres)
                           + std::sqrt(2.0 * h / RefractedRadiusMetres);
    return radians * 180.0 / std::numbers::pi;
}

double transmissivityPerMile(double visibilityMiles)
{
    return std::pow(0.05, 1.0 / visibilityMiles);
}

double illuminanceLux(double candela, double miles, double visibilityMiles)
{
    const double metres = miles * MetresPerMile;
    return candela * std::pow(transmissivityPerMile(visibilityMiles), miles) / (metres * metres);
}

double intensityOfNominalRange(double nominalMiles)
{
    const double metres = nominalMiles * MetresPerMile;
    return NightThresholdLux * metres * metres / std::pow(transmissivityPerMile(NominalVisibilityMiles), nominalMiles);
}

double luminousRangeMiles(double nominalMiles, double visibilityMiles)
{
    if (!(nominalMiles > 0) || !(visibilityMiles > 0))
        return 0;
    // No light reaches round the earth: a range read beyond reason is not followed to infinity.
    nominalMiles = std::min(nominalMiles, MostMiles);
    visibilityMiles = std::min(visibilityMiles, MostMiles);
    const double candela = intensityOfNominalRange(nominalMiles);
    // The illuminance falls as the distance grows: halve the bracket until it is a thousandth of a mile.
    double near = 0, far = nominalMiles;
    while (illuminanceLux(candela, far, visibilityMiles) >= NightThresholdLux && far < 1e6)
        far *= 2;
    while (far - near > 1e-4) {
        const double mid = (near + far) / 2;
        (illuminanceLux(candela, mid, visibilityMiles) >= NightThresholdLux ? near : far) = mid;
    }
    return (near + far) / 2;
}

ChartedLight atVisibility(const ChartedLight &light, double visibilityMiles)
{
    ChartedLight tonight = light;
    if (tonight.ranges.isEmpty())
        tonight.ranges.append({std::nullopt, AssumedRangeMiles});
    for (ListedRange &range : tonight.ranges)
        range.miles = luminousRangeMiles(range.miles, visibilityMiles);
    for (LightArc &arc : tonight.arcs)
        if (arc.rangeMiles)
            arc.rangeMiles = luminousRangeMiles(*arc.rangeMiles, visibilityMiles);
    return tonight;
}

LookoutSighting whatTheLookoutSees(const ChartedLight &light, const GeoPosition &vessel, const Conditions &conditions,
                                   const ChartedLight *tonight)
{
    LookoutSighting seen;
    const Sighting nominal = whatIsSeen(light, vessel);
    seen.nominalMiles = nominal.rangeMiles;
    seen.sighting = tonight ? whatIsSeen(*tonight, vessel)
                            : whatIsSeen(atVisibility(light, conditions.visibilityMiles), vessel);
    seen.sighting.rangeAssumed = nominal.rangeAssumed;
    seen.luminousMiles = seen.sighting.rangeMiles;
    if (light.entry.elevationMetres)
        seen.geographicMiles = geographicRangeMiles(*light.entry.elevationMetres, conditions.eyeMetres);
    const double d = seen.sighting.distanceMiles;
    seen.illuminanceRatio =
        illuminanceLux(intensityOfNominalRange(seen.nominalMiles), d, conditions.visibilityMiles) / NightThresholdLux;
    switch (seen.sighting.sight) {
    case Sight::OutOfRange: seen.seeing = Seeing::Nothing; break;
    case Sight::Obscured: seen.seeing = Seeing::Obscured; break;
    case Sight::Seen:
        seen.seeing = seen.geographicMiles && d > *seen.geographicMiles ? Seeing::BelowHorizon : Seeing::Light;
        seen.loom = seen.seeing == Seeing::BelowHorizon && seen.nominalMiles >= LoomLeastNominalMiles;
        break;
    }
    return seen;
}

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <optional>

namespace vardelume::chart {

// The distance of the sea horizon with standard terrestrial refraction, d = 2.08 √h (d in nautical miles,
// h in metres), as the Admiralty Manual of Navigation (BR 45) and the Admiralty List of Lights give it for
// their tables of geographical range. (Bowditch, NGA Pub. 9, prints 2.07 for metres and 1.17 for feet.)
inline constexpr double HorizonMilesPerRootMetre = 2.08;

// How far the horizon lies from a height above the sea, in miles.
double horizonMiles(double heightMetres);
// The geographic range: the distance at which a light of elevation H rises above the horizon for an eye at
// height h, 2.08 (√H + √h) miles.
double geographicRangeMiles(double elevationMetres, double eyeMetres);
// The angle (degrees) at which a light stands above the visible horizon, on the same sphere of standard
// refraction: 0 at the geographic range, below zero beyond it.
double degreesAboveHorizon(double elevationMetres, double eyeMetres, double distanceMiles);

// IALA Recommendation E-200-2 (marine signal lights, calculation of luminous range): Allard's law
// E = I · T^d / d², the night threshold illuminance at the eye 2 × 10⁻⁷ lux (0.2 microlux), and the
// transmissivity of the air over one nautical mile T = 0.05^(1/V) for a meteorological visibility of V miles.
inline constexpr double NightThresholdLux = 2e-7;
// The nominal range is the luminous range at this visibility.
inline constexpr double NominalVisibilityMiles = 10;
inline constexpr double MetresPerMile = 1852;

double transmissivityPerMile(double visibilityMiles);
// The intensity (candela) that a nominal range stands for.
double intensityOfNominalRange(double nominalMiles);
// The illuminance (lux) of a light of `candela` at `miles` in a visibility of V miles.
double illuminanceLux(double candela, double miles, double visibilityMiles);
// The luminous range at visibility V of a light of the nominal range given, solved by bisection.
double luminousRangeMiles(double nominalMiles, double visibilityMiles);

// A light whose nominal range is at least this shows its loom above the horizon while it is below it.
inline constexpr double LoomLeastNominalMiles = 15;

// What the night is: the lookout's height of eye and the meteorological visibility.
struct Conditions
{
    double eyeMetres = 3;
    double visibilityMiles = NominalVisibilityMiles;
    bool operator==(const Conditions &) const = default;
};

// What the lookout sees of a light.
enum class Seeing {
    Light,        // within the luminous and the geographic range
    BelowHorizon, // within the luminous range, beyond the geographic range: at most its loom
    Obscured,     // within the luminous range, in an obscured arc or outside every sector
    Nothing,      // beyond the luminous range
};

struct LookoutSighting
{
    Seeing seeing = Seeing::Nothing;
    bool loom = false;                    // below the horizon, its nominal range at least LoomLeastNominalMiles
    Sighting sighting;                    // bearing, distance, sector, colour, reckoned on the luminous ranges
    double nominalMiles = 0;              // the listed range that counts
    double luminousMiles = 0;             // that range on this night
    std::optional<double> geographicMiles; // empty: no elevation listed, the light is taken at its range alone
    double illuminanceRatio = 0;          // the light's illuminance at the eye over the threshold
};

// The light with every listed range (and a light listing none, AssumedRangeMiles) turned into the luminous
// range of a night of `visibilityMiles`: whatIsSeen on it reckons with this night's ranges.
ChartedLight atVisibility(const ChartedLight &light, double visibilityMiles);

// What the lookout sees of `light` (its ranges nominal) from `vessel`; `tonight` is atVisibility(light,
// conditions.visibilityMiles), passed in where it is kept, else made here.
LookoutSighting whatTheLookoutSees(const ChartedLight &light, const GeoPosition &vessel, const Conditions &conditions,
                                   const ChartedLight *tonight = nullptr);

} // namespace vardelume::chart

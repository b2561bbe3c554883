// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace vardelume::chart {

// A place on the earth in degrees: latitude north positive, longitude east positive.
struct GeoPosition
{
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoPosition &) const = default;
};

// The sphere that bearings and distances are taken on: its radius in nautical miles. Within 0.2° and
// 0.5 % of the ellipsoid over the distances at which lights are seen.
inline constexpr double EarthRadiusMiles = 3440.065;

// Reads a position as lists and navigators write it:
//   50°08'18"N 4°59'48"W     degrees, minutes, seconds (decimals of seconds too)
//   50°08.3'N 4°59.8'W       degrees and decimal minutes
//   50 08.3N 004 59.8W       the same without signs
//   50.138 -4.997            decimal degrees, south and west negative
//   50.5N 1.25W              decimal degrees with hemispheres
// A comma or slash may stand between the halves and newlines count as spaces; ` ’ ′ stand for the
// minute mark and ” ″ '' for the second mark. Anything else (a hemisphere missing on one half, minutes
// of 60 or more, a latitude beyond 90°) is refused.
std::optional<GeoPosition> readPosition(const QString &text);

// The position as a navigator writes it: "50°08.30'N 004°59.80'W".
QString positionText(const GeoPosition &position);

// The initial great-circle bearing from one place to another, true, in [0, 360).
double bearingDegrees(const GeoPosition &from, const GeoPosition &to);

// The great-circle distance in nautical miles on the sphere of EarthRadiusMiles.
double distanceMiles(const GeoPosition &from, const GeoPosition &to);

// The place reached from `from` along the great circle of initial bearing `bearing` (true) after
// `miles` nautical miles: for range rings and for placing a vessel.
GeoPosition destination(const GeoPosition &from, double bearing, double miles);

} // namespace vardelume::chart

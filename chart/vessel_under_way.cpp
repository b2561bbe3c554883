// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/vessel_under_way.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vardelume::chart {

namespace {

// A vessel holding her heading sails a rhumb line, the one of that bearing on the Mercator chart; back
// along it for a negative distance, so that stepping back undoes stepping on.
GeoPosition alongRhumbLine(const GeoPosition &from, double headingDegrees, double miles)
{
    constexpr double Rad = std::numbers::pi / 180.0;
    const double angle = miles / EarthRadiusMiles;
    const double theta = headingDegrees * Rad;
    const double phi1 = from.latitude * Rad;
    double phi2 = std::clamp(phi1 + angle * std::cos(theta), -89.9 * Rad, 89.9 * Rad);
    const double stretched = std::log(std::tan(std::numbers::pi / 4 + phi2 / 2) / std::tan(std::numbers::pi / 4 + phi1 / 2));
    const double q = std::abs(stretched) > 1e-12 ? (phi2 - phi1) / stretched : std::cos(phi1);
    double longitude = from.longitude + angle * std::sin(theta) / q / Rad;
    longitude = std::fmod(std::fmod(longitude + 180.0, 360.0) + 360.0, 360.0) - 180.0;
    return {phi2 / Rad, longitude};
}

} // namespace

void VesselUnderWay::place(std::optional<GeoPosition> position)
{
    position_ = position;
    marks_.clear();
    track_.clear();
    markTrack();
}

void VesselUnderWay::setHeading(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    heading_ = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

void VesselUnderWay::setSpeed(double knots)
{
    speed_ = std::isfinite(knots) ? std::clamp(knots, 0.0, MostKnots) : 0.0;
}

void VesselUnderWay::advance(qint64 ms)
{
    passageMs_ += ms;
    if (!position_ || ms == 0)
        return;
    if (ms < 0) {
        // Back over the track: the places passed after the time reached are taken off it.
        while (!marks_.isEmpty() && marks_.constLast().atMs > passageMs_) {
            marks_.removeLast();
            track_.removeLast();
        }
    }
    const double miles = speed_ * double(ms) / 3'600'000.0;
    if (miles != 0)
        position_ = alongRhumbLine(*position_, heading_, miles);
    markTrack();
}

void VesselUnderWay::markTrack()
{
    if (!position_ || (!track_.isEmpty() && distanceMiles(track_.constLast(), *position_) < TrackStepMiles))
        return;
    marks_.append({passageMs_, *position_});
    track_.append(*position_);
    if (track_.size() > LongestTrack) {
        marks_.removeFirst();
        track_.removeFirst();
    }
}

} // namespace vardelume::chart

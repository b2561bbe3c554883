// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/vessel_under_way.h"

#include <algorithm>
#include <cmath>

namespace vardelume::chart {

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
        position_ = miles > 0 ? destination(*position_, heading_, miles)
                              : destination(*position_, std::fmod(heading_ + 180.0, 360.0), -miles);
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

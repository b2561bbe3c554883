// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/light_places.h"

#include <QList>

#include <optional>

namespace vardelume::chart {

// The vessel as the lookout and the chart share her: where she is, her heading (the course she steers,
// true; no set or drift), her speed through the water and the track she has made good, on the time of the
// passage. Advanced by the passage's clock; stepped back and forth by whole minutes.
class VesselUnderWay
{
public:
    // The track keeps this many places; older ones fall off its start.
    static constexpr int LongestTrack = 2000;
    // A place joins the track once the vessel is this far from the last one, so that a long passage stays short.
    static constexpr double TrackStepMiles = 0.02;

    std::optional<GeoPosition> position() const { return position_; }
    // Places her afresh: the track starts here.
    void place(std::optional<GeoPosition> position);
    double headingDegrees() const { return heading_; }
    void setHeading(double degrees); // any number, kept in [0, 360)
    double speedKnots() const { return speed_; }
    void setSpeed(double knots);     // clamped to [0, MostKnots]
    static constexpr double MostKnots = 60;

    // She runs on for `ms` of passage time (back along her heading for a negative time); the track follows,
    // and going back takes off what it passes.
    void advance(qint64 ms);
    qint64 passageMs() const { return passageMs_; }
    const QList<GeoPosition> &track() const { return track_; }

private:
    struct Mark
    {
        qint64 atMs;
        GeoPosition place;
    };
    void markTrack();

    std::optional<GeoPosition> position_;
    double heading_ = 0;
    double speed_ = 0;
    qint64 passageMs_ = 0;
    QList<Mark> marks_;
    QList<GeoPosition> track_;
};

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vardelume::chart {

// Mercator has no pole: the plane ends where it is square (about 85.05°, as web charts end it), and a
// latitude beyond is drawn at that edge. Positions keep their true latitude for bearings and distances.
constexpr double MercatorLatitudeLimit = 85.05112877980659;

// The Mercator projection in degrees: x is the longitude, y grows north as the stretched latitude does,
// so that a degree of y is a degree of longitude on the chart and bearings stay true.
inline double mercatorY(double latitudeDegrees)
{
    if (std::isnan(latitudeDegrees))
        return 0;
    const double clamped = std::clamp(latitudeDegrees, -MercatorLatitudeLimit, MercatorLatitudeLimit);
    const double phi = clamped * std::numbers::pi / 180.0;
    const double y = std::log(std::tan(std::numbers::pi / 4.0 + phi / 2.0)) * 180.0 / std::numbers::pi;
    return std::clamp(y, -180.0, 180.0); // the last rounding kept within the plane
}

// The plane's edge: mercatorY(MercatorLatitudeLimit), where y equals the longitude's 180.
constexpr double MercatorYLimit = 180.0;

inline double latitudeOfMercatorY(double y)
{
    return (2.0 * std::atan(std::exp(y * std::numbers::pi / 180.0)) - std::numbers::pi / 2.0) * 180.0
           / std::numbers::pi;
}

// (longitude, latitude) to the chart's plane, and back.
inline QPointF mercator(double longitude, double latitude) { return {longitude, mercatorY(latitude)}; }
inline QPointF geographic(QPointF chartPoint) { return {chartPoint.x(), latitudeOfMercatorY(chartPoint.y())}; }

} // namespace vardelume::chart

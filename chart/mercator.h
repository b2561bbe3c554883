// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include <cmath>
#include <numbers>

namespace vardelume::chart {

// The Mercator projection in degrees: x is the longitude, y grows north as the stretched latitude does,
// so that a degree of y is a degree of longitude on the chart and bearings stay true.
inline double mercatorY(double latitudeDegrees)
{
    const double phi = latitudeDegrees * std::numbers::pi / 180.0;
    return std::log(std::tan(std::numbers::pi / 4.0 + phi / 2.0)) * 180.0 / std::numbers::pi;
}

inline double latitudeOfMercatorY(double y)
{
    return (2.0 * std::atan(std::exp(y * std::numbers::pi / 180.0)) - std::numbers::pi / 2.0) * 180.0
           / std::numbers::pi;
}

// (longitude, latitude) to the chart's plane, and back.
inline QPointF mercator(double longitude, double latitude) { return {longitude, mercatorY(latitude)}; }
inline QPointF geographic(QPointF chartPoint) { return {chartPoint.x(), latitudeOfMercatorY(chartPoint.y())}; }

} // namespace vardelume::chart

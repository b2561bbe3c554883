// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/light_places.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace vardelume {

// What part of the Mercator plane (chart/mercator.h) the night chart shows, and how large: a centre, a
// scale in pixels a degree of longitude, and the size of the view in pixels. The one place where positions
// become points of the view and back.
class ChartViewport
{
public:
    static constexpr double LeastScale = 10;      // several coasts in a small window
    static constexpr double GreatestScale = 400000; // a harbour's entrance over the screen
    static constexpr double DefaultScale = 150;
    static constexpr QPointF DefaultCentre{-2.5, 60.0};
    // The centre stays on the plane: a longitude once round the world either way, a latitude within the
    // projection's limit.
    static constexpr double CentreLongitudeLimit = 540;

    QPointF centre() const { return centre_; }
    double pixelsPerDegree() const { return scale_; }
    QSizeF size() const { return size_; }
    // A value that is not a number, or not finite, leaves the view as it was.
    void setCentre(QPointF chartPoint);
    void setPixelsPerDegree(double scale);
    void setSize(QSizeF size) { size_ = size; }
    // Whether a centre or scale read from elsewhere may stand as it is.
    static bool isCentreOnPlane(QPointF chartPoint);
    static bool isScaleInRange(double scale);

    QPointF toScreen(QPointF chartPoint) const;
    QPointF toChart(QPointF screenPoint) const;
    QRectF visibleChart() const;
    // A position to the plane (its latitude held at the projection's limit) and back.
    static QPointF planeOf(const chart::GeoPosition &position);
    static chart::GeoPosition positionOf(QPointF chartPoint);
    QPointF screenOf(const chart::GeoPosition &position) const { return toScreen(planeOf(position)); }
    chart::GeoPosition positionAt(QPointF screenPoint) const { return positionOf(toChart(screenPoint)); }
    // The latitude of the view's middle, and the positions at its corners.
    double middleLatitude() const;

    // Device pixels: the plane is cut into a grid of whole device pixels at each scale, the same for every
    // view at that scale, so that pictures of its parts meet wherever the view stands. The view's top left
    // stands at this point of the grid (rounded to a whole pixel).
    QPoint deviceOrigin(double ratio) const;
    // A point of the plane on that grid.
    QPointF toDeviceGrid(QPointF chartPoint, double ratio) const;

    // Moves the chart with the pointer: what was under `screenDelta` ago is under the pointer now.
    void panBy(QPointF screenDelta);
    // Zooms by `factor`, keeping the chart's point under `screenPoint` where it is.
    void zoomAround(QPointF screenPoint, double factor);

    bool operator==(const ChartViewport &) const = default;

private:
    QPointF centre_ = DefaultCentre;
    double scale_ = DefaultScale;
    QSizeF size_{800, 600};
};

} // namespace vardelume

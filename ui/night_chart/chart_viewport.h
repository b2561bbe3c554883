// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace vardelume {

// What part of the Mercator plane (chart/mercator.h) the night chart shows, and how large: a centre, a
// scale in pixels a degree of longitude, and the size of the view in pixels.
class ChartViewport
{
public:
    static constexpr double LeastScale = 10;      // several coasts in a small window
    static constexpr double GreatestScale = 400000; // a harbour's entrance over the screen

    QPointF centre() const { return centre_; }
    double pixelsPerDegree() const { return scale_; }
    QSizeF size() const { return size_; }
    void setCentre(QPointF chartPoint) { centre_ = chartPoint; }
    void setPixelsPerDegree(double scale);
    void setSize(QSizeF size) { size_ = size; }

    QPointF toScreen(QPointF chartPoint) const;
    QPointF toChart(QPointF screenPoint) const;
    QRectF visibleChart() const;

    // Moves the chart with the pointer: what was under `screenDelta` ago is under the pointer now.
    void panBy(QPointF screenDelta);
    // Zooms by `factor`, keeping the chart's point under `screenPoint` where it is.
    void zoomAround(QPointF screenPoint, double factor);

    bool operator==(const ChartViewport &) const = default;

private:
    QPointF centre_{-2.5, 60.0};
    double scale_ = 150;
    QSizeF size_{800, 600};
};

} // namespace vardelume

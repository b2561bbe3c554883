// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/chart_viewport.h"

#include <algorithm>

namespace vardelume {

void ChartViewport::setPixelsPerDegree(double scale)
{
    scale_ = std::clamp(scale, LeastScale, GreatestScale);
}

// Screen y grows down, chart y (north) grows up.
QPointF ChartViewport::toScreen(QPointF chartPoint) const
{
    return {(chartPoint.x() - centre_.x()) * scale_ + size_.width() / 2,
            (centre_.y() - chartPoint.y()) * scale_ + size_.height() / 2};
}

QPointF ChartViewport::toChart(QPointF screenPoint) const
{
    return {centre_.x() + (screenPoint.x() - size_.width() / 2) / scale_,
            centre_.y() - (screenPoint.y() - size_.height() / 2) / scale_};
}

QRectF ChartViewport::visibleChart() const
{
    const QPointF topLeft = toChart({0, 0});
    const QPointF bottomRight = toChart({size_.width(), size_.height()});
    return QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y()));
}

void ChartViewport::panBy(QPointF screenDelta)
{
    centre_ -= QPointF(screenDelta.x() / scale_, -screenDelta.y() / scale_);
}

void ChartViewport::zoomAround(QPointF screenPoint, double factor)
{
    const QPointF fixed = toChart(screenPoint);
    setPixelsPerDegree(scale_ * factor);
    const QPointF moved = toScreen(fixed);
    panBy(screenPoint - moved);
}

} // namespace vardelume

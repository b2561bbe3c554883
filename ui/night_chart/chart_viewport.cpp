// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/chart_viewport.h"

#include "chart/mercator.h"

#include <algorithm>
#include <cmath>

namespace vardelume {

bool ChartViewport::isCentreOnPlane(QPointF chartPoint)
{
    return std::isfinite(chartPoint.x()) && std::isfinite(chartPoint.y())
           && std::abs(chartPoint.x()) <= CentreLongitudeLimit && std::abs(chartPoint.y()) <= chart::MercatorYLimit;
}

bool ChartViewport::isScaleInRange(double scale)
{
    return std::isfinite(scale) && scale >= LeastScale && scale <= GreatestScale;
}

void ChartViewport::setCentre(QPointF chartPoint)
{
    if (!std::isfinite(chartPoint.x()) || !std::isfinite(chartPoint.y()))
        return;
    centre_ = QPointF(std::clamp(chartPoint.x(), -CentreLongitudeLimit, CentreLongitudeLimit),
                      std::clamp(chartPoint.y(), -chart::MercatorYLimit, chart::MercatorYLimit));
}

void ChartViewport::setPixelsPerDegree(double scale)
{
    if (std::isnan(scale)) // std::clamp would pass it through
        return;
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

QPointF ChartViewport::planeOf(const chart::GeoPosition &position)
{
    return chart::mercator(position.longitude, position.latitude);
}

chart::GeoPosition ChartViewport::positionOf(QPointF chartPoint)
{
    const QPointF g = chart::geographic(chartPoint);
    return {g.y(), g.x()};
}

double ChartViewport::middleLatitude() const
{
    return chart::latitudeOfMercatorY(visibleChart().center().y());
}

QPointF ChartViewport::toDeviceGrid(QPointF chartPoint, double ratio) const
{
    return {chartPoint.x() * scale_ * ratio, -chartPoint.y() * scale_ * ratio};
}

QPoint ChartViewport::deviceOrigin(double ratio) const
{
    const QPointF at = toDeviceGrid(centre_, ratio) - QPointF(size_.width(), size_.height()) * (ratio / 2);
    return {int(std::lround(at.x())), int(std::lround(at.y()))};
}

void ChartViewport::panBy(QPointF screenDelta)
{
    setCentre(centre_ - QPointF(screenDelta.x() / scale_, -screenDelta.y() / scale_));
}

void ChartViewport::zoomAround(QPointF screenPoint, double factor)
{
    const QPointF fixed = toChart(screenPoint);
    setPixelsPerDegree(scale_ * factor);
    const QPointF moved = toScreen(fixed);
    panBy(screenPoint - moved);
}

} // namespace vardelume

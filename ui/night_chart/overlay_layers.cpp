// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/overlay_layers.h"

#include "ui/night_chart/chart_drawing.h"
#include "ui/night_chart/night_chart.h"
#include "ui/chart_lamp/chart_lamp.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vardelume::night {

using namespace chart;

namespace {

constexpr double ArcReach = SectorRadius + 12;

QRectF around(QPointF place, double reach)
{
    return QRectF(place - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

} // namespace

QRect ArcsLayer::arcsArea(const ChartViewport &view, int light) const
{
    if (light < 0 || chart_.light(light).arcs.isEmpty())
        return {};
    return around(view.toScreen(chart_.place(light)), ArcReach).toAlignedRect();
}

// A ring's line meets the area when the area's nearest point lies within it and its farthest beyond.
bool ArcsLayer::ringMeets(const ChartViewport &view, int light, QPointF place, const QRectF &area) const
{
    const ChartedLight &charted = chart_.light(light);
    double most = charted.ranges.isEmpty() ? AssumedRangeMiles : 0;
    double least = most > 0 ? most : 1e9;
    for (const ListedRange &range : charted.ranges) {
        most = std::max(most, range.miles);
        least = std::min(least, range.miles);
    }
    const double perMile = pixelsPerMile(view, charted.position.latitude);
    const QRectF box = area.adjusted(-2, -2, 2, 2);
    const double dx = std::max({box.left() - place.x(), 0.0, place.x() - box.right()});
    const double dy = std::max({box.top() - place.y(), 0.0, place.y() - box.bottom()});
    const double fx = std::max(std::abs(box.left() - place.x()), std::abs(box.right() - place.x()));
    const double fy = std::max(std::abs(box.top() - place.y()), std::abs(box.bottom() - place.y()));
    return std::hypot(dx, dy) <= most * perMile && std::hypot(fx, fy) >= least * perMile;
}

void ArcsLayer::paint(QPainter &painter, const ChartViewport &view, const QRect &area) const
{
    const bool allArcs = view.pixelsPerDegree() >= ArcsForAllFrom;
    const auto paintOne = [&](int light) {
        const ChartedLight &charted = chart_.light(light);
        const QPointF place = view.toScreen(chart_.place(light));
        if ((allArcs || light == chart_.selected()) && !charted.arcs.isEmpty()
            && area.intersects(around(place, ArcReach).toAlignedRect()))
            paintArcs(painter, place, charted.arcs);
        if (!ranges_ || !ringMeets(view, light, place, area))
            return;
        const QColor first = colourOnScreen(charted.entry.colours.value(0, Colour::White));
        if (charted.ranges.isEmpty())
            paintRangeRing(painter, view, place, charted.position.latitude, AssumedRangeMiles, QColor(150, 150, 150));
        for (const ListedRange &range : charted.ranges)
            paintRangeRing(painter, view, place, charted.position.latitude, range.miles,
                           range.colour ? colourOnScreen(*range.colour) : first);
    };
    if (!allArcs && !ranges_) { // the selected light's arcs alone
        if (const int selected = chart_.selected(); selected >= 0 && chart_.isDrawn(selected))
            paintOne(selected);
        return;
    }
    for (int light : chart_.inView())
        if (chart_.isDrawn(light))
            paintOne(light);
}

QRect MarkerLayer::selectionArea(const ChartViewport &view, int light) const
{
    if (light < 0)
        return {};
    return around(view.toScreen(chart_.place(light)), 11).toAlignedRect();
}

QRect MarkerLayer::askedArea(const ChartViewport &view, int light) const
{
    if (light < 0)
        return {};
    return askedRingArea(view.toScreen(chart_.place(light))).toAlignedRect();
}

QRect MarkerLayer::vesselArea(const ChartViewport &view) const
{
    const auto vessel = chart_.vessel();
    return vessel ? night::vesselArea(view.screenOf(*vessel)).toAlignedRect() : QRect();
}

bool MarkerLayer::touches(const ChartViewport &view, const QRect &area) const
{
    return selectionArea(view, chart_.selected()).intersects(area) || askedArea(view, chart_.asked()).intersects(area)
           || vesselArea(view).intersects(area);
}

void MarkerLayer::paint(QPainter &painter, const ChartViewport &view, const QRect &area) const
{
    if (const int selected = chart_.selected(); selected >= 0 && chart_.isDrawn(selected)
                                               && selectionArea(view, selected).intersects(area))
        paintSelection(painter, view.toScreen(chart_.place(selected)));
    if (const int asked = chart_.asked(); asked >= 0 && chart_.isDrawn(asked) && askedArea(view, asked).intersects(area))
        paintAskedRing(painter, view.toScreen(chart_.place(asked)));
    if (const auto vessel = chart_.vessel(); vessel && vesselArea(view).intersects(area))
        paintVessel(painter, view.screenOf(*vessel));
}

void EdgeLabels::paint(QPainter &painter, const ChartViewport &view, const QRect &area)
{
    const QList<QRectF> labels = gridLabelAreas(view);
    if (std::any_of(labels.begin(), labels.end(), [&](const QRectF &a) { return a.intersects(area); }))
        paintGridLabels(painter, view);
    if (scaleBarArea(view).intersects(area))
        paintScaleBar(painter, view);
}

QList<QRect> EdgeLabels::areas(const ChartViewport &view)
{
    QList<QRect> all;
    for (const QRectF &area : gridLabelAreas(view))
        all.append(area.toAlignedRect());
    all.append(scaleBarArea(view).toAlignedRect());
    return all;
}

} // namespace vardelume::night

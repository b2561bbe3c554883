// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/night_chart/chart_viewport.h"

#include <QList>
#include <QRect>

class QPainter;

namespace vardelume {

class NightChart;

namespace night {

// The layers drawn over the coast in pixels of the view. Each paints only what meets the area given and
// says which areas it takes, so that a change repaints those alone.

// Sector arcs (every light's once the chart is close, else the selected light's) and range rings.
class ArcsLayer
{
public:
    static constexpr double ArcsForAllFrom = 600; // pixels a degree: a whole coast is not buried under arcs

    explicit ArcsLayer(const NightChart &chart) : chart_(chart) {}
    void setRangesShown(bool on) { ranges_ = on; }
    bool rangesShown() const { return ranges_; }
    void paint(QPainter &painter, const ChartViewport &view, const QRect &area) const;
    // What the light's arcs take in the view; empty when it has none shown.
    QRect arcsArea(const ChartViewport &view, int light) const;

private:
    bool ringMeets(const ChartViewport &view, int light, QPointF place, const QRectF &area) const;

    const NightChart &chart_;
    bool ranges_ = false;
};

// The selection, the ring of the light asked about, and the vessel.
class MarkerLayer
{
public:
    explicit MarkerLayer(const NightChart &chart) : chart_(chart) {}
    void paint(QPainter &painter, const ChartViewport &view, const QRect &area) const;
    bool touches(const ChartViewport &view, const QRect &area) const;
    QRect selectionArea(const ChartViewport &view, int light) const;
    QRect askedArea(const ChartViewport &view, int light) const;
    QRect vesselArea(const ChartViewport &view) const;

private:
    const NightChart &chart_;
};

// The grid's labels at the left and bottom edges and the scale bar, which stay where they are as the
// chart moves under them.
class EdgeLabels
{
public:
    static void paint(QPainter &painter, const ChartViewport &view, const QRect &area);
    // The areas they take: what a pan repaints besides what moved.
    static QList<QRect> areas(const ChartViewport &view);
};

} // namespace night
} // namespace vardelume

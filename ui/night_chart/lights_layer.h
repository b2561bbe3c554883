// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/night_chart/chart_viewport.h"
#include "ui/night_chart/flare_sprites.h"

#include <QRect>

#include <vector>

class QPainter;

namespace vardelume {

class NightChart;

namespace night {

// The lights of the chart, each a flare in the look its scene shows now, drawn in device pixels from
// pictures kept for each look. The lights in view are filed by square cells of the view, so that a small
// repaint looks at the few lights near it.
class LightsLayer
{
public:
    explicit LightsLayer(const NightChart &chart) : chart_(chart) {}

    // Files the lights in view where they stand in the view given.
    void place(const ChartViewport &view, double ratio);
    // Draws the lights whose flare, as it shows now, meets `deviceArea` (device pixels of the view), in
    // the chart's order, so that overlapping flares always stack alike; `everyLight` when the area is the
    // whole view.
    void paint(QPainter &devicePainter, const QRect &deviceArea, bool everyLight);
    // Where the light's flare stands in device pixels of the view, lit or dark.
    QRect spriteRect(int light, bool lit) const;
    void clearSprites();
    // The looks kept for each light are worked out again: the vessel moved, or what is drawn changed.
    void forgetLooks() { ++epoch_; }

private:
    struct Look
    {
        QColor colour;
        bool lit = false;
        bool brighter = false;
    };
    // A light's look as last drawn, kept while its scene shows the same phase: a flash reads its
    // neighbours' looks from the scene's array and this one, never from their lists of colours.
    struct KeptLook
    {
        int shown = 0;
        quint32 epoch = 0; // none kept
        bool lit = false;
        const QImage *sprite = nullptr;
    };
    Look lookOf(int light) const;
    const KeptLook &keptLook(int light);
    const std::vector<int> &lightsNear(const QRect &deviceArea);
    QRect rectAt(QPointF place, bool lit) const;
    int cellOf(int devicePixel, int cells) const;

    const NightChart &chart_;
    FlareSprites sprites_;
    double ratio_ = 1;
    int cellSize_ = 64; // device pixels
    int columns_ = 0, rows_ = 0;
    std::vector<std::vector<int>> cells_; // each in the chart's order
    std::vector<QPointF> places_;          // of each light in view, by its index in the chart
    std::vector<QRect> litRects_, darkRects_; // where its pictures stand, lit and dark, by the same index
    std::vector<KeptLook> looks_;          // by the same index
    quint32 epoch_ = 1;
    std::vector<int> near_, merged_;       // kept between paints: no allocation at each flash
};

} // namespace night
} // namespace vardelume

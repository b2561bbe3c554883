// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/coast.h"
#include "ui/night_chart/chart_viewport.h"

#include <QHash>
#include <QImage>

class QPainter;

namespace vardelume::night {

// The sea, the land and the grid of parallels and meridians, as square tiles of device pixels cut from the
// plane's grid at each scale (ChartViewport::deviceOrigin). A tile is drawn once and copied wherever the
// view stands, at any pixel ratio; the tiles kept stay within a memory budget, the least recently used
// going first.
class CoastLayer
{
public:
    static constexpr int TileSize = 256; // device pixels
    // The memory the tiles may take, but never less than three views of them: a pan back finds its tiles.
    static constexpr qint64 BudgetBytes = qint64(48) << 20;

    explicit CoastLayer(const chart::Coast &coast = chart::Coast::stored()) : coast_(&coast) {}
    // An open ENC cell's land and coastline, drawn over the stored coast (they outlive the layer's use);
    // the tiles are drawn anew.
    void setCellLand(const QList<chart::CoastRing> *land, const QList<QList<QPointF>> *coastline)
    {
        cellLand_ = land;
        cellCoastline_ = coastline;
        clear();
    }

    // Copies the tiles under `deviceArea` (device pixels of the view) to the painter, which paints in
    // device pixels; tiles not yet drawn are drawn now.
    void paint(QPainter &painter, const ChartViewport &view, double ratio, int gridMinutes, const QRect &deviceArea);
    // While the chart is dragged, new tiles are drawn without smoothing; once it ends they are drawn again,
    // smoothed. refine() says whether any of the view's tiles were rough.
    void setRough(bool rough) { rough_ = rough; }
    bool refine();
    void clear() { tiles_.clear(); }
    int tileCount() const { return int(tiles_.size()); }
    int tilesDrawn() const { return drawn_; } // since the layer was made: how often a tile was drawn

private:
    struct Key
    {
        double scale; // pixels of the view a degree
        double ratio;
        int gridMinutes;
        int column, row;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.scale, key.ratio, key.gridMinutes, key.column, key.row); }
    struct Tile
    {
        QImage image;
        quint64 used = 0;
        bool rough = false;
    };

    const Tile &tile(const Key &key);
    QImage drawTile(const Key &key, bool rough);
    void keepWithinBudget(qsizetype tilesInView);

    const chart::Coast *coast_;
    const QList<chart::CoastRing> *cellLand_ = nullptr;
    const QList<QList<QPointF>> *cellCoastline_ = nullptr;
    QHash<Key, Tile> tiles_;
    quint64 clock_ = 0;
    bool rough_ = false;
    int drawn_ = 0;
};

} // namespace vardelume::night

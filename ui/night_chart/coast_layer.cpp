// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/coast_layer.h"

#include "ui/night_chart/chart_drawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vardelume::night {

namespace {

int tileIndex(int devicePixel)
{
    return int(std::floor(double(devicePixel) / CoastLayer::TileSize));
}

} // namespace

void CoastLayer::paint(QPainter &painter, const ChartViewport &view, double ratio, int gridMinutes,
                       const QRect &deviceArea)
{
    const QPoint origin = view.deviceOrigin(ratio);
    const QRect area = deviceArea.translated(origin); // on the plane's grid
    const int left = tileIndex(area.left()), right = tileIndex(area.right());
    const int top = tileIndex(area.top()), bottom = tileIndex(area.bottom());
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source); // tiles are opaque: a copy, not a blend
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const Tile &t = tile({view.pixelsPerDegree(), ratio, gridMinutes, column, row});
            const QRect placed(QPoint(column * TileSize, row * TileSize) - origin, QSize(TileSize, TileSize));
            const QRect part = placed & deviceArea;
            painter.drawImage(part.topLeft(), t.image, part.translated(-placed.topLeft()));
        }
    }
    painter.restore();
    const QSize viewPixels = (view.size() * ratio).toSize();
    keepWithinBudget(qsizetype(viewPixels.width() / TileSize + 2) * (viewPixels.height() / TileSize + 2));
}

bool CoastLayer::refine()
{
    rough_ = false;
    bool any = false;
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (it->rough) {
            it = tiles_.erase(it); // drawn again, smoothed, when next shown
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

const CoastLayer::Tile &CoastLayer::tile(const Key &key)
{
    auto found = tiles_.find(key);
    if (found == tiles_.end())
        found = tiles_.insert(key, Tile{drawTile(key, rough_), 0, rough_});
    found->used = ++clock_;
    return *found;
}

QImage CoastLayer::drawTile(const Key &key, bool rough)
{
    const double ratio = key.ratio;
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    const double devicePerDegree = key.scale * ratio;
    const double side = TileSize / ratio; // the tile's side in pixels of the view
    ChartViewport tileView;
    tileView.setPixelsPerDegree(key.scale);
    tileView.setSize(QSizeF(side, side));
    tileView.setCentre(QPointF((key.column + 0.5) * TileSize / devicePerDegree,
                               -(key.row + 0.5) * TileSize / devicePerDegree));
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    const QRectF whole(0, 0, side, side);
    painter.setClipRect(whole);
    paintCoast(painter, tileView, *coast_, whole, !rough);
    if (cellLand_ && cellCoastline_ && !(cellLand_->isEmpty() && cellCoastline_->isEmpty()))
        paintCellLand(painter, tileView, *cellLand_, *cellCoastline_, whole);
    paintGridLines(painter, tileView, key.gridMinutes, !rough);
    ++drawn_;
    return image;
}

void CoastLayer::keepWithinBudget(qsizetype tilesInView)
{
    constexpr qint64 tileBytes = qint64(TileSize) * TileSize * 4;
    const qsizetype most = std::max(qsizetype(BudgetBytes / tileBytes), 3 * tilesInView);
    if (tiles_.size() <= most)
        return;
    // The oldest quarter goes at once: a sort at each tile drawn past the budget would cost more.
    std::vector<quint64> ages;
    ages.reserve(size_t(tiles_.size()));
    for (const Tile &t : std::as_const(tiles_))
        ages.push_back(t.used);
    const size_t cut = size_t(tiles_.size() - most * 3 / 4);
    std::nth_element(ages.begin(), ages.begin() + qsizetype(cut) - 1, ages.end());
    const quint64 oldest = ages[cut - 1];
    for (auto it = tiles_.begin(); it != tiles_.end();)
        it = it->used <= oldest ? tiles_.erase(it) : std::next(it);
}

} // namespace vardelume::night

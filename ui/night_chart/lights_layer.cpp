// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/lights_layer.h"

#include "ui/night_chart/chart_drawing.h"
#include "ui/night_chart/night_chart.h"
#include "ui/chart_lamp/chart_lamp.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vardelume::night {

using namespace chart;

namespace {

// The greatest reach of a flare from its light, lit, in pixels of the view: what a cell files it by.
const QRectF LitReach = flareReach(QPointF(0, 0), true);
const QRectF DarkReach = flareReach(QPointF(0, 0), false);

} // namespace

int LightsLayer::cellOf(int devicePixel, int cells) const
{
    // One cell more on every side: a light's flare reaches in from just outside the view.
    return std::clamp(int(std::floor(double(devicePixel) / cellSize_)) + 1, 0, cells - 1);
}

void LightsLayer::place(const ChartViewport &view, double ratio)
{
    if (ratio != ratio_)
        clearSprites(); // pictures of another size, and the looks that point at them
    ratio_ = ratio;
    cellSize_ = std::max(16, int(std::lround(64 * ratio)));
    const QSize pixels = (view.size() * ratio).toSize();
    columns_ = pixels.width() / cellSize_ + 3;
    rows_ = pixels.height() / cellSize_ + 3;
    cells_.assign(size_t(columns_) * size_t(rows_), {});
    places_.resize(size_t(chart_.count()));
    litRects_.resize(size_t(chart_.count()));
    darkRects_.resize(size_t(chart_.count()));
    looks_.resize(size_t(chart_.count()));
    const QPointF origin = view.deviceOrigin(ratio);
    for (int light : chart_.inView()) {
        const QPointF place = view.toDeviceGrid(chart_.place(light), ratio) - origin;
        places_[size_t(light)] = place;
        litRects_[size_t(light)] = rectAt(place, true);
        darkRects_[size_t(light)] = rectAt(place, false);
        const QRect area = litRects_[size_t(light)];
        const int left = cellOf(area.left(), columns_), right = cellOf(area.right(), columns_);
        const int top = cellOf(area.top(), rows_), bottom = cellOf(area.bottom(), rows_);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                cells_[size_t(row * columns_ + column)].push_back(light);
    }
}

QRect LightsLayer::rectAt(QPointF place, bool lit) const
{
    const QRectF &reach = lit ? LitReach : DarkReach;
    const QPointF at = place + reach.topLeft() * ratio_;
    return QRect(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), (reach.size() * ratio_).toSize());
}

QRect LightsLayer::spriteRect(int light, bool lit) const
{
    return lit ? litRects_[size_t(light)] : darkRects_[size_t(light)];
}

// The lights filed in the cells under the area, once each and in the chart's order: the cells' lists are
// each in that order, so they are merged, not sorted.
const std::vector<int> &LightsLayer::lightsNear(const QRect &deviceArea)
{
    const int left = cellOf(deviceArea.left(), columns_), right = cellOf(deviceArea.right(), columns_);
    const int top = cellOf(deviceArea.top(), rows_), bottom = cellOf(deviceArea.bottom(), rows_);
    near_.clear();
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::vector<int> &cell = cells_[size_t(row * columns_ + column)];
            merged_.clear();
            std::set_union(near_.begin(), near_.end(), cell.begin(), cell.end(), std::back_inserter(merged_));
            std::swap(near_, merged_);
        }
    }
    return near_;
}

LightsLayer::Look LightsLayer::lookOf(int light) const
{
    const NightScene &scene = chart_.scene();
    const int shown = scene.shownPhase(light);
    const Phase *phase = shown >= 0 ? &scene.light(light).phases[shown]
                                    : (shown == NightScene::Dark ? nullptr : scene.phaseNow(light));
    if (phase)
        return {colourOnScreen(*phase->colour), true, phase->brighter};
    // Dark: the colour it shows from here, else its first.
    Colour colour = chart_.light(light).entry.colours.value(0, Colour::White);
    if (const Sighting *seen = chart_.sighting(light); seen && chart_.fromVessel()) {
        if (!seen->seen())
            return {QColor(110, 110, 110), false, false};
        colour = seen->colours.value(0, colour);
    }
    return {colourOnScreen(colour), false, false};
}

void LightsLayer::clearSprites()
{
    sprites_.clear();
    forgetLooks();
}

const LightsLayer::KeptLook &LightsLayer::keptLook(int light)
{
    KeptLook &kept = looks_[size_t(light)];
    const int shown = chart_.scene().shownPhase(light);
    if (kept.epoch == epoch_ && kept.shown == shown && shown != NightScene::NotShown)
        return kept;
    const Look look = lookOf(light);
    kept = {shown, epoch_, look.lit, &sprites_.sprite(look.colour, look.lit, look.brighter, ratio_)};
    return kept;
}

void LightsLayer::paint(QPainter &devicePainter, const QRect &deviceArea, bool everyLight)
{
    const auto draw = [&](int light) {
        // The lit flare holds the dark one: a light whose lit flare misses the area is passed at once.
        if (!litRects_[size_t(light)].intersects(deviceArea) || !chart_.isDrawn(light))
            return;
        const KeptLook &look = keptLook(light);
        const QRect &at = look.lit ? litRects_[size_t(light)] : darkRects_[size_t(light)];
        if (at.intersects(deviceArea))
            devicePainter.drawImage(at.topLeft(), *look.sprite);
    };
    if (everyLight) {
        for (int light : chart_.inView())
            draw(light);
        return;
    }
    for (int light : lightsNear(deviceArea))
        draw(light);
}

} // namespace vardelume::night

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <unordered_map>

namespace vardelume::night {

// The pictures of flares, one for each look (colour, lit, brighter) at one pixel ratio, drawn once at the
// size they are shown in device pixels and pre-multiplied, so that showing one is a plain copy with its
// edges blended. A new ratio (the window moved to another screen, or the scale changed) starts afresh.
class FlareSprites
{
public:
    // The picture of the look at `ratio`; its top left stands at flareReach(place, lit).topLeft() × ratio.
    // It stays where it is until clear() or another ratio.
    const QImage &sprite(QColor colour, bool lit, bool brighter, double ratio);
    void clear() { sprites_.clear(); }
    qsizetype count() const { return qsizetype(sprites_.size()); }

private:
    std::unordered_map<quint64, QImage> sprites_;
    double ratio_ = 0;
};

// A light's flare (paintFlare), copied from a picture of it drawn at the pixel ratio given (the painter's
// device's when none is), as the chart's lights layer copies its pictures.
void drawFlare(QPainter &painter, QPointF place, QColor colour, bool lit, bool brighter = false, qreal ratio = 0);

} // namespace vardelume::night

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/flare_sprites.h"

#include "ui/night_chart/chart_drawing.h"

#include <QPainter>

namespace vardelume::night {

const QImage &FlareSprites::sprite(QColor colour, bool lit, bool brighter, double ratio)
{
    if (ratio != ratio_) {
        sprites_.clear();
        ratio_ = ratio;
    }
    const quint64 key = quint64(colour.rgba()) << 2 | quint64(lit) << 1 | quint64(brighter);
    if (const auto found = sprites_.find(key); found != sprites_.end())
        return found->second;
    // No bigger than the flare's reach: a dark light's picture is a third of a lit one's, to copy.
    const QRectF area = flareReach(QPointF(0, 0), lit);
    QImage image((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    paintFlare(painter, -area.topLeft(), colour, lit, brighter);
    painter.end();
    return sprites_.emplace(key, image).first->second;
}

void drawFlare(QPainter &painter, QPointF place, QColor colour, bool lit, bool brighter, qreal ratio)
{
    if (ratio <= 0)
        ratio = painter.device()->devicePixelRatioF();
    FlareSprites sprites; // one look, once: a view keeps its own (LightsLayer)
    QImage sprite = sprites.sprite(colour, lit, brighter, ratio);
    sprite.setDevicePixelRatio(ratio);
    painter.drawImage(flareReach(place, lit).topLeft(), sprite);
}

} // namespace vardelume::night

// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace icorender {

QImage rasterSvg(QSvgRenderer &renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace icorender

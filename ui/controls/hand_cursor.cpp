// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/hand_cursor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace vardelume {

QCursor handCursor()
{
    // The drawing is 32 x 32 with the finger tip at its hot spot.
    constexpr int Size = 32;
    constexpr int HotX = 9;
    constexpr int HotY = 1;
    QSvgRenderer drawing(QStringLiteral(":/stored/hand.svg"));
    if (!drawing.isValid())
        return QCursor(Qt::PointingHandCursor);
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(Size, Size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawing.render(&painter, QRectF(0, 0, Size, Size));
    painter.end();
    return QCursor(pixmap, HotX, HotY);
}

} // namespace vardelume

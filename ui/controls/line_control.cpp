// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/line_control.h"

#include <QPainter>

namespace vardelume {

LineControl::LineControl(Shape shape, QWidget *parent) : QWidget(parent), shape_(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setPen(const QColor &colour, int width, Qt::PenStyle style)
{
    colour_ = colour;
    width_ = width;
    style_ = style;
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_, style_, Qt::FlatCap));
    const qreal half = width_ / 2.0;
    if (shape_ == Shape::Oval) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
    } else if (width() >= height()) {
        painter.drawLine(QPointF(0, half), QPointF(width(), half));
    } else {
        painter.drawLine(QPointF(half, 0), QPointF(half, height()));
    }
}

} // namespace vardelume

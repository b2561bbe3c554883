// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/frame_control.h"

#include <QPainter>

namespace vardelume {

namespace {

constexpr int CaptionLeft = 6;
constexpr int CaptionPadding = 2;
const QColor EtchDark(128, 128, 128);
const QColor EtchLight(255, 255, 255);

} // namespace

FrameControl::FrameControl(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    setAutoFillBackground(true);
}

int FrameControl::borderTop() const
{
    return fontMetrics().height() / 2;
}

void FrameControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    // Etched: a dark line with a light one just inside it.
    const QRect outer = rect().adjusted(0, borderTop(), -2, -2);
    painter.setPen(EtchDark);
    painter.drawRect(outer);
    painter.setPen(EtchLight);
    painter.drawRect(outer.translated(1, 1));

    if (title().isEmpty())
        return;
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(CaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * CaptionPadding, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace vardelume

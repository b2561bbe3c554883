// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/option_button.h"

#include "ui/controls/command_button.h"

#include <QPainter>

namespace vardelume {

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoFillBackground(true);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal diameter = qMin<qreal>(qMin(width(), height()) - 1.0, 13.0);
    const QRectF circle(0.5, (height() - diameter) / 2.0, diameter, diameter);
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.setBrush(isEnabled() ? Qt::white : QColor(212, 208, 200));
    painter.drawEllipse(circle);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal dot = diameter * 0.5;
        painter.drawEllipse(circle.center(), dot / 2, dot / 2);
    }
    if (showsCaption_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        const QRectF textRect(diameter + 4, 0, width() - diameter - 4, height());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    // The dotted rectangle of the focus around the whole button, as the commands show theirs: a ring on
    // the circle's own dark edge could not be seen.
    if (hasFocus())
        drawFocusDots(painter, rect().adjusted(0, 0, -1, -1));
}

} // namespace vardelume

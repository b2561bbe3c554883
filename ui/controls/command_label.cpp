#include "ui/controls/command_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace vardelume {

CommandLabel::CommandLabel(QWidget *parent) : QLabel(parent) {}

void CommandLabel::setBorder(bool border)
{
    if (border_ == border)
        return;
    border_ = border;
    // The text keeps its place whether the border is drawn or not.
    setContentsMargins(1, 1, 1, 1);
    update();
}

void CommandLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!border_)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CommandLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CommandLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace vardelume

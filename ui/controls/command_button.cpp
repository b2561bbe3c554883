// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/command_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace vardelume {

CommandButton::CommandButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CommandButton::setBorder(bool border)
{
    if (border_ == border)
        return;
    border_ = border;
    update();
}

void drawBorder(QPainter &painter, const QRect &rect)
{
    // Filled strips, not a pen: a pen's width straddles its line and leaves a device pixel of the control's
    // colour outside the line at a scale of 2.
    const QColor black(Qt::black);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), black);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), black);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), black);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), black);
}

void drawFocusDots(QPainter &painter, const QRect &rect)
{
    if (rect.width() < 1 || rect.height() < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Every other pixel of the edge, on a checkerboard from the corner.
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    painter.restore();
}

void CommandButton::paintFocus(QPainter &painter) const
{
    if (hasFocus())
        drawFocusDots(painter, rect().adjusted(2, 2, -3, -3));
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// Every command is a Tab stop of its own, also the views of an exclusive group (a button of such a group
// would otherwise leave only the chosen one to Tab, as radio buttons do).
void CommandButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    updateFocusPartners();
}

void CommandButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    updateFocusPartners();
}

// Controls that hand their focus to this one show it too (the lamps of one signal are one stop).
void CommandButton::updateFocusPartners()
{
    if (!parentWidget())
        return;
    for (QWidget *sibling : parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (sibling->focusProxy() == this)
            sibling->update();
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/command_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace vardelume {

CommandLabel::CommandLabel(QWidget *parent) : CommandButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // The text keeps its place whether the border is drawn or not.
    setContentsMargins(1, 1, 1, 1);
}

void CommandLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void CommandLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment_)) | Qt::TextWordWrap
                      | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasBorder())
        drawBorder(painter, rect());
    paintFocus(painter);
}

} // namespace vardelume

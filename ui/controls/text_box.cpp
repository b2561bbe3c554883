// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/text_box.h"

#include <QKeyEvent>

namespace vardelume {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    // Enter in a field is Go, and ends there: it does not go on to the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/window_parts.h"

#include <QLineEdit>

namespace vardelume {

// An input field of the window; Enter in it runs the window's Go.
class TextBox : public QLineEdit, public TextField
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    QString text() const override { return QLineEdit::text(); }
    void setText(const QString &text) override { QLineEdit::setText(text); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vardelume

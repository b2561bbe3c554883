// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/command_button.h"

namespace vardelume {

// A label that acts as a button: a click on it runs its command, and its single-line border goes while
// the command runs, so it looks pressed. It is drawn as a plain label: its colours, its text at the top of
// its place, wrapped at words.
class CommandLabel : public CommandButton
{
    Q_OBJECT

public:
    explicit CommandLabel(QWidget *parent = nullptr);

    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace vardelume {

// A frame of the window: its back colour filled exactly, a single etched border whose top line runs
// through the middle of the caption, and the caption on that line at the top left.
class FrameControl : public QGroupBox
{
    Q_OBJECT

public:
    explicit FrameControl(const QString &caption, QWidget *parent = nullptr);

    // The row of the frame's top border line, in logical pixels from the frame's top.
    int borderTop() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vardelume

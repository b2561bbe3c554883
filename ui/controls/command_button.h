// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace vardelume {

// What the window's commands share, labels and pictures alike: a click (released inside), Space or Enter
// runs the command, the focus comes by Tab only, so a mouse click leaves it where it was, and a focused
// command shows a dotted rectangle just inside its edge, as the classic desktop drew it.
class CommandButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    // The single-line border of a command that does not run. A checkable command (a view that can be
    // chosen) draws it from its state instead: a border while it is not the one chosen.
    void setBorder(bool border);
    bool hasBorder() const { return isCheckable() ? !isChecked() : border_; }

protected:
    // The dotted focus rectangle, when this command or the one it hands its focus to has the focus.
    void paintFocus(QPainter &painter) const;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateFocusPartners();

    bool border_ = false;
};

// Draws a single-line black border on the edge of `rect`, one logical pixel wide at every scale.
void drawBorder(QPainter &painter, const QRect &rect);

// Draws a one-pixel dotted rectangle that inverts what lies beneath it, so it shows on any colour.
void drawFocusDots(QPainter &painter, const QRect &rect);

} // namespace vardelume

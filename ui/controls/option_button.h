// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace vardelume {

// A round option button drawn to fit its narrow place; its caption stays for accessibility only, as the
// place is too narrow to show it.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);
    // A caption that is shown right of the button (for options wide enough to show theirs).
    void setShowsCaption(bool shows) { showsCaption_ = shows; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool showsCaption_ = false;
};

} // namespace vardelume

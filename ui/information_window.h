// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/control_table.h"

#include <QRect>
#include <QWidget>

namespace vardelume {

// What the about and legal-notice windows share: a white top-level window of its owner, at a place on the
// screen and a client size in twips, built from its control table. Its flag picture `Image2`, its close
// box and Escape close and discard it.
class InformationWindow : public QWidget
{
    Q_OBJECT

protected:
    InformationWindow(QWidget *owner, const char *name, const QString &caption, QRect twips,
                      const std::vector<ControlSpec> &layout);

    const Controls &controls() const { return controls_; }

private:
    Controls controls_;
};

} // namespace vardelume

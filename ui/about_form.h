// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/information_window.h"

namespace vardelume {

// The about window: the maker's emblem, a plea for a small contribution and the ways to reach the maker.
class AboutForm : public InformationWindow
{
    Q_OBJECT

public:
    explicit AboutForm(QWidget *owner = nullptr);

signals:
    // The warning picture was clicked: the legal notice is wanted.
    void legalsRequested();
};

} // namespace vardelume

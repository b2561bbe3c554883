// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/information_window.h"

namespace vardelume {

// The legal-notice window: distribution, liability and virus screening.
class LegalsForm : public InformationWindow
{
    Q_OBJECT

public:
    explicit LegalsForm(QWidget *owner = nullptr);
};

} // namespace vardelume

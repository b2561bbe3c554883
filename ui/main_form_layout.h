// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/control_table.h"

namespace vardelume {

// The controls of the main window outside its side panels.
const std::vector<ControlSpec> &mainFormLayout();

} // namespace vardelume

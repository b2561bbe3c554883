// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/control_table.h"

namespace vardelume {

// The controls of the legal-notice window: the notice on distribution, liability and viruses.
const std::vector<ControlSpec> &legalsFormLayout();

} // namespace vardelume

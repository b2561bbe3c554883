// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/control_table.h"

namespace vardelume {

// The port traffic signal panel: the frame, the chart of the seven signals and the display of the signal
// shown, places within the frame.
const std::vector<ControlSpec> &portTrafficPanelLayout();

} // namespace vardelume

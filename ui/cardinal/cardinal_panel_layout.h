// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/control_table.h"

namespace vardelume {

// The cardinal buoy panel: the frame, the four buoys around the danger, their letters and the two
// options, places within the frame.
const std::vector<ControlSpec> &cardinalPanelLayout();

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/control_table.h"

namespace vardelume {

// The controls of the about window: the emblem, the plea, the ways to reach the maker, two pictures.
const std::vector<ControlSpec> &aboutFormLayout();

} // namespace vardelume

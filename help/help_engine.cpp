// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_engine.h"

namespace vardelume {

HelpEngine::~HelpEngine() = default;

} // namespace vardelume

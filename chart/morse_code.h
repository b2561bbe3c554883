// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Morse code of chart entries is the one of the whole trainer, kept with the light engine.
#include "engine/morse_code.h"

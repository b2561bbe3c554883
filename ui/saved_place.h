// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

#include <optional>

class QWidget;

namespace vardelume {

// Restores a window's saved place when it reads and lies on a screen that exists; else the window keeps
// its usual place, and one line on stderr names what was set aside (the next save writes a good one).
void restoreSavedPlace(QWidget &window, const QVariant &saved);

// A saved choice among `count` (a view, an index): the value when it reads as one, else `fallback`, with
// one line on stderr naming the setting.
int savedChoice(const QVariant &saved, int count, int fallback, const char *setting);

// A saved choice of on or off, when it is one ("true", "false").
std::optional<bool> flagOf(const QVariant &saved);
// The saved choice, else `fallback`, with one line on stderr naming the setting when a value stood there.
bool savedFlag(const QVariant &saved, bool fallback, const char *setting);

} // namespace vardelume

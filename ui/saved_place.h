// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

class QWidget;

namespace vardelume {

// Restores a window's saved place when it reads and lies on a screen that exists; else the window keeps
// its usual place, and one line on stderr names what was set aside (the next save writes a good one).
void restoreSavedPlace(QWidget &window, const QVariant &saved);

// A saved choice among `count` (a view, an index): the value when it reads as one, else `fallback`, with
// one line on stderr naming the setting.
int savedChoice(const QVariant &saved, int count, int fallback, const char *setting);

} // namespace vardelume

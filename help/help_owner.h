// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qwindowdefs.h>
#include <QtGlobal>

class QWidget;

namespace vardelume {

// The help interface carries the owner window as a 32-bit handle. A window's handle is its native one
// where that fits in 31 bits (as on X11), else a number of our own; either way the window is found again
// by the handle as given, never by a native handle cut to 32 bits.
qint32 helpOwnerHandle(QWidget *window);
qint32 helpOwnerHandle(QWidget *window, WId nativeId);
// The window of a handle given out above; none for 0, an unknown handle or a window that has gone.
QWidget *helpOwnerWindow(qint32 handle);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vardelume {

// Whether the trainer's window can be shown, decided before the window's application object is made:
// Qt's display platforms (X11's xcb, Wayland) need a display to reach, and Qt ends the program when
// there is none. `platform` is what -platform gave, else QT_QPA_PLATFORM; another platform (offscreen,
// vnc, a framebuffer) needs no display.
bool hasGraphicalSession(const QProcessEnvironment &environment, const QString &platform);
// The platform that -platform NAME on the command line asks for; empty when none.
QString platformArgument(const QStringList &arguments);
// The one line that says the window needs a graphical session and what answers without one.
QString noGraphicalSessionLine();

} // namespace vardelume

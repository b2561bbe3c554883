// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

namespace vardelume {

// The pointing-hand pointer of the command controls, drawn from the picture stored with the window.
QCursor handCursor();

} // namespace vardelume

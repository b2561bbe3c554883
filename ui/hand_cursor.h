#pragma once

#include <QCursor>

namespace vardelume {

// The pointing-hand pointer of the command controls, drawn from the picture stored with the window.
QCursor handCursor();

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace vardelume {

// Where the help window opens, as its client area: beside the owner window's frame, on the right where
// its frame fits there, else on the left, else on the side with more room and no narrower than it must
// be; never larger than it wants, and its frame (the client area and the decorations around it) always
// within the available area of the screen.
QRect helpWindowPlace(const QRect &ownerFrame, QSize wanted, const QRect &available, const QMargins &decorations);

} // namespace vardelume

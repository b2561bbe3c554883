// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace icorender {

// The drawing stretched to fill a transparent image of the given size (straight, not premultiplied, alpha).
QImage rasterSvg(QSvgRenderer &renderer, QSize size);

} // namespace icorender

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

namespace vardelume {

// Why a window's geometry saved by QWidget::saveGeometry cannot be restored on these screens (their
// available geometries), in words for stderr; empty when it can. A saved place must read, be of a
// size that the screens can hold (a few times their size at most), and lie on one of them: a huge one would ask for a backing store
// of terabytes, one off every screen leaves the window unseen.
QString savedGeometryProblem(const QByteArray &geometry, const QList<QRect> &screens);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

namespace vardelume::chart {

// A closed ring simplified by Douglas and Peucker's method within `tolerance`; empty when the whole ring
// lies within it. The points on the edge of `cell` (a ring cut to its cell) are always kept, so that a
// cut never turns into a diagonal across the land.
QList<QPointF> simplifiedRing(const QList<QPointF> &ring, double tolerance, const QRectF &cell = QRectF());

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ring_simplify.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vardelume::chart {

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Marks the points of [first, last] that Douglas and Peucker's method keeps; first and last are kept.
void markKept(const QList<QPointF> &points, qsizetype first, qsizetype last, double tolerance, QList<bool> &keep)
{
    QList<std::pair<qsizetype, qsizetype>> spans{{first, last}};
    while (!spans.isEmpty()) {
        const auto [a, b] = spans.takeLast();
        double farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = a + 1; i < b; ++i) {
            const double d = distanceToSegment(points[i], points[a], points[b % points.size()]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (at >= 0 && farthest > tolerance) {
            keep[at] = true;
            spans.append({a, at});
            spans.append({at, b});
        }
    }
}

// The points of a cut ring that lie on its cell's edge are kept by every simplification, so that a cut
// never turns into a diagonal that the pen would draw across the land.
bool onCellEdge(const QRectF &cell, const QPointF &p)
{
    return !cell.isEmpty()
        && (p.x() == cell.left() || p.x() == cell.right() || p.y() == cell.top() || p.y() == cell.bottom());
}

} // namespace

QList<QPointF> simplifiedRing(const QList<QPointF> &ring, double tolerance, const QRectF &cell)
{
    if (tolerance <= 0 || ring.size() < 4)
        return ring;
    // A ring has no ends: it is cut at its first point and at the point farthest from it.
    qsizetype far = 0;
    double farthest = 0;
    for (qsizetype i = 1; i < ring.size(); ++i) {
        const QPointF d = ring[i] - ring[0];
        if (std::hypot(d.x(), d.y()) > farthest) {
            farthest = std::hypot(d.x(), d.y());
            far = i;
        }
    }
    if (farthest <= tolerance)
        return {};
    QList<bool> keep(ring.size(), false);
    keep[0] = keep[far] = true;
    markKept(ring, 0, far, tolerance, keep);
    markKept(ring, far, ring.size(), tolerance, keep); // index size() stands for the first point again
    for (qsizetype i = 0; i < ring.size(); ++i)
        keep[i] = keep[i] || onCellEdge(cell, ring[i]);
    QList<QPointF> kept;
    for (qsizetype i = 0; i < ring.size(); ++i)
        if (keep[i])
            kept.append(ring[i]);
    if (kept.size() < 3)
        return {};
    return kept;
}

} // namespace vardelume::chart

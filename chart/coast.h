// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

namespace vardelume::chart {

// One closed ring of shoreline with land on its left: a coast or island (level 1, counterclockwise), a
// lake (level 2, clockwise), an island in a lake (3) ... Filled with the non-zero rule, land is land.
struct CoastRing
{
    int level = 1;
    QList<QPointF> points; // on the Mercator plane (chart/mercator.h); the first is not repeated at the end
    QRectF bounds;
};

// The shoreline of a region, read from data/coast-*.bin (made by scripts/make-coast), with its rings
// simplified once for each zoom level.
class Coast
{
public:
    // Tolerances of the simplified levels, on the Mercator plane in degrees, coarsest first; the last
    // level is the shoreline as read.
    static constexpr std::array<double, 8> Tolerances{0.016, 0.008, 0.004, 0.002, 0.001, 0.0005, 0.00025, 0.0};

    // Reads the file's form; on a fault, nothing and `error` says why.
    static std::optional<Coast> read(QIODevice &device, QString *error = nullptr);
    // The coast of the list of lights, stored with the program.
    static const Coast &englandAndWales();

    QRectF region() const { return region_; }           // on the Mercator plane
    QRectF geographicRegion() const { return geoRegion_; } // longitude, latitude
    int pointCount() const;
    // The rings at a level (0 the coarsest, Tolerances.size() - 1 the full shoreline), simplified on
    // first use and kept. Rings smaller than the level's tolerance are left out.
    const QList<CoastRing> &rings(int level) const;
    // The coarsest level whose error stays under half a pixel at this many pixels a degree.
    static int levelFor(double pixelsPerDegree);

private:
    QRectF region_;
    QRectF geoRegion_;
    mutable std::array<std::optional<QList<CoastRing>>, Tolerances.size()> levels_;
};

// A ring simplified by Douglas and Peucker's method within `tolerance`; empty when the whole ring lies
// within it.
QList<QPointF> simplifiedRing(const QList<QPointF> &ring, double tolerance);

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace vardelume::chart {

// One closed ring of shoreline with land on its left: a coast or island (level 1, counterclockwise), a
// lake (level 2, clockwise), an island in a lake (3) ... Filled with the non-zero rule, land is land.
// A ring is cut at the edge of its cell: the segments along `cell`'s edge are no shore (isCutSegment), so
// they are filled but not drawn, and land runs on across cells without a seam.
struct CoastRing
{
    int level = 1;
    QList<QPointF> points; // on the Mercator plane (chart/mercator.h); the first is not repeated at the end
    QRectF bounds;
    QRectF cell;           // the cell the ring was cut to, on the Mercator plane; empty when uncut
};

// Whether the segment from `a` to `b` of a ring runs along its cell's edge (no shore: drawn by no pen).
bool isCutSegment(const CoastRing &ring, const QPointF &a, const QPointF &b);

// The shoreline of the world from data/coast.bin (made by scripts/make-coast: GSHHG, full resolution
// where the lights are thickest, intermediate elsewhere), in cells that are decoded when first drawn, with
// their rings simplified once for each zoom level.
class Coast
{
public:
    // Tolerances of the simplified levels, on the Mercator plane in degrees, coarsest first; the last
    // level is the shoreline as read.
    static constexpr std::array<double, 8> Tolerances{0.016, 0.008, 0.004, 0.002, 0.001, 0.0005, 0.00025, 0.0};

    Coast();
    ~Coast();
    Coast(Coast &&) noexcept;
    Coast &operator=(Coast &&) noexcept;

    // Reads the file's header, checks its checksum and every cell's place; on a fault, nothing and `error`
    // says why. The cells' rings are decoded when first asked for.
    static std::optional<Coast> read(QIODevice &device, QString *error = nullptr);
    // The coast stored with the program; empty (and storedError() says why) when it cannot be read.
    static const Coast &stored();
    static QString storedError();

    bool isEmpty() const;
    QRectF region() const;            // on the Mercator plane
    QRectF geographicRegion() const;  // longitude, latitude
    int cellCount() const;
    // The points of every cell's full shoreline (decodes every cell).
    qint64 pointCount() const;
    // The rings at a level (0 the coarsest, Tolerances.size() - 1 the full shoreline) of the cells that
    // meet `area` (Mercator plane), simplified on first use and kept. Rings smaller than the level's
    // tolerance are left out.
    QList<const CoastRing *> ringsTouching(int level, const QRectF &area) const;
    // Every ring at a level (decodes every cell).
    QList<const CoastRing *> rings(int level) const;
    // Whether a point of the Mercator plane is land, by the non-zero rule over the rings at `level`.
    bool isLand(const QPointF &place, int level) const;
    // The coarsest level whose error stays under half a pixel at this many pixels a degree.
    static int levelFor(double pixelsPerDegree);

private:
    struct Cells;
    std::unique_ptr<Cells> cells_;
};

} // namespace vardelume::chart

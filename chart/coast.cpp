// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/coast.h"

#include "chart/mercator.h"
#include "chart/ring_simplify.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vardelume::chart {

namespace {

struct CoastWords
{
    Q_DECLARE_TR_FUNCTIONS(Coast)
};

constexpr double Unit = 1e5; // the file's coordinates are in 1e-5 degrees
constexpr qint64 Degrees180 = 180 * 100000;
constexpr qint64 Degrees85 = 85 * 100000;
// The stored coast is a few megabytes; a file of coast is never read past this.
constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
const QByteArray Magic = QByteArrayLiteral("VLCOAST2");
constexpr qsizetype HeaderBytes = 8 + 8 + 4;
constexpr qsizetype DirectoryEntryBytes = 16 + 1 + 4 + 8 + 8;

// FNV-1a, 64 bits: cheap, and any flipped bit changes it.
quint64 fnv1a64(const char *data, qsizetype size)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= quint8(data[i]);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Bytes read one by one within [at, end); any read past the end marks them short.
struct Reader
{
    const QByteArray &bytes;
    qsizetype at = 0;
    qsizetype end = 0;
    bool shortFile = false;

    quint8 byte()
    {
        if (at >= end) {
            shortFile = true;
            return 0;
        }
        return quint8(bytes[at++]);
    }
    template<typename T> T fixed()
    {
        if (end - at < qsizetype(sizeof(T))) {
            shortFile = true;
            return 0;
        }
        const T value = qFromLittleEndian<T>(bytes.constData() + at);
        at += sizeof(T);
        return value;
    }
    quint64 varint()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64 && !shortFile; shift += 7) {
            const quint8 b = byte();
            value |= quint64(b & 0x7F) << shift;
            if (!(b & 0x80))
                return value;
        }
        shortFile = true;
        return 0;
    }
    qint64 zigzag()
    {
        const quint64 v = varint();
        return qint64(v >> 1) ^ -qint64(v & 1);
    }
};

QRectF boundsOf(const QList<QPointF> &points)
{
    double left = points.first().x(), right = left, top = points.first().y(), bottom = top;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

bool isCutSegment(const CoastRing &ring, const QPointF &a, const QPointF &b)
{
    const QRectF &c = ring.cell;
    if (c.isEmpty())
        return false;
    return (a.x() == b.x() && (a.x() == c.left() || a.x() == c.right()))
        || (a.y() == b.y() && (a.y() == c.top() || a.y() == c.bottom()));
}

// One cell of the file: its place, and its rings once decoded.
struct CoastCell
{
    qint32 west = 0, south = 0, east = 0, north = 0; // 1e-5 degrees
    QRectF chartRect;                                 // on the Mercator plane
    quint32 ringCount = 0;
    qsizetype offset = 0, length = 0;
    mutable std::array<std::optional<QList<CoastRing>>, Coast::Tolerances.size()> levels;
    // The edges of a level's rings by bands of latitude, for telling land from sea: a place's windings
    // count only the edges that reach its band.
    struct Bands
    {
        static constexpr int Count = 64;
        std::array<std::vector<std::pair<QPointF, QPointF>>, Count> edges;
    };
    mutable std::array<std::optional<Bands>, Coast::Tolerances.size()> bands;
    int bandOf(double y) const
    {
        const double share = (y - chartRect.top()) / std::max(chartRect.height(), 1e-12);
        return std::clamp(int(share * Bands::Count), 0, Bands::Count - 1);
    }
};

struct Coast::Cells
{
    QByteArray bytes;
    QList<CoastCell> cells;
    QRectF region, geoRegion;

    // The cell's full shoreline; a cell that does not decode (the checksum passed, so only a writer's
    // fault) is left empty with a warning.
    const QList<CoastRing> &full(const CoastCell &cell) const
    {
        auto &rings = cell.levels.back();
        if (!rings) {
            QString why;
            rings = decode(cell, &why);
            if (!why.isEmpty()) {
                qWarning("vardelume: a cell of the coast cannot be read: %s", qPrintable(why));
                rings = QList<CoastRing>{};
            }
        }
        return *rings;
    }

    const QList<CoastRing> &at(const CoastCell &cell, int level) const
    {
        level = std::clamp(level, 0, int(Tolerances.size()) - 1);
        auto &rings = cell.levels[size_t(level)];
        if (!rings) {
            QList<CoastRing> simplified;
            for (const CoastRing &ring : full(cell)) {
                CoastRing s{ring.level, simplifiedRing(ring.points, Tolerances[size_t(level)], ring.cell),
                            ring.bounds, ring.cell};
                if (!s.points.isEmpty())
                    simplified.append(std::move(s));
            }
            rings = std::move(simplified);
        }
        return *rings;
    }

    const CoastCell::Bands &bandsAt(const CoastCell &cell, int level) const
    {
        level = std::clamp(level, 0, int(Tolerances.size()) - 1);
        auto &bands = cell.bands[size_t(level)];
        if (!bands) {
            bands.emplace();
            for (const CoastRing &ring : at(cell, level))
                for (qsizetype i = 0; i < ring.points.size(); ++i) {
                    const QPointF a = ring.points[i], b = ring.points[(i + 1) % ring.points.size()];
                    for (int band = cell.bandOf(std::min(a.y(), b.y())); band <= cell.bandOf(std::max(a.y(), b.y())); ++band)
                        bands->edges[size_t(band)].push_back({a, b});
                }
        }
        return *bands;
    }

    QList<CoastRing> decode(const CoastCell &cell, QString *why) const
    {
        Reader in{bytes, cell.offset, cell.offset + cell.length};
        QList<CoastRing> rings;
        qint64 x = 0, y = 0;
        for (quint32 r = 0; r < cell.ringCount && !in.shortFile; ++r) {
            CoastRing ring;
            ring.level = in.byte();
            ring.cell = cell.chartRect;
            const quint64 count = in.varint();
            if (count > quint64(cell.length)) { // every point takes at least two bytes
                *why = CoastWords::tr("a ring is longer than its cell");
                return {};
            }
            ring.points.reserve(qsizetype(count));
            for (quint64 i = 0; i < count && !in.shortFile; ++i) {
                const qint64 dx = in.zigzag(), dy = in.zigzag();
                // Bounded before adding, so that no sum can overflow; the point must lie in its cell.
                if (std::abs(dx) > 2 * Degrees180 || std::abs(dy) > 2 * Degrees180) {
                    *why = CoastWords::tr("a step of a ring is longer than the world");
                    return {};
                }
                x += dx;
                y += dy;
                if (x < cell.west || x > cell.east || y < cell.south || y > cell.north) {
                    *why = CoastWords::tr("a point lies outside its cell");
                    return {};
                }
                ring.points.append(mercator(double(x) / Unit, double(y) / Unit));
            }
            if (ring.points.size() >= 3) {
                ring.bounds = boundsOf(ring.points);
                rings.append(std::move(ring));
            }
        }
        if (in.shortFile || in.at != in.end)
            *why = CoastWords::tr("its rings do not fill it");
        return rings;
    }
};

Coast::Coast() = default;
Coast::~Coast() = default;
Coast::Coast(Coast &&) noexcept = default;
Coast &Coast::operator=(Coast &&) noexcept = default;

std::optional<Coast> Coast::read(QIODevice &device, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<Coast> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    auto cells = std::make_unique<Cells>();
    // A file is read whole when its size is within the bound; a stream in chunks up to the bound.
    const auto tooLarge = [&] {
        return fail(CoastWords::tr("the coast file is larger than %1 MB").arg(MaxFileBytes / (1024 * 1024)));
    };
    if (!device.isSequential()) {
        if (device.size() - device.pos() > MaxFileBytes)
            return tooLarge();
        cells->bytes = device.readAll();
    }
    else {
        while (cells->bytes.size() <= MaxFileBytes) {
            const QByteArray chunk = device.read(64 * 1024);
            if (chunk.isEmpty())
                break;
            cells->bytes += chunk;
        }
    }
    const QByteArray &bytes = cells->bytes;
    if (bytes.size() > MaxFileBytes)
        return tooLarge();
    if (!bytes.startsWith(Magic))
        return fail(CoastWords::tr("not a coast file"));
    Reader in{bytes, Magic.size(), bytes.size()};
    const quint64 checksum = in.fixed<quint64>();
    const quint32 cellCount = in.fixed<quint32>();
    if (in.shortFile)
        return fail(CoastWords::tr("the coast file's header cannot be read"));
    if (checksum != fnv1a64(bytes.constData() + 16, bytes.size() - 16))
        return fail(CoastWords::tr("the coast file is damaged: its checksum does not match"));
    if (qint64(cellCount) * DirectoryEntryBytes > bytes.size() - HeaderBytes)
        return fail(CoastWords::tr("the coast file's cells cannot be read"));
    QRectF geo;
    for (quint32 i = 0; i < cellCount; ++i) {
        CoastCell cell;
        cell.west = in.fixed<qint32>();
        cell.south = in.fixed<qint32>();
        cell.east = in.fixed<qint32>();
        cell.north = in.fixed<qint32>();
        in.byte(); // the resolution it was made at
        cell.ringCount = in.fixed<quint32>();
        const quint64 offset = in.fixed<quint64>(), length = in.fixed<quint64>();
        if (cell.west < -Degrees180 || cell.east > Degrees180 || cell.west >= cell.east || cell.south < -Degrees85
            || cell.north > Degrees85 || cell.south >= cell.north || offset > quint64(bytes.size())
            || length > quint64(bytes.size()) - offset || cell.ringCount > length)
            return fail(CoastWords::tr("cell %1 of the coast file cannot be read").arg(i + 1));
        cell.offset = qsizetype(offset);
        cell.length = qsizetype(length);
        const QRectF place(QPointF(cell.west / Unit, cell.south / Unit), QPointF(cell.east / Unit, cell.north / Unit));
        geo = geo.isEmpty() ? place : geo.united(place);
        cell.chartRect = QRectF(mercator(cell.west / Unit, cell.south / Unit), mercator(cell.east / Unit, cell.north / Unit))
                             .normalized();
        cells->cells.append(std::move(cell));
    }
    cells->geoRegion = geo;
    cells->region = QRectF(mercator(geo.left(), geo.top()), mercator(geo.right(), geo.bottom())).normalized();
    Coast coast;
    coast.cells_ = std::move(cells);
    return coast;
}

namespace {
struct StoredCoast
{
    Coast coast;
    QString error;
};

const StoredCoast &storedCoast()
{
    static const StoredCoast stored = [] {
        StoredCoast made;
        QFile file(QStringLiteral(":/coast/coast.bin"));
        if (!file.open(QIODevice::ReadOnly)) {
            made.error = CoastWords::tr("the stored coast is missing");
            return made;
        }
        if (std::optional<Coast> read = Coast::read(file, &made.error))
            made.coast = std::move(*read);
        else
            qWarning("vardelume: the stored coast cannot be read: %s", qPrintable(made.error));
        return made;
    }();
    return stored;
}
} // namespace

const Coast &Coast::stored()
{
    return storedCoast().coast;
}

QString Coast::storedError()
{
    return storedCoast().error;
}

bool Coast::isEmpty() const
{
    return !cells_ || cells_->cells.isEmpty();
}

QRectF Coast::region() const
{
    return cells_ ? cells_->region : QRectF();
}

QRectF Coast::geographicRegion() const
{
    return cells_ ? cells_->geoRegion : QRectF();
}

int Coast::cellCount() const
{
    return cells_ ? int(cells_->cells.size()) : 0;
}

qint64 Coast::pointCount() const
{
    qint64 count = 0;
    for (const CoastRing *ring : rings(int(Tolerances.size()) - 1))
        count += ring->points.size();
    return count;
}

QList<const CoastRing *> Coast::ringsTouching(int level, const QRectF &area) const
{
    QList<const CoastRing *> found;
    if (!cells_)
        return found;
    for (const CoastCell &cell : cells_->cells) {
        if (!cell.chartRect.intersects(area))
            continue;
        for (const CoastRing &ring : cells_->at(cell, level))
            if (ring.bounds.intersects(area))
                found.append(&ring);
    }
    return found;
}

QList<const CoastRing *> Coast::rings(int level) const
{
    QList<const CoastRing *> all;
    if (!cells_)
        return all;
    for (const CoastCell &cell : cells_->cells)
        for (const CoastRing &ring : cells_->at(cell, level))
            all.append(&ring);
    return all;
}

bool Coast::isLand(const QPointF &p, int level) const
{
    if (!cells_)
        return false;
    for (const CoastCell &cell : cells_->cells) {
        // Half-open, so that a point on the edge of two cells belongs to one: the one north or east of it.
        const QRectF &r = cell.chartRect;
        if (p.x() < r.left() || p.x() >= r.right() || p.y() < r.top() || p.y() >= r.bottom())
            continue;
        int wound = 0;
        for (const auto &[a, b] : cells_->bandsAt(cell, level).edges[size_t(cell.bandOf(p.y()))]) {
            const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
            if (a.y() <= p.y() && b.y() > p.y() && cross > 0)
                ++wound;
            else if (a.y() > p.y() && b.y() <= p.y() && cross < 0)
                --wound;
        }
        return wound != 0;
    }
    return false;
}

int Coast::levelFor(double pixelsPerDegree)
{
    for (int level = 0; level < int(Tolerances.size()) - 1; ++level)
        if (Tolerances[size_t(level)] * pixelsPerDegree <= 0.5)
            return level;
    return int(Tolerances.size()) - 1;
}

} // namespace vardelume::chart

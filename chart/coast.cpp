// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/coast.h"

#include "chart/mercator.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vardelume::chart {

namespace {

constexpr double Unit = 1e5; // the file's coordinates are in 1e-5 degrees
const QByteArray Magic = QByteArrayLiteral("VLCOAST1");

// The file read byte by byte; any read past its end marks it short.
struct Reader
{
    const QByteArray &bytes;
    qsizetype at = 0;
    bool shortFile = false;

    quint8 byte()
    {
        if (at >= bytes.size()) {
            shortFile = true;
            return 0;
        }
        return quint8(bytes[at++]);
    }
    qint32 int32()
    {
        if (at + 4 > bytes.size()) {
            shortFile = true;
            return 0;
        }
        const qint32 value = qFromLittleEndian<qint32>(bytes.constData() + at);
        at += 4;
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

} // namespace

QList<QPointF> simplifiedRing(const QList<QPointF> &ring, double tolerance)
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
    QList<QPointF> kept;
    for (qsizetype i = 0; i < ring.size(); ++i)
        if (keep[i])
            kept.append(ring[i]);
    if (kept.size() < 3)
        return {};
    return kept;
}

std::optional<Coast> Coast::read(QIODevice &device, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<Coast> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QByteArray bytes = device.readAll();
    if (!bytes.startsWith(Magic))
        return fail(QStringLiteral("not a coast file"));
    Reader in{bytes, Magic.size()};
    const double west = in.int32() / Unit, south = in.int32() / Unit;
    const double east = in.int32() / Unit, north = in.int32() / Unit;
    const quint32 ringCount = quint32(in.int32());
    if (in.shortFile || west >= east || south >= north || std::abs(south) >= 85 || std::abs(north) >= 85)
        return fail(QStringLiteral("the coast file's region cannot be read"));

    Coast coast;
    coast.geoRegion_ = QRectF(QPointF(west, south), QPointF(east, north));
    coast.region_ = QRectF(mercator(west, south), mercator(east, north));
    QList<CoastRing> rings;
    qint64 x = 0, y = 0;
    for (quint32 r = 0; r < ringCount && !in.shortFile; ++r) {
        CoastRing ring;
        ring.level = in.byte();
        const quint64 count = in.varint();
        if (count > quint64(bytes.size())) // every point takes at least two bytes
            return fail(QStringLiteral("ring %1 of the coast file is longer than the file").arg(r + 1));
        ring.points.reserve(qsizetype(count));
        for (quint64 i = 0; i < count && !in.shortFile; ++i) {
            x += in.zigzag();
            y += in.zigzag();
            ring.points.append(mercator(x / Unit, y / Unit));
        }
        if (ring.points.size() >= 3) {
            ring.bounds = boundsOf(ring.points);
            rings.append(std::move(ring));
        }
    }
    if (in.shortFile)
        return fail(QStringLiteral("the coast file ends too soon"));
    coast.levels_.back() = std::move(rings);
    return coast;
}

const Coast &Coast::englandAndWales()
{
    static const Coast coast = [] {
        QFile file(QStringLiteral(":/coast/coast-england-wales.bin"));
        file.open(QIODevice::ReadOnly);
        QString error;
        std::optional<Coast> read = Coast::read(file, &error);
        if (!read)
            qWarning("The stored coast cannot be read: %s", qPrintable(error));
        return read.value_or(Coast{});
    }();
    return coast;
}

int Coast::pointCount() const
{
    int count = 0;
    for (const CoastRing &ring : rings(int(Tolerances.size()) - 1))
        count += int(ring.points.size());
    return count;
}

const QList<CoastRing> &Coast::rings(int level) const
{
    static const QList<CoastRing> none;
    level = std::clamp(level, 0, int(Tolerances.size()) - 1);
    if (!levels_.back())
        return none;
    if (!levels_[level]) {
        QList<CoastRing> simplified;
        for (const CoastRing &ring : *levels_.back()) {
            CoastRing s{ring.level, simplifiedRing(ring.points, Tolerances[level]), ring.bounds};
            if (!s.points.isEmpty())
                simplified.append(std::move(s));
        }
        levels_[level] = std::move(simplified);
    }
    return *levels_[level];
}

int Coast::levelFor(double pixelsPerDegree)
{
    for (int level = 0; level < int(Tolerances.size()) - 1; ++level)
        if (Tolerances[level] * pixelsPerDegree <= 0.5)
            return level;
    return int(Tolerances.size()) - 1;
}

} // namespace vardelume::chart

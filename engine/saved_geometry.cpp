// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/saved_geometry.h"

#include <QDataStream>

#include <algorithm>

namespace vardelume {

namespace {

// QWidget::saveGeometry's form (Qt 6): a magic number, a version, the frame and the normal geometry,
// then fields that restoreGeometry checks itself.
constexpr quint32 GeometryMagic = 0x1D9D0CB;
// The side a window may have on any screen, whatever its size: a backing store of 64 MB.
constexpr int MostSide = 4096;

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1 x %2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

} // namespace

QString savedGeometryProblem(const QByteArray &geometry, const QList<QRect> &screens)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    stream >> magic >> major >> minor >> frame >> normal;
    if (stream.status() != QDataStream::Ok || magic != GeometryMagic || major < 1 || major > 3)
        return QStringLiteral("the saved place of the window does not read");
    QRect all;
    for (const QRect &screen : screens)
        all |= screen;
    // A window may stand larger than a small screen, as its least size asks, but not by much.
    const int widest = std::max(4 * all.width(), MostSide);
    const int tallest = std::max(4 * all.height(), MostSide);
    for (const QRect &rect : {frame, normal}) {
        if (rect.width() <= 0 || rect.height() <= 0 || rect.width() > widest || rect.height() > tallest)
            return QStringLiteral("the saved window of %1 does not fit the screens").arg(rectText(rect));
    }
    for (const QRect &screen : screens)
        if (screen.intersects(frame))
            return QString();
    return QStringLiteral("the saved window of %1 lies on no screen").arg(rectText(frame));
}

} // namespace vardelume

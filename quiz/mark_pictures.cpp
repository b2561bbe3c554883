// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/mark_pictures.h"

#include <QCoreApplication>

#include <algorithm>

namespace vardelume {

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct Marks
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Marks)
};

// The shape as the pictures' names end: "north-cardinal-pillar".
QString shapeWord(BuoyShape shape)
{
    switch (shape) {
    case BuoyShape::Can:
        return QStringLiteral("can");
    case BuoyShape::Conical:
        return QStringLiteral("cone");
    case BuoyShape::Pillar:
        return QStringLiteral("pillar");
    case BuoyShape::Spar:
        return QStringLiteral("spar");
    case BuoyShape::Spherical:
        break;
    }
    return QStringLiteral("spherical");
}

} // namespace

// The shapes each mark may take (IALA R1001, The IALA Maritime Buoyage System): lateral and
// preferred-channel marks can or conical, pillar or spar, the latter two with their topmark; cardinal,
// isolated danger and wreck marks pillar or spar; safe water spherical, pillar or spar; special marks any
// shape that does not conflict with the others. The drawings are in pictures/marks/.
const QList<MarkPicture> &markPictures()
{
    static const QList<MarkPicture> pictures = [] {
        QList<MarkPicture> list;
        const auto add = [&list](const char *mark, BuoyShape shape, bool topmark) {
            const QString id = QString::fromLatin1(mark);
            list.append({id + u'-' + shapeWord(shape), id, shape, topmark});
        };
        for (const char *mark : {"port-lateral-a", "port-lateral-b", "preferred-starboard-a", "preferred-starboard-b"}) {
            add(mark, BuoyShape::Can, false);
            add(mark, BuoyShape::Pillar, true);
            add(mark, BuoyShape::Spar, true);
        }
        for (const char *mark : {"starboard-lateral-a", "starboard-lateral-b", "preferred-port-a", "preferred-port-b"}) {
            add(mark, BuoyShape::Conical, false);
            add(mark, BuoyShape::Pillar, true);
            add(mark, BuoyShape::Spar, true);
        }
        for (const char *mark : {"north-cardinal", "east-cardinal", "south-cardinal", "west-cardinal", "isolated-danger",
                                 "emergency-wreck"}) {
            add(mark, BuoyShape::Pillar, true);
            add(mark, BuoyShape::Spar, true);
        }
        add("safe-water", BuoyShape::Spherical, true);
        add("safe-water", BuoyShape::Pillar, true);
        add("special", BuoyShape::Pillar, true);
        return list;
    }();
    return pictures;
}

QList<MarkPicture> picturesOf(const Mark &mark)
{
    QList<MarkPicture> found;
    for (const MarkPicture &picture : markPictures())
        if (picture.mark == mark.id)
            found << picture;
    return found;
}

const MarkPicture *findMarkPicture(const QString &name)
{
    const QList<MarkPicture> &pictures = markPictures();
    const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const MarkPicture &p) { return p.name == name; });
    return found == pictures.end() ? nullptr : &*found;
}

const Mark *markOf(const MarkPicture &picture)
{
    const QList<Mark> &marks = ialaMarks();
    const auto found = std::find_if(marks.begin(), marks.end(), [&](const Mark &m) { return m.id == picture.mark; });
    return found == marks.end() ? nullptr : &*found;
}

QString markPictureResource(const QString &name)
{
    return QStringLiteral(":/marks/%1.svg").arg(name);
}

QString buoyShapeName(BuoyShape shape)
{
    switch (shape) {
    case BuoyShape::Can:
        return Marks::tr("Can buoy");
    case BuoyShape::Conical:
        return Marks::tr("Conical buoy");
    case BuoyShape::Pillar:
        return Marks::tr("Pillar buoy");
    case BuoyShape::Spar:
        return Marks::tr("Spar buoy");
    case BuoyShape::Spherical:
        break;
    }
    return Marks::tr("Spherical buoy");
}

QString markPictureName(const MarkPicture &picture)
{
    const Mark *mark = markOf(picture);
    if (!mark)
        return {};
    if (mark->region == BuoyageRegion::Both)
        return markText(mark->name);
    return Marks::tr("%1, %2").arg(markText(mark->name), regionName(mark->region));
}

QString markPictureDescription(const MarkPicture &picture)
{
    const Mark *mark = markOf(picture);
    if (!mark)
        return {};
    if (!picture.topmark)
        return Marks::tr("%1, %2.").arg(buoyShapeName(picture.shape), markText(mark->colours));
    return Marks::tr("%1, %2; topmark %3.").arg(buoyShapeName(picture.shape), markText(mark->colours), markText(mark->topmark));
}

bool lookAlike(const MarkPicture &a, const MarkPicture &b)
{
    const Mark *first = markOf(a);
    const Mark *second = markOf(b);
    if (!first || !second || a.shape != b.shape || a.topmark != b.topmark)
        return false;
    return first->colours == second->colours && (!a.topmark || first->topmark == second->topmark);
}

} // namespace vardelume

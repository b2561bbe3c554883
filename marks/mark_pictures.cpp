// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks/mark_pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace vardelume {

using namespace Qt::Literals::StringLiterals;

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

namespace {

// The mark a list names: its own words for the marks of the IALA buoyage system (Pub. 114 writes
// "N. CARDINAL BY", "PORT (A) R", "PREFERRED CHANNEL TO STARBOARD (A)"), or a lateral buoy by its colour
// and shape as almanacs write it ("Red can buoy"): a can is port and a cone starboard in both regions,
// red on the port hand in region A and on the starboard hand in region B.
QString markIdOfStructure(const QString &words)
{
    static const QRegularExpression cardinal(QStringLiteral(R"(\b(N|E|S|W|NORTH|EAST|SOUTH|WEST)\.?\s*CARDINAL\b)"));
    static const QRegularExpression region(QStringLiteral(R"(\((A|B)\)|\bREGION\s+(A|B)\b)"));
    static const QRegularExpression lateral(QStringLiteral(R"(\b(PREFERRED\s+CHANNEL\s+(?:TO\s+)?)?(PORT|STARBOARD)\b)"));
    static const QRegularExpression byColour(QStringLiteral(R"(\b(RED|GREEN)\s+(CAN|CONICAL|CONE)\b)"));
    if (const auto m = cardinal.match(words); m.hasMatch()) {
        static const QHash<QChar, QString> sides{{u'N', u"north"_s}, {u'E', u"east"_s}, {u'S', u"south"_s}, {u'W', u"west"_s}};
        return sides.value(m.captured(1).front()) + u"-cardinal"_s;
    }
    if (words.contains(u"ISOLATED DANGER"))
        return u"isolated-danger"_s;
    if (words.contains(u"SAFE WATER"))
        return u"safe-water"_s;
    if (words.contains(u"EMERGENCY WRECK"))
        return u"emergency-wreck"_s;
    if (words.contains(QRegularExpression(QStringLiteral(R"(\bSPECIAL\b)"))))
        return u"special"_s;
    if (const auto m = lateral.match(words); m.hasMatch()) {
        const auto r = region.match(words);
        if (!r.hasMatch())
            return {};
        const QString letter = (r.captured(1).isEmpty() ? r.captured(2) : r.captured(1)).toLower();
        const QString side = m.captured(2).toLower();
        return m.captured(1).isEmpty() ? side + u"-lateral-"_s + letter : u"preferred-"_s + side + u'-' + letter;
    }
    if (const auto m = byColour.match(words); m.hasMatch()) {
        const bool can = m.captured(2) == u"CAN";
        const bool red = m.captured(1) == u"RED";
        return (can ? u"port-lateral-"_s : u"starboard-lateral-"_s) + (red == can ? u'a' : u'b');
    }
    return {};
}

} // namespace

const MarkPicture *pictureOfStructure(const QString &structure)
{
    const QString words = structure.toUpper();
    const QString mark = markIdOfStructure(words);
    if (mark.isEmpty())
        return nullptr;
    static const QRegularExpression fixed(QStringLiteral(R"(\b(BEACON|PILE|TOWER|DOLPHIN|TRIPOD|POST|MAST|PERCH|HULL)\b)"));
    if (fixed.match(words).hasMatch())
        return nullptr;
    static const QList<std::pair<QString, BuoyShape>> shapes{
        {u"PILLAR"_s, BuoyShape::Pillar}, {u"SPAR"_s, BuoyShape::Spar}, {u"CAN"_s, BuoyShape::Can},
        {u"CONICAL"_s, BuoyShape::Conical}, {u"CONE"_s, BuoyShape::Conical}, {u"SPHERICAL"_s, BuoyShape::Spherical}};
    std::optional<BuoyShape> shape;
    for (const auto &[word, s] : shapes)
        if (words.contains(QRegularExpression(u"\\b"_s + word + u"\\b"_s)))
            shape = s;
    // A lateral mark's shape tells its side (IALA R1001: can to port, cone to starboard); unnamed, it is
    // not guessed.
    if (!shape && (mark.contains(u"lateral") || mark.contains(u"preferred")))
        return nullptr;
    const QList<MarkPicture> &pictures = markPictures();
    const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const MarkPicture &p) {
        return p.mark == mark && (!shape || p.shape == *shape);
    });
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks/marks.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace vardelume {

using namespace Qt::Literals::StringLiterals;

namespace {

// The table's texts stay untranslated; markText() looks them up where they are shown.
Mark markRow(const char *id, const char *name, BuoyageRegion region, std::initializer_list<const char *> lights,
             const char *topmark, const char *colours)
{
    QStringList entries;
    for (const char *light : lights)
        entries << QString::fromUtf8(light);
    return {QString::fromUtf8(id), QString::fromUtf8(name), region, entries, QString::fromUtf8(topmark),
            QString::fromUtf8(colours)};
}

// The names a learner may answer with besides the table's own, by mark (the region left off its id). The
// IALA Maritime Buoyage System calls lateral marks port hand and starboard hand marks; the almanacs write
// "preferred channel starboard" without the "to", "special purpose mark" and "wreck buoy" for the
// emergency wreck marking buoy (IALA Recommendation O-133). The table's own names are those of the
// buoyage system, so "isolated danger", "safe water" and "special mark" need no row.
const QHash<QString, QStringList> &otherNames()
{
    static const QHash<QString, QStringList> names{
        {u"port-lateral"_s, {u"port hand mark"_s}},
        {u"starboard-lateral"_s, {u"starboard hand mark"_s}},
        {u"preferred-starboard"_s, {u"preferred channel starboard"_s}},
        {u"preferred-port"_s, {u"preferred channel port"_s}},
        {u"special"_s, {u"special purpose mark"_s}},
        {u"emergency-wreck"_s, {u"wreck buoy"_s}},
    };
    return names;
}

QString markWords(const QString &text)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList words = text.toLower().split(notLetters, Qt::SkipEmptyParts);
    words.removeIf([](const QString &w) { return w == u"the" || w == u"mark" || w == u"buoy" || w == u"marking"; });
    return words.join(u' ');
}

} // namespace

// The lights, topmarks and colours of the IALA Maritime Buoyage System (IALA, Maritime Buoyage System and
// other aids to navigation, and INT 1 section Q). Lateral marks may show any rhythm but Fl(2+1); the rows
// give the common ones. Special marks show any yellow rhythm not used for white lights.
// Names, topmarks and colours are the learner's words: translated where they are shown (markText()).
const QList<Mark> &ialaMarks()
{
    static const QList<Mark> marks{
        markRow("north-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "North cardinal mark"), BuoyageRegion::Both,
            {"Q.W", "VQ.W"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, points up"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "black above yellow")),
        markRow("east-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "East cardinal mark"), BuoyageRegion::Both,
            {"Q(3)W.10s", "VQ(3)W.5s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, base to base"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "black with a broad yellow band")),
        markRow("south-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "South cardinal mark"), BuoyageRegion::Both,
            {"Q(6)+LFl.W.15s", "VQ(6)+LFl.W.10s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, points down"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "yellow above black")),
        markRow("west-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "West cardinal mark"), BuoyageRegion::Both,
            {"Q(9)W.15s", "VQ(9)W.10s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, point to point"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "yellow with a broad black band")),
        markRow("port-lateral-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Port lateral mark"), BuoyageRegion::A,
            {"Fl.R.5s", "Fl(2)R.10s", "Fl(3)R.10s", "Q.R", "LFl.R.10s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a red can"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "red")),
        markRow("starboard-lateral-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Starboard lateral mark"), BuoyageRegion::A,
            {"Fl.G.5s", "Fl(2)G.10s", "Fl(3)G.10s", "Q.G", "LFl.G.10s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a green cone, point up"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "green")),
        markRow("port-lateral-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Port lateral mark"), BuoyageRegion::B,
            {"Fl.G.5s", "Fl(2)G.10s", "Fl(3)G.10s", "Q.G", "LFl.G.10s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a green can"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "green")),
        markRow("starboard-lateral-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Starboard lateral mark"), BuoyageRegion::B,
            {"Fl.R.5s", "Fl(2)R.10s", "Fl(3)R.10s", "Q.R", "LFl.R.10s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a red cone, point up"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "red")),
        markRow("preferred-starboard-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to starboard"), BuoyageRegion::A,
            {"Fl(2+1)R.10s", "Fl(2+1)R.12s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a red can"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "red with one broad green band")),
        markRow("preferred-port-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to port"), BuoyageRegion::A,
            {"Fl(2+1)G.10s", "Fl(2+1)G.12s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a green cone, point up"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "green with one broad red band")),
        markRow("preferred-starboard-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to starboard"), BuoyageRegion::B,
            {"Fl(2+1)G.10s", "Fl(2+1)G.12s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a green can"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "green with one broad red band")),
        markRow("preferred-port-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to port"), BuoyageRegion::B,
            {"Fl(2+1)R.10s", "Fl(2+1)R.12s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a red cone, point up"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "red with one broad green band")),
        markRow("isolated-danger", QT_TRANSLATE_NOOP("vardelume::Marks", "Isolated danger mark"), BuoyageRegion::Both,
            {"Fl(2)W.5s", "Fl(2)W.10s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "two black spheres"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "black with one or more broad red bands")),
        markRow("safe-water", QT_TRANSLATE_NOOP("vardelume::Marks", "Safe water mark"), BuoyageRegion::Both,
            {"Iso.W.4s", "Oc.W.6s", "LFl.W.10s", "Mo(A)W.6s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a red sphere"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "red and white vertical stripes")),
        markRow("special", QT_TRANSLATE_NOOP("vardelume::Marks", "Special mark"), BuoyageRegion::Both,
            {"Fl.Y.5s", "Fl(4)Y.15s", "Fl(5)Y.20s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "a yellow X"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "yellow")),
        markRow("emergency-wreck", QT_TRANSLATE_NOOP("vardelume::Marks", "Emergency wreck marking buoy"), BuoyageRegion::Both,
            {"Al.BuY.3s"},
            QT_TRANSLATE_NOOP("vardelume::Marks", "an upright yellow cross"),
            QT_TRANSLATE_NOOP("vardelume::Marks", "blue and yellow vertical stripes")),
    };
    return marks;
}

bool namesMark(const Mark &mark, const QString &typed)
{
    static const QRegularExpression region(QStringLiteral("-[ab]$"));
    const QString words = markWords(typed);
    if (words.isEmpty())
        return false;
    QStringList names = otherNames().value(QString(mark.id).remove(region));
    names << mark.name << markText(mark.name);
    return std::any_of(names.begin(), names.end(), [&](const QString &name) { return markWords(name) == words; });
}

QString markText(const QString &text)
{
    return QCoreApplication::translate("vardelume::Marks", text.toUtf8().constData());
}

bool regionsMeet(BuoyageRegion a, BuoyageRegion b)
{
    return a == BuoyageRegion::Both || b == BuoyageRegion::Both || a == b;
}

QString regionName(BuoyageRegion region)
{
    switch (region) {
    case BuoyageRegion::A:
        return QCoreApplication::translate("vardelume::Marks", "IALA region A");
    case BuoyageRegion::B:
        return QCoreApplication::translate("vardelume::Marks", "IALA region B");
    case BuoyageRegion::Both:
        break;
    }
    return QCoreApplication::translate("vardelume::Marks", "both IALA regions");
}

} // namespace vardelume

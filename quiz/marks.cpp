// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/marks.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace vardelume {

// The lights, topmarks and colours of the IALA Maritime Buoyage System (IALA, Maritime Buoyage System and
// other aids to navigation, and INT 1 section Q). Lateral marks may show any rhythm but Fl(2+1); the rows
// give the common ones. Special marks show any yellow rhythm not used for white lights.
// Names, topmarks and colours are the learner's words: translated where they are shown (markText()).

const QList<Mark> &ialaMarks()
{
    static const QList<Mark> marks{
        {"north-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "North cardinal mark"), BuoyageRegion::Both,
         {"Q.W", "VQ.W"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, points up"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "black above yellow")},
        {"east-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "East cardinal mark"), BuoyageRegion::Both,
         {"Q(3)W.10s", "VQ(3)W.5s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, base to base"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "black with a broad yellow band")},
        {"south-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "South cardinal mark"), BuoyageRegion::Both,
         {"Q(6)+LFl.W.15s", "VQ(6)+LFl.W.10s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, points down"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "yellow above black")},
        {"west-cardinal", QT_TRANSLATE_NOOP("vardelume::Marks", "West cardinal mark"), BuoyageRegion::Both,
         {"Q(9)W.15s", "VQ(9)W.10s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "two black cones, point to point"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "yellow with a broad black band")},
        {"port-lateral-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Port lateral mark"), BuoyageRegion::A,
         {"Fl.R.5s", "Fl(2)R.10s", "Fl(3)R.10s", "Q.R", "LFl.R.10s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a red can"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "red")},
        {"starboard-lateral-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Starboard lateral mark"), BuoyageRegion::A,
         {"Fl.G.5s", "Fl(2)G.10s", "Fl(3)G.10s", "Q.G", "LFl.G.10s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a green cone, point up"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "green")},
        {"port-lateral-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Port lateral mark"), BuoyageRegion::B,
         {"Fl.G.5s", "Fl(2)G.10s", "Fl(3)G.10s", "Q.G", "LFl.G.10s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a green can"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "green")},
        {"starboard-lateral-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Starboard lateral mark"), BuoyageRegion::B,
         {"Fl.R.5s", "Fl(2)R.10s", "Fl(3)R.10s", "Q.R", "LFl.R.10s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a red cone, point up"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "red")},
        {"preferred-starboard-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to starboard"), BuoyageRegion::A,
         {"Fl(2+1)R.10s", "Fl(2+1)R.12s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a red can"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "red with one broad green band")},
        {"preferred-port-a", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to port"), BuoyageRegion::A,
         {"Fl(2+1)G.10s", "Fl(2+1)G.12s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a green cone, point up"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "green with one broad red band")},
        {"preferred-starboard-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to starboard"), BuoyageRegion::B,
         {"Fl(2+1)G.10s", "Fl(2+1)G.12s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a green can"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "green with one broad red band")},
        {"preferred-port-b", QT_TRANSLATE_NOOP("vardelume::Marks", "Preferred channel to port"), BuoyageRegion::B,
         {"Fl(2+1)R.10s", "Fl(2+1)R.12s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a red cone, point up"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "red with one broad green band")},
        {"isolated-danger", QT_TRANSLATE_NOOP("vardelume::Marks", "Isolated danger mark"), BuoyageRegion::Both,
         {"Fl(2)W.5s", "Fl(2)W.10s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "two black spheres"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "black with one or more broad red bands")},
        {"safe-water", QT_TRANSLATE_NOOP("vardelume::Marks", "Safe water mark"), BuoyageRegion::Both,
         {"Iso.W.4s", "Oc.W.6s", "LFl.W.10s", "Mo(A)W.6s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a red sphere"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "red and white vertical stripes")},
        {"special", QT_TRANSLATE_NOOP("vardelume::Marks", "Special mark"), BuoyageRegion::Both,
         {"Fl.Y.5s", "Fl(4)Y.15s", "Fl(5)Y.20s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "a yellow X"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "yellow")},
        {"emergency-wreck", QT_TRANSLATE_NOOP("vardelume::Marks", "Emergency wreck marking buoy"), BuoyageRegion::Both,
         {"Al.BuY.3s"},
         QT_TRANSLATE_NOOP("vardelume::Marks", "an upright yellow cross"),
         QT_TRANSLATE_NOOP("vardelume::Marks", "blue and yellow vertical stripes")},
    };
    return marks;
}

namespace {

// The names a learner may answer with besides the table's own, by mark (the region left off its id). The
// IALA Maritime Buoyage System calls lateral marks port hand and starboard hand marks; the almanacs write
// "preferred channel starboard" without the "to", "special purpose mark" and "wreck buoy" for the
// emergency wreck marking buoy (IALA Recommendation O-133). The table's own names are those of the
// buoyage system, so "isolated danger", "safe water" and "special mark" need no row.
const QHash<QString, QStringList> &otherNames()
{
    static const QHash<QString, QStringList> names{
        {"port-lateral", {"port hand mark"}},
        {"starboard-lateral", {"starboard hand mark"}},
        {"preferred-starboard", {"preferred channel starboard"}},
        {"preferred-port", {"preferred channel port"}},
        {"special", {"special purpose mark"}},
        {"emergency-wreck", {"wreck buoy"}},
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/seamark_structure.h"

#include <QStringList>

namespace vardelume::chart {

namespace {

QStringList valuesOf(const QString &value)
{
    QStringList values;
    for (const QString &part : value.split(u';', Qt::SkipEmptyParts))
        if (const QString v = part.trimmed(); !v.isEmpty())
            values << v;
    return values;
}

QString spaced(QString word)
{
    return word.replace(u'_', u' ').trimmed();
}

QString capitalised(QString words)
{
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

// The mark's kind as a list names it (Pub. 114: "N. CARDINAL", "PORT (A)", "SAFE WATER"), so that the
// picture chooser reads OpenSeaMap's marks as it reads the list's.
QString kindWords(const StandsOn &on)
{
    const QString type = on.type;
    const qsizetype underscore = type.indexOf(u'_');
    const QString body = underscore > 0 ? type.left(underscore) : QString();
    if (body != u"buoy" && body != u"beacon") {
        if (type == u"light_major")
            return QStringLiteral("Major light");
        if (type == u"light_minor")
            return QStringLiteral("Minor light");
        const QString kind = capitalised(spaced(type));
        return on.category.isEmpty() ? kind : kind + QStringLiteral(", ") + spaced(on.category);
    }
    const QString function = type.mid(underscore + 1);
    QString words;
    if (function == u"lateral") {
        QString side = spaced(on.category);
        side.replace(QStringLiteral("preferred channel "), QStringLiteral("preferred channel to "));
        words = (side.isEmpty() ? QString() : side + u' ') + QStringLiteral("lateral ") + body;
    } else if (function == u"cardinal") {
        words = (on.category.isEmpty() ? QString() : spaced(on.category) + u' ') + QStringLiteral("cardinal ") + body;
    } else {
        words = spaced(function) + u' ' + body;
        if (!on.category.isEmpty())
            words += QStringLiteral(" (%1)").arg(spaced(on.category));
    }
    if (on.system == u"iala-a")
        words += QStringLiteral(" (A)");
    else if (on.system == u"iala-b")
        words += QStringLiteral(" (B)");
    return capitalised(words);
}

// S-57 COLPAT in words: horizontal bands are read from the top down, "black over yellow".
QString colourWords(const QStringList &colours, const QString &pattern)
{
    if (colours.isEmpty())
        return {};
    if (pattern == u"horizontal")
        return colours.join(QStringLiteral(" over "));
    QString words = colours.join(QStringLiteral(" and "));
    if (pattern == u"vertical" || pattern == u"diagonal")
        words += QStringLiteral(" in %1 stripes").arg(pattern);
    else if (!pattern.isEmpty())
        words += QStringLiteral(" (%1)").arg(spaced(pattern));
    return words;
}

} // namespace

std::optional<StandsOn> seamarkStandsOn(const OsmTags &tags)
{
    const QString type = tags.value(QStringLiteral("seamark:type")).trimmed();
    if (type.isEmpty())
        return std::nullopt;
    const auto own = [&](const char *attribute) {
        return tags.value(QStringLiteral("seamark:%1:%2").arg(type, QLatin1String(attribute))).trimmed();
    };
    StandsOn on;
    on.type = type;
    on.category = own("category");
    on.shape = own("shape");
    on.colours = valuesOf(own("colour"));
    on.colourPattern = own("colour_pattern");
    on.system = own("system");
    on.topmarkShape = tags.value(QStringLiteral("seamark:topmark:shape")).trimmed();
    on.topmarkColours = valuesOf(tags.value(QStringLiteral("seamark:topmark:colour")));
    return on;
}

QString structureWords(const StandsOn &on)
{
    QStringList parts{kindWords(on)};
    // "red can", "black over yellow pillar": a list names the colour before the shape, but for stripes
    // ("spherical, red and white in vertical stripes").
    const QString colours = colourWords(on.colours, on.colourPattern);
    const bool striped = !on.colourPattern.isEmpty() && on.colourPattern != u"horizontal";
    const QString body = striped && !on.shape.isEmpty() ? spaced(on.shape) + QStringLiteral(", ") + colours
                                                        : (colours + u' ' + spaced(on.shape)).trimmed();
    if (!body.isEmpty())
        parts << body;
    if (!on.topmarkShape.isEmpty() || !on.topmarkColours.isEmpty()) {
        QString topmark = QStringLiteral("topmark");
        if (!on.topmarkShape.isEmpty())
            topmark += u' ' + on.topmarkShape;
        if (!on.topmarkColours.isEmpty())
            topmark += QStringLiteral(", ") + on.topmarkColours.join(QStringLiteral(" and "));
        parts << topmark;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/list_places.h"

#include <QHash>
#include <QRegularExpression>

namespace vardelume::chart {

namespace {

// The named entities that lists exported from HTML carry; numeric ones are read whatever they are.
const QHash<QString, QString> &namedEntities()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("amp"), QStringLiteral("&")},       {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},      {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("ldquo"), QStringLiteral("\u201C")}, {QStringLiteral("rdquo"), QStringLiteral("\u201D")},
        {QStringLiteral("lsquo"), QStringLiteral("\u2018")}, {QStringLiteral("rsquo"), QStringLiteral("\u2019")},
        {QStringLiteral("ndash"), QStringLiteral("\u2013")}, {QStringLiteral("mdash"), QStringLiteral("\u2014")},
        {QStringLiteral("deg"), QStringLiteral("\u00B0")},   {QStringLiteral("prime"), QStringLiteral("\u2032")},
        {QStringLiteral("Prime"), QStringLiteral("\u2033")}, {QStringLiteral("hellip"), QStringLiteral("\u2026")},
        {QStringLiteral("frac12"), QStringLiteral("\u00BD")}, {QStringLiteral("eacute"), QStringLiteral("\u00E9")},
    };
    return names;
}

QString decodedEntities(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"));
    QString out;
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const QString body = m.captured(1);
        QString decoded;
        if (body.startsWith(u'#')) {
            bool ok = false;
            const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
            const uint code = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                const char32_t c = code;
                decoded = QString::fromUcs4(&c, 1);
            }
        } else {
            decoded = namedEntities().value(body);
        }
        out += decoded.isEmpty() ? m.captured() : decoded;
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

// A word of a heading in capitals, as a reader writes it: compass points, numbers and dotted
// abbreviations stay, little words go lower case.
QString titleWord(const QString &word, bool first)
{
    static const QRegularExpression keep(QStringLiteral("^[NSEW]{1,3}\\.?$|\\d|^([A-Z]\\.)+$"));
    static const QStringList little{QStringLiteral("of"), QStringLiteral("and"), QStringLiteral("the"),
                                    QStringLiteral("on"), QStringLiteral("upon"), QStringLiteral("in"),
                                    QStringLiteral("at"), QStringLiteral("by")};
    if (keep.match(word).hasMatch())
        return word;
    const QString lower = word.toLower();
    if (!first && little.contains(lower))
        return lower;
    QString titled = lower;
    for (qsizetype i = 0; i < titled.size(); ++i)
        if (titled[i].isLetter() && (i == 0 || !titled[i - 1].isLetter()) && !(i > 0 && titled[i - 1] == u'\''))
            titled[i] = titled[i].toUpper();
    return titled;
}

QString titleCase(const QString &text)
{
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i)
        words[i] = titleWord(words[i], i == 0);
    return words.join(u' ');
}

bool inCapitals(const QString &text)
{
    int letters = 0;
    for (QChar c : text) {
        if (c.isLower())
            return false;
        letters += c.isLetter();
    }
    return letters > 3;
}

// How deep a name or heading stands: one dash for each level under the one above it.
int depth(const QString &text)
{
    int dashes = 0;
    for (QChar c : text) {
        if (c == u'-')
            ++dashes;
        else if (!c.isSpace())
            break;
    }
    return dashes;
}

} // namespace

QString listText(const QString &text)
{
    static const QRegularExpression degrees(QStringLiteral("(\\d)\\^"));
    static const QRegularExpression minutes(QStringLiteral("(\u00B0\\d{1,2}(\\.\\d+)?)['`]"));
    QString out = decodedEntities(text);
    out.replace(degrees, QStringLiteral("\\1\u00B0"));
    out.replace(minutes, QStringLiteral("\\1\u2032"));
    return out.simplified();
}

QString placeWords(const QString &text)
{
    static const QRegularExpression edges(QStringLiteral("^[-\\s]+|[.:,;\\s]+$"));
    const QString words = listText(text).remove(edges);
    return inCapitals(words) ? titleCase(words) : words;
}

QString structureInWords(const QString &structure)
{
    // The list gives the height of the structure in feet after its description: "Red post; 7."
    static const QRegularExpression height(QStringLiteral("(^|[;,])\\s*\\d+(\\.\\d+)?\\s*(?=\\.(\\s|$)|$)"));
    static const QRegularExpression edges(QStringLiteral("^[.;,\\s]+|[.;,\\s]+$"));
    QString words = listText(structure).remove(edges);
    words.remove(height);
    return words.remove(edges);
}

// The parts of a place joined, a part that only repeats the one before it (the heading "FOWEY:" over the
// light "-Fowey.") said once.
QString joinedPlace(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts)
        if (kept.isEmpty() || kept.last().compare(part, Qt::CaseInsensitive) != 0)
            kept << part;
    return kept.join(QStringLiteral(" - "));
}

QStringList fullPlaces(const QList<LightListEntry> &entries)
{
    QStringList places;
    QStringList headingsAbove;
    QList<std::pair<int, QString>> names; // the names the next entry may continue, by depth
    for (const LightListEntry &entry : entries) {
        QStringList headings;
        for (const QString *heading : {&entry.regionHeading, &entry.subregionHeading, &entry.localHeading})
            if (const QString words = placeWords(*heading); !words.isEmpty())
                headings << words;
        if (headings != headingsAbove)
            names.clear();
        headingsAbove = headings;
        const QString name = placeWords(entry.name);
        if (name.isEmpty()) {
            places << (names.isEmpty() ? joinedPlace(headings) : places.last());
            continue;
        }
        // A racon is a signal of the aid above it, not a place that the names below continue.
        if (entry.isRacon() && !names.isEmpty()) {
            places << joinedPlace(places.last().split(QStringLiteral(" - ")) << name);
            continue;
        }
        const int level = depth(entry.name);
        while (!names.isEmpty() && names.last().first >= level)
            names.removeLast();
        QStringList parts = headings;
        for (const auto &above : std::as_const(names))
            parts << above.second;
        places << joinedPlace(parts << name);
        names.append({level, name});
    }
    return places;
}

QString placeOf(const LightListEntry &entry)
{
    return entry.place.isEmpty() ? placeWords(entry.name) : entry.place;
}

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_sectors.h"
#include "chart/entry_reader.h"

#include <QRegularExpression>

#include <cmath>

namespace vardelume::chart {

namespace {

// Bearings as lists write them: "284°", "137°30`", "071°06'"; "250" where the list drops the mark.
const QString Bearing = QStringLiteral("\\d{1,3}(?:\\.\\d+)?(?:\\s*°(?:\\s*\\d{1,2}(?:\\.\\d+)?\\s*[`'’′])?)?");
// An item ends at a comma, "and", the end of the sentence, or where the next sector begins without a comma.
const QString ItemEnd = QStringLiteral("(?=\\s*[,;]|\\s*$|\\s+and\\b|\\s+[A-Z])");

const QRegularExpression &sectorItem()
{
    // "R. 284°-295°", "W.-028°", "R.(16M)-181°", "Al.W.G.-069° (W. phase increasing with bearing)",
    // "leading sector R. 099°-108°".
    static const QRegularExpression re(QStringLiteral("(?:(?<lead>leading\\s+sector)\\s+)?(?<light>[A-Z][A-Za-z.()+\\d]*?)"
                                                      "\\s*(?<from>%1)?\\s*-\\s*(?<to>%1)(?:\\s*\\((?<note>[^)]*)\\))?%2")
                                           .arg(Bearing, ItemEnd));
    return re;
}

const QRegularExpression &keywordItem()
{
    // "Visible 110°-133°", "Obscured 125°-160°", "Visible 110°-133° over Hand Deeps", and with the place
    // before the arc: "Obscured by East Island 211°- 231°", "Visible over Hand Deeps 110°-133°".
    static const QRegularExpression re(
        QStringLiteral("(?:(?<kind>[Vv]isible|[Oo]bscured|[Ii]ntensified|[Uu]nintensified)"
                       "(?:\\s+(?<where>(?:by|over|within|from|in|on)\\s[^,;\\d°]{1,80}?))?\\s+)?"
                       "(?<from>%1)\\s*-\\s*(?<to>%1)(?:\\s+(?<over>over\\s+[^,;]+))?%2")
            .arg(Bearing, ItemEnd));
    return re;
}

std::optional<double> readBearing(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*°?\\s*(?:(\\d+(?:\\.\\d+)?)\\s*[`'’′])?$"));
    const auto match = re.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const double degrees = match.captured(1).toDouble();
    const double minutes = match.captured(2).isEmpty() ? 0.0 : match.captured(2).toDouble();
    if (degrees > 360 || minutes >= 60)
        return std::nullopt;
    return degrees + minutes / 60.0;
}

struct SectorLight
{
    QList<Colour> colours;
    bool alternating = false;
    QString rhythmText;
    std::optional<double> rangeMiles;
    QString note;
};

// "W.", "Al.W.R.", "Oc.G.", "Iso.W.", "R.(16M)", "R.(unintens.)": the light of one sector.
std::optional<SectorLight> readSectorLight(QString token)
{
    SectorLight light;
    static const QRegularExpression trailing(QStringLiteral("\\(([^()]*)\\)$"));
    static const QRegularExpression range(QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*M$"));
    if (const auto match = trailing.match(token); match.hasMatch()) {
        const QString inside = match.captured(1).trimmed();
        if (const auto miles = range.match(inside); miles.hasMatch()) {
            light.rangeMiles = miles.captured(1).toDouble();
            token.chop(match.capturedLength());
        } else if (inside.contains(QRegularExpression(QStringLiteral("[a-z]{2}")))) {
            light.note = inside;
            token.chop(match.capturedLength());
        }
    }
    static const QRegularExpression colourOnly(QStringLiteral("^(Al\\.?)?((?:%1)\\.?)+$").arg(colourLettersPattern()));
    if (colourOnly.match(token).hasMatch()) {
        static const QRegularExpression colour(colourLettersPattern());
        light.alternating = token.startsWith(u"Al");
        const QString colours = light.alternating ? token.mid(2) : token;
        for (auto it = colour.globalMatch(colours); it.hasNext();)
            if (const auto c = colourOfLetters(it.next().captured()))
                light.colours << *c;
        return light;
    }
    // A sector of its own class: "Oc.G.", "Iso.R.", "Fl.(2)W.".
    const ReadResult read = readChartEntry(token);
    if (!read.ok() || read.entry->racon)
        return std::nullopt;
    light.colours = read.entry->colours;
    light.alternating = read.entry->alternating;
    light.rhythmText = token;
    return light;
}

ArcKind kindNamed(const QString &word)
{
    const QString w = word.toLower();
    if (w == u"obscured")
        return ArcKind::Obscured;
    if (w == u"intensified")
        return ArcKind::Intensified;
    if (w == u"unintensified")
        return ArcKind::Unintensified;
    return ArcKind::Visible;
}

// Splits the remarks into sentences, each with its closing dot. A sentence ends at a line's end, at a
// dot followed by two spaces, or at a dot after a bearing; dots of abbreviations ("R.", "Q.Y.") do not end one.
QStringList sentences(const QString &remarks)
{
    static const QRegularExpression end(QStringLiteral("\\.(?=\\s{2,}|\\s*$)|(?<=[°`'’′)\\d])\\.(?=\\s)"));
    QStringList result;
    for (const QString &line : remarks.split(u'\n')) {
        int start = 0;
        for (auto it = end.globalMatch(line); it.hasNext();) {
            const auto match = it.next();
            const int stop = int(match.capturedEnd());
            result << line.mid(start, stop - start).trimmed();
            start = stop;
        }
        result << line.mid(start).trimmed();
    }
    result.removeAll(QString());
    return result;
}

// What one sentence has read so far, for the items that continue it.
struct SentenceState
{
    std::optional<double> sectorEnd;         // where the sentence's last sector ended: "W.-028°" starts there
    std::optional<ArcKind> bareArcKind;      // after "Visible 035°-046°", "and 111°-122°" is visible too
};

std::optional<LightArc> keywordArc(const QRegularExpressionMatch &item, SentenceState &state)
{
    const QString kind = item.captured(u"kind");
    if (kind.isEmpty() && !state.bareArcKind)
        return std::nullopt;
    LightArc arc;
    arc.kind = kind.isEmpty() ? *state.bareArcKind : kindNamed(kind);
    const auto from = readBearing(item.captured(u"from"));
    const auto to = readBearing(item.captured(u"to"));
    // "over Hand Deeps" says where a visible arc looks; after any other arc, words change its meaning.
    const QString over = item.captured(u"over").simplified();
    if (!from || !to || (!over.isEmpty() && arc.kind != ArcKind::Visible))
        return std::nullopt;
    arc.arc = {*from, *to};
    // "by East Island": what hides the light, or where a visible arc looks, before the arc.
    const QString where = item.captured(u"where").simplified();
    arc.note = where.isEmpty() ? over : where;
    arc.text = item.captured().trimmed();
    state = {std::nullopt, arc.kind};
    return arc;
}

std::optional<LightArc> sectorArc(const QRegularExpressionMatch &item, SentenceState &state)
{
    const auto light = readSectorLight(item.captured(u"light"));
    const auto from = item.captured(u"from").isEmpty() ? state.sectorEnd : readBearing(item.captured(u"from"));
    const auto to = readBearing(item.captured(u"to"));
    if (!light || !from || !to)
        return std::nullopt;
    LightArc arc;
    arc.kind = ArcKind::Sector;
    arc.arc = {*from, *to};
    arc.colours = light->colours;
    arc.alternating = light->alternating;
    arc.rhythmText = light->rhythmText;
    arc.rangeMiles = light->rangeMiles;
    QStringList notes{item.captured(u"lead").simplified(), light->note, item.captured(u"note").simplified()};
    notes.removeAll(QString());
    arc.note = notes.join(QStringLiteral("; "));
    arc.text = item.captured().trimmed();
    state = {*to, std::nullopt};
    return arc;
}

QRegularExpressionMatch matchAt(const QRegularExpression &re, const QString &text, int pos)
{
    return re.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
}

// Reads the arcs of one sentence, item by item; an item that does not read goes to `unread` up to the
// next comma. A sentence that does not open with an arc is left whole.
void readSentence(const QString &sentence, ReadRemarks &out)
{
    QString body = sentence;
    if (body.endsWith(u'.'))
        body.chop(1);
    static const QRegularExpression separator(QStringLiteral("[\\s,;]*(?:and\\s+)?"));
    SentenceState state;
    bool first = true;
    int pos = 0;
    while ((pos = int(matchAt(separator, body, pos).capturedEnd())) < body.size()) {
        const auto keyword = matchAt(keywordItem(), body, pos);
        const auto sector = matchAt(sectorItem(), body, pos);
        std::optional<LightArc> arc;
        int end = pos;
        if (keyword.hasMatch() && (arc = keywordArc(keyword, state)))
            end = int(keyword.capturedEnd());
        else if (sector.hasMatch() && (arc = sectorArc(sector, state)))
            end = int(sector.capturedEnd());
        if (arc) {
            out.arcs << *arc;
            first = false;
            pos = end;
            continue;
        }
        if (first) {
            // An arc after words of this light ("Light obscured by the pier 100°-120°") is read where it
            // stands; not one of another light ("F.W. shown in fog, visible 314°-317°") nor a partial one.
            static const QRegularExpression named(QStringLiteral("\\b(?:[Vv]isible|[Oo]bscured|[Ii]ntensified|[Uu]nintensified)\\b"));
            static const QRegularExpression plainWords(QStringLiteral("^[\\p{L} ]*$"));
            static const QRegularExpression partial(QStringLiteral("\\b(?:partially|partly)\\s*$"), QRegularExpression::CaseInsensitiveOption);
            const auto further = named.match(body, pos);
            const QString before = further.hasMatch() ? body.mid(pos, further.capturedStart() - pos) : QString();
            const bool ofThisLight = plainWords.match(before).hasMatch() && !partial.match(before).hasMatch();
            const auto later = further.hasMatch() && ofThisLight ? matchAt(keywordItem(), body, int(further.capturedStart()))
                                                                 : QRegularExpressionMatch();
            if (later.hasMatch() && (arc = keywordArc(later, state))) {
                out.unread << body.mid(pos, further.capturedStart() - pos).trimmed();
                out.arcs << *arc;
                first = false;
                pos = int(later.capturedEnd());
                continue;
            }
            out.unread << sentence;
            return;
        }
        const int comma = int(body.indexOf(u',', pos));
        const int stop = comma < 0 ? int(body.size()) : comma;
        out.unread << body.mid(pos, stop - pos).trimmed();
        state = {};
        pos = stop;
    }
}

} // namespace

bool BearingArc::contains(double bearing) const
{
    const double offset = std::fmod(std::fmod(bearing - from, 360.0) + 360.0, 360.0);
    return offset <= width() + 1e-9;
}

double BearingArc::width() const
{
    const double w = std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0);
    return w == 0.0 ? 360.0 : w;
}

ReadRemarks readRemarks(const QString &remarks)
{
    ReadRemarks out;
    // Pub. 114's text prints some degree signs as "?" ("Visible 184?-068?"): a "?" right after a bearing's
    // three digits is read as the degree sign it stands for, and counted.
    static const QRegularExpression misprint(QStringLiteral("(?<![\\d.])(\\d{3})\\?"));
    QString text = remarks;
    for (auto it = misprint.globalMatch(text); it.hasNext(); it.next())
        ++out.degreeSignsRead;
    text.replace(misprint, QStringLiteral("\\1°"));
    for (const QString &sentence : sentences(text)) {
        if (out.arcs.size() >= MaxArcs) {
            out.unread << sentence;
            continue;
        }
        readSentence(sentence, out);
    }
    if (out.arcs.size() > MaxArcs) {
        out.unread << QStringLiteral("arcs after the first %1").arg(MaxArcs);
        out.arcs.resize(MaxArcs);
    }
    return out;
}

} // namespace vardelume::chart

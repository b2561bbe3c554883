// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/seamark_light.h"

#include "chart/entry_words.h"
#include "chart/seamark_one_light.h"
#include "chart/seamark_structure.h"

#include <QCoreApplication>

#include <algorithm>

namespace vardelume::chart {

using namespace seamark;

namespace {

struct Seamark
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Seamark)
};

// Colours in the order charts write them: "Fl.WRG".
QList<Colour> orderedUnion(const QList<const OneLight *> &lights)
{
    QList<Colour> colours;
    for (Colour c : AllColours)
        if (std::any_of(lights.begin(), lights.end(), [c](const OneLight *l) { return l->entry.colours.contains(c); }))
            colours << c;
    return colours;
}

void addRange(QList<ListedRange> &ranges, std::optional<Colour> colour, std::optional<double> miles)
{
    if (!miles)
        return;
    for (ListedRange &range : ranges) {
        if (range.colour == colour) {
            range.miles = std::max(range.miles, *miles);
            return;
        }
    }
    ranges.append({colour, *miles});
}

void addRanges(QList<ListedRange> &ranges, const OneLight &light)
{
    for (Colour c : light.entry.colours)
        addRange(ranges, c, light.range);
}

// The entry without what is not its class: for a sector's own rhythm ("Oc(2)G.10s") and the listed form.
ChartEntry classOnly(ChartEntry entry)
{
    entry.elevationMetres.reset();
    entry.rangesMiles.clear();
    entry.otherLights.clear();
    return entry;
}

// The light in the list's notation, its phases in the list's words: "Fl(2)W.10s fl. 0.5s, ec. 1.5s".
QString listedText(const ChartEntry &entry)
{
    QString text = int1Form(classOnly(entry));
    const bool occulting = entry.rhythm == Rhythm::Occulting || entry.rhythm == Rhythm::Isophase;
    QStringList phases;
    for (const ListedPhase &phase : entry.listedPhases)
        phases << QStringLiteral("%1 %2s").arg(phase.lit ? (occulting ? QStringLiteral("lt.") : QStringLiteral("fl."))
                                                          : QStringLiteral("ec."),
                                               secondsText(phase.ms));
    if (!phases.isEmpty())
        text += u' ' + phases.join(QStringLiteral(", "));
    for (const ChartEntry &other : entry.otherLights)
        text += QStringLiteral(", ") + listedText(other);
    return text;
}

QString coloursText(const QList<Colour> &colours, bool alternating)
{
    QString text = alternating ? QStringLiteral("Al.") : QString();
    for (Colour c : colours)
        text += abbreviation(c);
    return text + u'.';
}

// An arc as a list's remarks write it: "R. 189°-327°", "Oc.G. 318°-321°", "Visible 250°-120°".
QString arcText(const LightArc &arc)
{
    const QString limits = bearingText(arc.arc.from) + u'-' + bearingText(arc.arc.to);
    switch (arc.kind) {
    case ArcKind::Sector:
        return (arc.rhythmText.isEmpty() ? coloursText(arc.colours, arc.alternating) : arc.rhythmText) + u' ' + limits;
    case ArcKind::Visible: return QStringLiteral("Visible ") + limits;
    case ArcKind::Obscured: return QStringLiteral("Obscured ") + limits;
    case ArcKind::Intensified: return QStringLiteral("Intensified ") + limits;
    case ArcKind::Unintensified: return QStringLiteral("Unintensified ") + limits;
    }
    return limits;
}

LightArc arcOf(ArcKind kind, const OneLight &light)
{
    LightArc arc;
    arc.kind = kind;
    arc.arc = *light.sector;
    if (kind == ArcKind::Sector || kind == ArcKind::Visible) {
        arc.colours = light.entry.colours;
        arc.alternating = light.entry.alternating;
        arc.rangeMiles = light.range;
    }
    arc.note = light.notes.join(QStringLiteral(", "));
    arc.text = arcText(arc);
    return arc;
}

struct Combined
{
    ChartEntry entry;
    QList<LightArc> arcs;
    QList<ListedRange> ranges;
};

// Lights with sectors: one light whose sectors show their colours (and, where they differ from the
// first, their own class); Visible arcs where every sector shows the same light.
Combined combineSectors(const QList<const OneLight *> &sectors)
{
    const OneLight &first = *sectors.first();
    const auto sameAsFirst = [&](const OneLight *s) {
        return sameClass(s->entry, first.entry) && s->entry.colours == first.entry.colours && s->range == first.range
               && s->visibility != u"intensified" && s->visibility != u"unintensified";
    };
    Combined out;
    out.entry = first.entry;
    if (first.entry.colours.size() == 1 && std::all_of(sectors.begin(), sectors.end(), sameAsFirst)) {
        for (const OneLight *s : sectors)
            out.arcs << arcOf(ArcKind::Visible, *s);
        addRange(out.ranges, std::nullopt, first.range);
        return out;
    }
    const bool oneColouring = std::all_of(sectors.begin(), sectors.end(), [&](const OneLight *s) {
        return s->entry.colours == first.entry.colours && s->entry.alternating == first.entry.alternating;
    });
    if (!oneColouring) {
        out.entry.colours = orderedUnion(sectors);
        if (out.entry.alternating)
            out.entry.listedPhases.clear();
        out.entry.alternating = false;
    }
    for (const OneLight *s : sectors) {
        LightArc arc = arcOf(ArcKind::Sector, *s);
        if (!sameClass(s->entry, first.entry)) {
            arc.rhythmText = int1Form(classOnly(s->entry));
            arc.text = arcText(arc);
        }
        out.arcs << arc;
        if (s->visibility == u"intensified")
            out.arcs << arcOf(ArcKind::Intensified, *s);
        if (s->visibility == u"unintensified")
            out.arcs << arcOf(ArcKind::Unintensified, *s);
        addRanges(out.ranges, *s);
    }
    return out;
}

bool arranged(const OneLight &light)
{
    for (const char *c : {"upper", "lower", "vertical", "horizontal"})
        if (light.categories.contains(QLatin1String(c)))
            return true;
    return false;
}

// Lights without sectors that make one entry: directional lights of one class, seen as the colours of
// their sectors (INT 1 P30, "Dir.WRG"); lamps one above the other or side by side ("2 F.R(vert)"); the
// same light given twice.
QList<QList<const OneLight *>> groupsOf(const QList<const OneLight *> &lights)
{
    QList<QList<const OneLight *>> groups;
    for (const OneLight *light : lights) {
        auto joins = [&](const QList<const OneLight *> &group) {
            const OneLight &first = *group.first();
            if (!sameClass(first.entry, light->entry) || first.entry.directional != light->entry.directional)
                return false;
            if (light->entry.directional)
                return true;
            if (arranged(first) && arranged(*light))
                return !light->entry.alternating && !first.entry.alternating;
            return first.entry.colours == light->entry.colours;
        };
        const auto found = std::find_if(groups.begin(), groups.end(), joins);
        if (found == groups.end())
            groups.append({light});
        else
            found->append(light);
    }
    return groups;
}

ChartEntry groupEntry(const QList<const OneLight *> &group, QList<ListedRange> &ranges)
{
    ChartEntry entry = group.first()->entry;
    for (const OneLight *light : group)
        addRanges(ranges, *light);
    if (entry.directional) {
        entry.colours = orderedUnion(group);
        return entry;
    }
    const auto categories = [&](const char *c) {
        return std::any_of(group.begin(), group.end(), [c](const OneLight *l) { return l->categories.contains(QLatin1String(c)); });
    };
    int lamps = 0;
    QList<Colour> colours;
    for (const OneLight *light : group) {
        lamps += light->entry.lampCount;
        colours << light->entry.colours.first();
    }
    entry.lampCount = std::min(lamps, 9);
    if (entry.lampCount > 1 && (categories("upper") || categories("lower") || categories("vertical")))
        entry.arrangement = Arrangement::Vertical;
    else if (entry.lampCount > 1 && categories("horizontal"))
        entry.arrangement = Arrangement::Horizontal;
    // Lamps of several colours: a lamp of each, in the order given (from the top for "upper", "lower").
    if (entry.arrangement != Arrangement::Unstated && group.size() > 1 && !entry.alternating
        && std::any_of(colours.begin(), colours.end(), [&](Colour c) { return c != colours.first(); })
        && colours.size() == entry.lampCount)
        entry.colours = colours;
    return entry;
}

// The ranges written in an entry, one per colour as a chart gives them: "18/14M".
QList<double> rangesInEntry(const QList<Colour> &colours, const QList<ListedRange> &ranges)
{
    QList<double> miles;
    for (Colour c : colours) {
        const auto own = std::find_if(ranges.begin(), ranges.end(), [c](const ListedRange &r) { return r.colour == c; });
        const auto all = std::find_if(ranges.begin(), ranges.end(), [](const ListedRange &r) { return !r.colour; });
        if (own != ranges.end())
            miles << own->miles;
        else if (all != ranges.end())
            miles << all->miles;
    }
    return miles;
}

// The light of the first sector, or the first light, is the entry; the ranges are its own. The other
// lights follow it as the list's "F.G., 2 F.R." does, each with its own ranges.
Combined combine(const QList<OneLight> &lights)
{
    QList<const OneLight *> sectors, obscured, others;
    for (const OneLight &light : lights) {
        if (light.sector && light.visibility == u"obscured")
            obscured << &light;
        else
            (light.sector ? sectors : others) << &light;
    }
    Combined out;
    const QList<QList<const OneLight *>> groups = groupsOf(others);
    qsizetype next = 0;
    if (!sectors.isEmpty())
        out = combineSectors(sectors);
    else if (!groups.isEmpty())
        out.entry = groupEntry(groups.at(next++), out.ranges);
    else
        out.entry = obscured.first()->entry;
    out.entry.rangesMiles = rangesInEntry(out.entry.colours, out.ranges);
    for (; next < groups.size(); ++next) {
        QList<ListedRange> own;
        ChartEntry other = groupEntry(groups.at(next), own);
        other.rangesMiles = rangesInEntry(other.colours, own);
        out.entry.otherLights << other;
    }
    for (const OneLight *light : obscured)
        out.arcs << arcOf(ArcKind::Obscured, *light);
    return out;
}

// What the arcs do not say: categories, visibility, exhibition and status, light by light.
QStringList noteSentences(const QList<OneLight> &lights)
{
    QStringList sentences;
    for (const OneLight &light : lights) {
        QStringList notes = light.notes;
        if (notes.isEmpty())
            continue;
        QString sentence = notes.join(QStringLiteral(", "));
        if (lights.size() > 1)
            sentence = coloursText(light.entry.colours, light.entry.alternating) + u' ' + sentence;
        sentence[0] = sentence[0].toUpper();
        sentences << sentence + u'.';
    }
    return sentences;
}

QString remarksOf(const Combined &combined, const QList<OneLight> &lights, const QStringList &information)
{
    QStringList arcs;
    for (const LightArc &arc : combined.arcs)
        arcs << arc.text;
    QStringList sentences;
    if (!arcs.isEmpty())
        sentences << arcs.join(QStringLiteral(", ")) + u'.';
    sentences << noteSentences(lights) << information;
    return sentences.join(u' ');
}

bool namesALight(const TagLight &light)
{
    return light.has("character") || light.has("colour") || light.has("sector_start") || light.has("sector_end");
}

} // namespace

bool hasLightTags(const OsmTags &tags)
{
    const auto found = tags.lowerBound(QStringLiteral("seamark:light:"));
    return found != tags.end() && found.key().startsWith(QLatin1String("seamark:light:"));
}

std::optional<ChartedLight> seamarkLight(const OsmTags &tags, const GeoPosition &position, const QString &id, QString *why)
{
    QStringList unread;
    const TagLights tagged = lightsOfTags(tags, unread);
    QList<OneLight> lights;
    for (const TagLight &light : tagged.lights)
        if (namesALight(light))
            lights << readOneLight(light, unread);
    if (lights.isEmpty()) {
        if (why)
            *why = Seamark::tr("its tags give no light's character, colour or sector");
        return std::nullopt;
    }
    const Combined combined = combine(lights);
    ChartedLight light;
    light.source = LightSource::OpenStreetMap;
    light.id = id;
    light.name = tags.value(QStringLiteral("seamark:name"), tags.value(QStringLiteral("name"))).simplified();
    light.entry = combined.entry;
    light.position = position;
    light.ranges = combined.ranges;
    light.arcs = combined.arcs;
    light.standsOn = seamarkStandsOn(tags);
    unread.removeDuplicates();
    light.unreadDetails = unread;
    light.sourceNote = Seamark::tr("© OpenStreetMap contributors, ODbL 1.0");
    LightListEntry &listed = light.listed;
    listed.featureNumber = u'\n' + QString(tagged.reference).remove(u' ');
    listed.name = light.name;
    listed.position = positionText(position);
    listed.characteristic = listedText(light.entry);
    listed.structure = light.standsOn ? structureWords(*light.standsOn) : QString();
    if (!light.standsOn && tags.value(QStringLiteral("man_made")) == u"lighthouse")
        listed.structure = QStringLiteral("Lighthouse");
    // The mapper's notes, as written: shown, not read.
    QStringList information = tagged.information;
    if (const QString words = tags.value(QStringLiteral("seamark:information")).simplified(); !words.isEmpty())
        information << words;
    listed.remarks = remarksOf(combined, lights, information);
    return light;
}

} // namespace vardelume::chart

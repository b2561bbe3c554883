// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/charted_light.h"

#include "chart/list_places.h"
#include "chart/entry_reader.h"
#include "chart/timing_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace vardelume::chart {

namespace {

// The entry without the lines of its phase details ("fl. 7.5s, ec. nulls"), and those lines.
std::pair<LightListEntry, QStringList> withoutPhaseDetails(LightListEntry listed)
{
    static const QRegularExpression phaseLine(QStringLiteral("^\\s*(?:fl|ec|lt)\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList kept, phases;
    const QStringList lines = listed.characteristic.split(u'\n');
    for (qsizetype k = 0; k < lines.size(); ++k)
        (k > 0 && phaseLine.match(lines[k]).hasMatch() ? phases : kept) << lines[k];
    phases.replaceInStrings(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (QString &line : phases)
        line = line.trimmed();
    listed.characteristic = kept.join(u'\n');
    return {listed, phases};
}

// The entry to play inside a sector. A sector of the light's own class and one of its colours plays
// the light's entry with that colour; a sector of its own class or an alternating sector plays an
// entry of its own: the light's, with the sector's colours and class.
std::pair<ChartEntry, int> sectorEntry(const ChartEntry &light, const LightArc &sector)
{
    const qsizetype index = sector.colours.size() == 1 ? light.colours.indexOf(sector.colours.first()) : -1;
    if (sector.rhythmText.isEmpty() && !sector.alternating && index >= 0)
        return {light, int(index)};
    ChartEntry entry = light;
    entry.colours = sector.colours;
    const bool wasAlternating = entry.alternating;
    entry.alternating = sector.alternating;
    if (!sector.rhythmText.isEmpty()) {
        const ReadResult read = readChartEntry(sector.rhythmText);
        if (read.ok()) {
            const ChartEntry &own = *read.entry;
            if (own.rhythm != entry.rhythm || own.groups != entry.groups)
                entry.listedPhases.clear();
            entry.rhythm = own.rhythm;
            entry.groups = own.groups;
            entry.plusLongFlash = own.plusLongFlash;
            entry.morseLetters = own.morseLetters;
            if (own.periodMs)
                entry.periodMs = own.periodMs;
            // A sector of its own class that gives no period keeps the light's only where its class
            // fits in it; else it plays its class's usual period.
            else if (timingRefusal(entry))
                entry.periodMs.reset();
        }
    }
    // The listed phases time the light as a whole; a sector that alternates where the light does not
    // (or the other way) is timed by the chart rates.
    if (entry.alternating != wasAlternating)
        entry.listedPhases.clear();
    return {entry, 0};
}

double longest(const QList<double> &ranges)
{
    return *std::max_element(ranges.begin(), ranges.end());
}

// A sector whose colour has no range of its own. The coloured sectors of a lamp reach no farther than
// its white (its filters pass part of the light; in all 51 entries of our list that range white and a
// colour, the colour's range is the shorter or equal), so the shortest listed range is the cautious reading.
std::optional<double> shortestRange(const ChartedLight &light)
{
    std::optional<double> miles;
    for (const ListedRange &range : light.ranges)
        miles = std::min(miles.value_or(range.miles), range.miles);
    return miles;
}

// Where a bearing of the light falls among its arcs: whether the light shows there, and the first
// sector that holds it.
struct ArcPlace
{
    bool shows = true;
    int sector = -1;
};

ArcPlace placeAmongArcs(const ChartedLight &light, double bearing)
{
    ArcPlace place;
    bool anySector = false, anyVisible = false, inVisible = false;
    for (qsizetype k = 0; k < light.arcs.size(); ++k) {
        const LightArc &arc = light.arcs[k];
        const bool inside = arc.arc.contains(bearing);
        if (arc.kind == ArcKind::Obscured && inside)
            place.shows = false;
        if (arc.kind == ArcKind::Visible) {
            anyVisible = true;
            inVisible = inVisible || inside;
        }
        if (arc.kind == ArcKind::Sector) {
            anySector = true;
            if (inside && place.sector < 0)
                place.sector = int(k);
        }
    }
    // A light shows only within its visible arcs, and a sector light only within its sectors.
    if ((anyVisible && !inVisible) || (anySector && place.sector < 0))
        place.shows = false;
    return place;
}

// The range inside a sector: its own, else its colour's (the longest of an alternating sector's
// colours), else the shortest listed.
std::optional<double> sectorRange(const ChartedLight &light, const LightArc &sector)
{
    if (sector.rangeMiles)
        return sector.rangeMiles;
    QList<double> ranges;
    for (Colour c : sector.colours) {
        if (const auto miles = light.rangeOf(c))
            ranges << *miles;
    }
    return ranges.isEmpty() ? shortestRange(light) : std::optional(longest(ranges));
}

} // namespace

QList<ListedRange> readRanges(const QString &rangeColumn, const QList<Colour> &colours)
{
    static const QRegularExpression item(
        QStringLiteral("(?:\\b(%1)\\.?\\s*)?(\\d+(?:\\.\\d+)?)").arg(colourLettersPattern()));
    QList<ListedRange> ranges;
    bool labelled = false;
    for (auto it = item.globalMatch(rangeColumn); it.hasNext();) {
        const auto match = it.next();
        ListedRange range;
        range.colour = colourOfLetters(match.captured(1));
        range.miles = match.captured(2).toDouble();
        if (range.miles > MaxRangeMiles)
            continue;
        labelled = labelled || range.colour.has_value();
        ranges << range;
    }
    // "15/10": one number per colour, in the order the entry lists its colours.
    if (!labelled && ranges.size() > 1 && ranges.size() == colours.size()) {
        for (qsizetype k = 0; k < ranges.size(); ++k)
            ranges[k].colour = colours[k];
    }
    return ranges;
}

QString ChartedLight::number() const
{
    return listed.featureNumber.simplified();
}

QList<int> ChartedLight::sectorIndexes() const
{
    QList<int> indexes;
    for (qsizetype k = 0; k < arcs.size(); ++k) {
        if (arcs[k].kind == ArcKind::Sector)
            indexes << int(k);
    }
    return indexes;
}

std::optional<double> ChartedLight::rangeOf(Colour colour) const
{
    for (const ListedRange &range : ranges) {
        if (range.colour == colour)
            return range.miles;
    }
    for (const ListedRange &range : ranges) {
        if (!range.colour)
            return range.miles;
    }
    return std::nullopt;
}

std::optional<double> ChartedLight::longestRange() const
{
    std::optional<double> miles;
    for (const ListedRange &range : ranges)
        miles = std::max(miles.value_or(0.0), range.miles);
    return miles;
}

std::optional<ChartedLight> chartLight(const LightListEntry &listed, QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (listed.isRacon())
        return refuse(QStringLiteral("a radar beacon, not a light"));
    if (!listed.hasLight())
        return refuse(QStringLiteral("no light (a fog signal alone)"));
    const auto position = readPosition(listed.position);
    if (!position)
        return refuse(QStringLiteral("the position '%1' does not read").arg(listed.position.simplified()));
    QStringList notes;
    ReadResult read = readListEntry(listed);
    if (!read.ok()) {
        // Phase details that do not read ("ec. nulls") leave the light its class, colours and period,
        // timed by the rules; the pane names the detail not read.
        const auto [withoutPhases, phases] = withoutPhaseDetails(listed);
        if (!phases.isEmpty())
            read = readListEntry(withoutPhases);
        if (!read.ok())
            return refuse(QStringLiteral("the entry does not read: %1").arg(readListEntry(listed).refusal->message));
        notes << QCoreApplication::translate("vardelume::ChartedLights", "Phase details not read, timed by the rules: %1")
                     .arg(phases.join(QStringLiteral("; ")));
    }
    ChartedLight light;
    light.source = LightSource::List;
    light.id = listed.featureNumber.simplified().section(QLatin1Char(' '), 0, 0);
    light.listed = listed;
    // As the list means it: its "^" is a degree sign (022^40' is 022°40′).
    light.name = listText(listed.name);
    light.entry = *read.entry;
    light.position = *position;
    light.ranges = readRanges(listed.range, light.entry.colours);
    ReadRemarks remarks = readRemarks(listed.remarks);
    light.arcs = remarks.arcs;
    light.unreadRemarks = remarks.unread;
    if (remarks.degreeSignsRead > 0)
        notes << QCoreApplication::translate("vardelume::ChartedLights", "'?' after a bearing read as '°' in the remarks");
    light.readingNotes = notes;
    return light;
}

ChartedLights readChartedLights(QIODevice &device, const ReadingWatch &watch)
{
    ChartedLights result;
    const QList<LightListEntry> entries = readLightList(device, &result.error, watch);
    qsizetype done = 0;
    for (const LightListEntry &listed : entries) {
        if (watch.progressed && ++done % 1024 == 0)
            watch.progressed(0.5 + 0.5 * double(done) / double(entries.size()));
        // An entry may take long to read (remarks of many arcs): a cancel is heard between entries too.
        if (watch.cancelled && watch.cancelled()) {
            result.error = QStringLiteral("the reading was cancelled");
            break;
        }
        QString why;
        if (auto light = chartLight(listed, &why)) {
            if (light->name.isEmpty() && !result.lights.isEmpty() && result.lights.constLast().number() == light->number())
                light->name = result.lights.constLast().name;
            result.lights << std::move(*light);
        }
        else
            result.skipped << QStringLiteral("line %1: %2: %3").arg(listed.line).arg(listed.name.simplified(), why);
    }
    if (watch.progressed)
        watch.progressed(1.0);
    return result;
}

QString sourceName(LightSource source)
{
    switch (source) {
    case LightSource::List:
        return QStringLiteral("list");
    case LightSource::OpenStreetMap:
        return QStringLiteral("openstreetmap");
    case LightSource::Enc:
        return QStringLiteral("enc");
    }
    return {};
}

QString Sighting::colourText() const
{
    if (sight == Sight::Obscured)
        return QStringLiteral("obscured");
    if (sight == Sight::OutOfRange)
        return QStringLiteral("out of range");
    QStringList letters;
    for (Colour c : colours)
        letters << abbreviation(c);
    return letters.join(sectorUnknown ? QStringLiteral("/") : QString());
}

Sighting whatIsSeen(const ChartedLight &light, const GeoPosition &vessel)
{
    Sighting seen;
    seen.bearing = bearingDegrees(vessel, light.position);
    seen.distanceMiles = distanceMiles(vessel, light.position);
    seen.entry = light.entry;

    const ArcPlace place = placeAmongArcs(light, seen.bearing);
    seen.arc = place.sector;
    std::optional<double> range;
    if (place.shows && place.sector >= 0) {
        const LightArc &sector = light.arcs[place.sector];
        seen.colours = sector.colours;
        std::tie(seen.entry, seen.colourIndex) = sectorEntry(light.entry, sector);
        range = sectorRange(light, sector);
    } else if (place.shows) {
        seen.colours = light.entry.colours;
        seen.sectorUnknown = light.entry.sectorLight();
        if (light.entry.colours.size() == 1)
            range = light.rangeOf(light.entry.colours.first());
        if (!range)
            range = light.longestRange();
    } else {
        range = light.longestRange();
    }
    seen.rangeAssumed = !range.has_value();
    seen.rangeMiles = range.value_or(AssumedRangeMiles);

    if (seen.distanceMiles > seen.rangeMiles)
        seen.sight = Sight::OutOfRange;
    else
        seen.sight = place.shows ? Sight::Seen : Sight::Obscured;
    if (!seen.seen()) {
        seen.colours.clear();
        seen.sectorUnknown = false;
    }
    return seen;
}

QList<SeenLight> lightsReaching(const QList<ChartedLight> &lights, const GeoPosition &vessel)
{
    QList<SeenLight> reaching;
    for (const ChartedLight &light : lights) {
        Sighting sighting = whatIsSeen(light, vessel);
        if (sighting.sight != Sight::OutOfRange)
            reaching.append({&light, std::move(sighting)});
    }
    std::stable_sort(reaching.begin(), reaching.end(), [](const SeenLight &a, const SeenLight &b) {
        return a.sighting.distanceMiles < b.sighting.distanceMiles;
    });
    return reaching;
}

QString fullPlace(const ChartedLight &light)
{
    const QString place = placeWords(listText(placeOf(light.listed)));
    return place.isEmpty() ? light.name : place;
}

} // namespace vardelume::chart

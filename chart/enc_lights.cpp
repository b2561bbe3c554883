// SPDX-License-Identifier: GPL-3.0-or-later
// The LIGHTS of an ENC cell as charted lights: each feature's attributes written the way a chart prints
// the light (INT 1 P10 to P16), read by the chart-entry reader, so that an ENC light times, reads and
// shows as a list's light does.
#include "chart/enc_codes.h"
#include "chart/enc_features.h"
#include "chart/enc_place.h"
#include "chart/entry_words.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vardelume::chart {

namespace {

struct Enc
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Enc)
};

QString sectorText(const LightArc &arc)
{
    QStringList colours;
    for (Colour c : arc.colours)
        colours << abbreviation(c);
    const QString limits = QStringLiteral("%1°-%2°").arg(arc.arc.from).arg(arc.arc.to);
    if (arc.kind == ArcKind::Obscured)
        return Enc::tr("Obscured %1").arg(limits);
    return (arc.alternating ? QStringLiteral("Al.") : QString()) + colours.join(QString()) + QStringLiteral(". ") + limits;
}

// One ranges entry per colour: the longest VALNMR a sector of that colour gives.
QList<ListedRange> sectorRanges(const QList<const EncLight *> &sectors)
{
    QList<ListedRange> ranges;
    for (const EncLight *sector : sectors) {
        if (!sector->range)
            continue;
        for (Colour c : sector->colours) {
            auto it = std::find_if(ranges.begin(), ranges.end(), [c](const ListedRange &r) { return r.colour == c; });
            if (it == ranges.end())
                ranges.append({c, *sector->range});
            else
                it->miles = std::max(it->miles, *sector->range);
        }
    }
    return ranges;
}

// The sectors of a place become arcs; a sector of another class or period than the first plays its own.
void addSectors(ChartedLight &light, const EncLight &first, const QList<const EncLight *> &sectors)
{
    for (const EncLight *sector : sectors) {
        LightArc arc;
        arc.kind = sector->obscured ? ArcKind::Obscured : ArcKind::Sector;
        arc.arc = *sector->sector;
        if (!sector->obscured) {
            arc.colours = sector->colours;
            arc.alternating = sector->alternating() && sector->colours.size() > 1;
            if (sector->classText != first.classText || sector->periodMs != first.periodMs)
                arc.rhythmText = sector->rhythmText();
            arc.rangeMiles = sector->range;
            arc.note = sector->visibility.join(QStringLiteral(", "));
        }
        arc.text = sectorText(arc);
        light.arcs << arc;
    }
}

// The text the entry is read from: the place's first light, its colours those of every sector, then
// the other lights of the place ("Fl.WR.5s13m16/11M, F.R.").
QString placeEntryText(const EncLight &first, const QList<const EncLight *> &sectors, const QList<const EncLight *> &others,
                       const QList<ListedRange> &ranges, bool withPhases, const QString &asClass = {})
{
    EncLight main = first;
    if (!sectors.isEmpty()) {
        main.colours.clear();
        for (const EncLight *sector : sectors) {
            for (Colour c : sector->colours) {
                if (!main.colours.contains(c))
                    main.colours << c;
            }
        }
        main.rangeText = rangesText(main.colours, ranges);
    }
    QStringList texts{main.entryText(withPhases, asClass)};
    for (const EncLight *other : others)
        texts << other->entryText(withPhases);
    return texts.join(QStringLiteral(", "));
}

// The entry of a place, read as a chart prints it. What does not read is left out, from the least
// (the listed phases, then the other lights) to the class itself, which is then shown steady and said.
ChartEntry placeEntry(const EncLight &first, const QList<const EncLight *> &sectors, const QList<const EncLight *> &others,
                      const QList<ListedRange> &ranges, QStringList &unread)
{
    const bool unplayable = first.classText.isEmpty();
    const QString full = placeEntryText(first, sectors, others, ranges, true);
    ReadResult read = unplayable ? ReadResult{} : readChartEntry(full);
    if (!read.ok() && !unplayable) {
        read = readChartEntry(placeEntryText(first, sectors, others, ranges, false));
        if (read.ok())
            unread << Enc::tr("SIGSEQ=%1 (%2)").arg(first.feature->value("SIGSEQ"), readChartEntry(full).refusal->message);
    }
    if (!read.ok() && !others.isEmpty() && !unplayable) {
        read = readChartEntry(placeEntryText(first, sectors, {}, ranges, false));
        QStringList texts;
        for (const EncLight *other : others)
            texts << other->entryText(false);
        if (read.ok())
            unread << Enc::tr("other lights at the place: %1").arg(texts.join(QStringLiteral(", ")));
    }
    if (read.ok())
        return *read.entry;
    if (!unplayable)
        unread << Enc::tr("%1 does not read: %2").arg(full, readChartEntry(full).refusal->message);
    read = readChartEntry(placeEntryText(first, sectors, {}, ranges, false, QStringLiteral("F")));
    if (!read.ok())
        read = readChartEntry(QStringLiteral("F"));
    ChartEntry entry = *read.entry;
    entry.rhythmNamed = false; // shown steady: the class did not read
    return entry;
}

QStringList placeRemarks(const QList<const EncLight *> &lights, const QList<LightArc> &arcs, const EncStructure &on)
{
    QStringList remarks;
    QStringList arcTexts;
    for (const LightArc &arc : arcs)
        arcTexts << arc.text;
    if (!arcTexts.isEmpty())
        remarks << arcTexts.join(QStringLiteral(", "));
    for (const EncLight *light : lights)
        remarks << light->remarks;
    remarks << on.remarks;
    remarks.removeDuplicates();
    remarks.removeAll(QString());
    return remarks;
}

ChartedLight placeLight(const QList<const EncLight *> &lights, const EncStructure &on, const EncCellInfo &cell)
{
    QList<const EncLight *> sectors, others;
    for (const EncLight *light : lights)
        (light->sector ? sectors : others) << light;
    const EncLight &first = sectors.isEmpty() ? *others.takeFirst() : *sectors.first();
    ChartedLight light;
    light.source = LightSource::Enc;
    light.id = first.feature->lnam;
    light.position = first.feature->position;
    QList<const EncLight *> lit;
    for (const EncLight *sector : sectors) {
        if (!sector->obscured)
            lit << sector;
    }
    light.ranges = sectors.isEmpty() ? first.ranges() : sectorRanges(lit);
    addSectors(light, first, sectors);
    light.entry = placeEntry(first, lit.isEmpty() ? sectors : lit, others, light.ranges, light.unreadDetails);
    for (const EncLight *each : lights)
        light.unreadDetails << each->unread;
    light.unreadDetails << on.unread;
    light.unreadDetails.removeDuplicates();
    light.standsOn = on.standsOn;
    light.name = first.feature->value("OBJNAM").simplified();
    if (light.name.isEmpty())
        light.name = on.name;
    if (light.name.isEmpty())
        light.name = Enc::tr("Light at %1").arg(positionText(light.position));
    light.sourceNote = encSourceNote(cell);
    LightListEntry &listed = light.listed;
    listed.name = light.name;
    listed.position = positionText(light.position);
    listed.characteristic = int1Form(light.entry);
    if (light.entry.elevationMetres) {
        const double metres = *light.entry.elevationMetres;
        listed.heightFeetMeters = QStringLiteral("%1\n%2").arg(std::lround(metres / 0.3048)).arg(metres);
    }
    QStringList rangeTexts;
    for (const ListedRange &range : light.ranges)
        rangeTexts << (range.colour ? abbreviation(*range.colour) + QStringLiteral(". ") : QString()) + QString::number(range.miles);
    listed.range = rangeTexts.join(QLatin1Char('\n'));
    listed.structure = on.structure;
    listed.remarks = placeRemarks(lights, light.arcs, on).join(QStringLiteral(". "));
    listed.place = light.name;
    return light;
}

} // namespace

QString encSourceNote(const EncCellInfo &cell)
{
    return Enc::tr("ENC %1 edition %2, update %3, by %4: shown for learning only, not for navigation")
        .arg(cell.name, cell.edition)
        .arg(cell.update)
        .arg(cell.producer);
}

QList<ChartedLight> encLights(const QList<EncFeature> &features, const EncCellInfo &cell)
{
    QList<EncLight> read;
    PlaceIndex structures;
    for (const EncFeature &feature : features) {
        if (feature.objectClass == QLatin1String("LIGHTS"))
            read << readEncLight(feature);
        else
            structures.add(&feature);
    }
    PlaceIndex places;
    QList<QList<const EncLight *>> groups;
    for (const EncLight &light : read) {
        const QList<const EncFeature *> same = places.at(light.feature->position);
        if (same.isEmpty()) {
            places.add(light.feature, int(groups.size()));
            groups.append({&light});
        } else {
            groups[places.groupOf(same.first())] << &light;
        }
    }
    QList<ChartedLight> lights;
    for (const QList<const EncLight *> &group : groups)
        lights << placeLight(group, encStructure(structures.at(group.first()->feature->position), cell.markSystem), cell);
    return lights;
}

} // namespace vardelume::chart

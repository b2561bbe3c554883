// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/seamark_one_light.h"

#include "chart/entry_reader.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstring>

namespace vardelume::chart::seamark {

namespace {

double hundredths(double value)
{
    return std::round(value * 100) / 100;
}

// OpenSeaMap's colours (S-57 COLOUR) that a light shows; "magenta", "black" and the others are no light's.
std::optional<Colour> colourOfWord(const QString &word)
{
    static const std::array<std::pair<const char *, Colour>, 8> words{{{"white", Colour::White},
                                                                       {"red", Colour::Red},
                                                                       {"green", Colour::Green},
                                                                       {"yellow", Colour::Yellow},
                                                                       {"blue", Colour::Blue},
                                                                       {"violet", Colour::Violet},
                                                                       {"orange", Colour::Orange},
                                                                       {"amber", Colour::Amber}}};
    for (const auto &[name, colour] : words)
        if (word == QLatin1String(name))
            return colour;
    return std::nullopt;
}

// "white;red": the colours one after another (OpenSeaMap: two colours only for an alternating light).
std::optional<QList<Colour>> coloursOf(const QString &value)
{
    QList<Colour> colours;
    for (const QString &word : value.split(u';')) {
        const auto colour = colourOfWord(word.trimmed());
        if (!colour)
            return std::nullopt;
        if (colours.isEmpty() || colours.last() != *colour)
            colours << *colour;
    }
    if (colours.size() > 1 && colours.first() == colours.last())
        colours.removeLast(); // "white;red;white" alternates W and R
    return colours;
}

// The character (LITCHR) as the chart-entry reader spells the class. OpenSeaMap's values
// Fl+LFl (FlLFl), Oc+Fl (OcFl), F+LFl (FLFl), UQ+LFl and Al.Gr are classes that INT 1 does not draw
// and that the trainer cannot play: they do not read.
struct CharacterForm
{
    QString letters;
    bool alternating = false;
    bool plusLongFlash = false;
};

std::optional<CharacterForm> characterForm(QString value)
{
    static const std::array<std::pair<const char *, const char *>, 14> simple{
        {{"F", "F"}, {"Fl", "Fl"}, {"LFl", "LFl"}, {"Q", "Q"}, {"VQ", "VQ"}, {"UQ", "UQ"}, {"Iso", "Iso"}, {"Oc", "Oc"},
         {"IQ", "IQ"}, {"IVQ", "IVQ"}, {"IUQ", "IUQ"}, {"Mo", "Mo"}, {"FFl", "FFl"}, {"F+Fl", "FFl"}}};
    CharacterForm form;
    if (value == u"Al")
        return CharacterForm{QStringLiteral("F"), true, false};
    if (value.startsWith(QLatin1String("Al."))) {
        form.alternating = true;
        value = value.mid(3);
    }
    if (!form.alternating && (value == u"Q+LFl" || value == u"VQ+LFl")) {
        form.letters = value.chopped(4);
        form.plusLongFlash = true;
        return form;
    }
    for (const auto &[tagged, letters] : simple) {
        if (value == QLatin1String(tagged)) {
            form.letters = QLatin1String(letters);
            return form;
        }
    }
    return std::nullopt;
}

// SIGGRP as a chart writes it after the class: "2" -> "(2)", "2+1" -> "(2+1)", "U" -> "(U)" for Morse;
// a group of one flash is no group. Empty when there is none; nothing when it does not read.
std::optional<QString> groupForm(QString value, bool morse)
{
    value.remove(u'(').remove(u')').remove(u' ');
    static const QRegularExpression counts(QStringLiteral("^\\d{1,2}(\\+\\d{1,2}){0,3}$"));
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    if (morse ? !letters.match(value).hasMatch() : !counts.match(value).hasMatch())
        return std::nullopt;
    if (!morse && value == u"1")
        return QString();
    return u'(' + value.toUpper() + u')';
}

struct Phase
{
    bool lit = true;
    double seconds = 0;
};

// SIGSEQ: lit and eclipsed seconds, eclipses in brackets, joined by '+' or ','
// ("0.5+(1.5),0.5+(3.5)"; "4+(2)" for an occulting light).
std::optional<QList<Phase>> sequenceOf(const QString &value)
{
    static const QRegularExpression item(QStringLiteral("^(\\()?\\s*(\\d{1,4}(?:\\.\\d{1,3})?)\\s*s?\\s*(\\))?$"));
    QList<Phase> phases;
    const QStringList items = QString(value).replace(u',', u'+').split(u'+');
    if (items.size() > 400)
        return std::nullopt;
    for (const QString &text : items) {
        const auto match = item.match(text.trimmed());
        if (!match.hasMatch() || match.hasCaptured(1) != match.hasCaptured(3))
            return std::nullopt;
        phases.append({!match.hasCaptured(1), match.captured(2).toDouble()});
    }
    return phases;
}

// The parts of a light that the chart-entry reader is given, each of which may be left out.
enum Part { SequencePart = 1, PeriodPart = 2, GroupPart = 4 };

struct EntryParts
{
    CharacterForm form;
    QString group;
    QList<Colour> colours;
    std::optional<double> period;
    QList<Phase> phases;

    int present() const
    {
        return (phases.isEmpty() ? 0 : SequencePart) | (period ? PeriodPart : 0) | (group.isEmpty() ? 0 : GroupPart);
    }
};

// The light in the list's notation, its phases written short ("Fl(2)W.10s fl.0.5 ec.1.5") so that a long
// sequence stays within what the reader takes.
QString entryText(const EntryParts &parts, int drop)
{
    QString text;
    if (parts.form.alternating && parts.colours.size() > 1)
        text += QStringLiteral("Al.");
    text += parts.form.letters;
    if (!(drop & GroupPart))
        text += parts.group;
    if (parts.form.plusLongFlash)
        text += QStringLiteral("+LFl");
    text += u'.';
    for (Colour c : parts.colours)
        text += abbreviation(c);
    if (parts.period && !(drop & PeriodPart))
        text += u'.' + figures(*parts.period) + u's';
    if (!(drop & SequencePart)) {
        QStringList phases;
        const QString lit = parts.form.letters == u"Oc" || parts.form.letters == u"Iso" ? QStringLiteral("lt.")
                                                                                        : QStringLiteral("fl.");
        for (const Phase &phase : parts.phases)
            phases << (phase.lit ? lit : QStringLiteral("ec.")) + figures(phase.seconds);
        if (!phases.isEmpty())
            text += u' ' + phases.join(u' ');
    }
    return text;
}

struct ReadEntry
{
    ChartEntry entry;
    int dropped = 0;
};

// The first reading that the chart-entry reader accepts, leaving out as little as it can: the whole
// light, else without its sequence, its period or its group, one and then two at a time.
std::optional<ReadEntry> readEntry(const EntryParts &parts)
{
    for (int drop : {0, 1, 2, 4, 3, 5, 6, 7}) {
        if (drop & ~parts.present())
            continue;
        const ReadResult read = readChartEntry(entryText(parts, drop));
        if (read.ok())
            return ReadEntry{*read.entry, drop};
    }
    return std::nullopt;
}

// A light whose character does not read, or that has none: its colours and timing as given, shown
// steady unless its sequence times it (the list's "Dir.WRG", which names no rhythm, is read alike).
ReadEntry unnamedEntry(EntryParts parts)
{
    parts.form = CharacterForm{QStringLiteral("F"), parts.colours.size() > 1, false};
    parts.group.clear();
    ReadEntry read;
    if (auto timed = parts.phases.isEmpty() ? std::nullopt : readEntry(parts); timed && !(timed->dropped & SequencePart)) {
        read = *timed;
    } else {
        parts.phases.clear();
        const ReadResult steady = readChartEntry(entryText(parts, PeriodPart));
        read.entry = steady.ok() ? *steady.entry : *readChartEntry(QStringLiteral("F.W")).entry;
        read.dropped = SequencePart;
        if (parts.period && *parts.period >= 0.05 && *parts.period <= 3600)
            read.entry.periodMs = int(std::lround(*parts.period * 1000));
        else
            read.dropped |= PeriodPart;
    }
    read.entry.rhythmNamed = false;
    return read;
}

} // namespace

bool sameClass(const ChartEntry &a, const ChartEntry &b)
{
    return a.rhythm == b.rhythm && a.rhythmNamed == b.rhythmNamed && a.groups == b.groups
           && a.plusLongFlash == b.plusLongFlash && a.morseLetters == b.morseLetters && a.periodMs == b.periodMs
           && a.listedPhases == b.listedPhases && a.alternating == b.alternating;
}

namespace {

// CATLIT, LITVIS, EXCLIT and STATUS in words (S-57 attribute values as OpenSeaMap writes them).
std::optional<QString> visibilityWords(const QString &value)
{
    static const std::array<std::pair<const char *, const char *>, 8> words{
        {{"high", "high intensity"}, {"low", "low intensity"}, {"faint", "faint"}, {"intensified", "intensified"},
         {"unintensified", "unintensified"}, {"restricted", "visibility deliberately restricted"},
         {"obscured", "obscured"}, {"part_obscured", "partly obscured"}}};
    for (const auto &[tagged, text] : words)
        if (value == QLatin1String(tagged))
            return QString::fromLatin1(text);
    return std::nullopt;
}

std::optional<QString> exhibitionWords(const QString &value)
{
    static const std::array<std::pair<const char *, const char *>, 4> words{
        {{"24h", "shown 24 hours"}, {"day", "shown by day"}, {"night", "shown at night"}, {"fog", "shown in fog"}}};
    for (const auto &[tagged, text] : words)
        if (value == QLatin1String(tagged))
            return QString::fromLatin1(text);
    return std::nullopt;
}

bool knownCategory(const QString &value)
{
    static const std::array categories{"directional", "leading", "aero", "air_obstruction", "fog_detector",
                                       "floodlight", "strip_light", "subsidiary", "spotlight", "front",
                                       "rear", "lower", "upper", "moire", "emergency", "bearing",
                                       "horizontal", "vertical"};
    return std::any_of(categories.begin(), categories.end(), [&](const char *c) { return value == QLatin1String(c); });
}

// STATUS: the four that a chart writes in brackets after the light become its notes; the others are words.
std::optional<QString> statusNote(const QString &value, ChartEntry &entry)
{
    static const std::array<std::pair<const char *, const char *>, 4> notes{
        {{"occasional", "occas"}, {"temporary", "temp"}, {"private", "priv"}, {"extinguished", "exting"}}};
    for (const auto &[tagged, note] : notes) {
        if (value == QLatin1String(tagged)) {
            entry.notes << QString::fromLatin1(note);
            return QString();
        }
    }
    static const std::array others{"permanent", "recommended", "not_in_use", "intermittent", "reserved",
                                   "mandatory", "illuminated", "historic", "public", "synchronized",
                                   "watched", "un-watched", "existence_doubtful"};
    if (std::any_of(others.begin(), others.end(), [&](const char *o) { return value == QLatin1String(o); }))
        return QString(value).replace(u'_', u' ');
    return std::nullopt;
}

EntryParts entryParts(const TagLight &light, QStringList &unread, bool *named)
{
    EntryParts parts;
    const auto form = characterForm(light.value("character"));
    *named = form.has_value();
    if (light.has("character") && !form)
        unread << light.detail("character");
    if (form)
        parts.form = *form;
    if (light.has("colour")) {
        if (const auto colours = coloursOf(light.value("colour")))
            parts.colours = *colours;
        else
            unread << light.detail("colour");
    }
    // OpenSeaMap gives an alternating light two colours, and only an alternating light; one colour alone
    // alternates with nothing.
    if (parts.colours.size() > 1)
        parts.form.alternating = true;
    if (parts.form.alternating && parts.colours.size() < 2 && *named) {
        unread << light.detail("character");
        parts.form.alternating = false;
    }
    if (light.has("group")) {
        if (const auto group = groupForm(light.value("group"), parts.form.letters == u"Mo"))
            parts.group = *group;
        else
            unread << light.detail("group");
    }
    // A quick light followed by a long flash is given by its group: Q(6)+LFl.
    if (*named && (parts.form.plusLongFlash || parts.form.letters == u"Mo") && parts.group.isEmpty()) {
        unread << light.detail("character");
        *named = false;
    }
    if (light.has("period")) {
        const auto period = numberOf(light.value("period"));
        if (period && *period > 0)
            parts.period = period;
        else
            unread << light.detail("period");
    }
    if (light.has("sequence")) {
        if (const auto phases = sequenceOf(light.value("sequence")))
            parts.phases = *phases;
        else
            unread << light.detail("sequence");
    }
    return parts;
}

void readMeasures(const TagLight &light, OneLight &one, QStringList &unread)
{
    if (light.has("height")) {
        const auto height = numberOf(light.value("height"));
        if (height && *height <= 9999)
            one.entry.elevationMetres = hundredths(*height);
        else
            unread << light.detail("height");
    }
    if (light.has("range")) {
        const auto range = numberOf(light.value("range"));
        if (range && *range > 0 && *range <= 999)
            one.range = hundredths(*range);
        else
            unread << light.detail("range");
    }
    if (light.has("sector_start") || light.has("sector_end")) {
        const auto from = numberOf(light.value("sector_start"));
        const auto to = numberOf(light.value("sector_end"));
        if (from && to && *from <= 360 && *to <= 360)
            one.sector = BearingArc{std::fmod(*from, 360.0), std::fmod(*to, 360.0)};
        else
            unread << light.detail("sector_start") << light.detail("sector_end");
    }
    if (light.has("orientation")) {
        const auto orientation = numberOf(light.value("orientation"));
        if (orientation && *orientation <= 360)
            one.orientation = std::fmod(*orientation, 360.0);
        else
            unread << light.detail("orientation");
    }
    if (light.has("multiple")) {
        const auto lamps = numberOf(light.value("multiple"));
        if (lamps && *lamps >= 1 && *lamps <= 9 && *lamps == std::floor(*lamps))
            one.entry.lampCount = int(*lamps);
        else
            unread << light.detail("multiple");
    }
}

void readNotes(const TagLight &light, OneLight &one, QStringList &unread)
{
    for (const QString &category : light.value("category").split(u';', Qt::SkipEmptyParts)) {
        if (knownCategory(category.trimmed())) {
            one.categories << category.trimmed();
            one.notes << QString(category.trimmed()).replace(u'_', u' ');
        } else {
            unread << light.detail("category");
        }
    }
    if (light.has("visibility")) {
        if (const auto words = visibilityWords(light.value("visibility"))) {
            one.visibility = light.value("visibility");
            one.notes << *words;
        } else {
            unread << light.detail("visibility");
        }
    }
    if (light.has("exhibition")) {
        if (const auto words = exhibitionWords(light.value("exhibition")))
            one.notes << *words;
        else
            unread << light.detail("exhibition");
    }
    if (light.has("status")) {
        if (const auto words = statusNote(light.value("status"), one.entry)) {
            if (!words->isEmpty())
                one.notes << *words;
        } else {
            unread << light.detail("status");
        }
    }
    if (one.orientation)
        one.notes << QStringLiteral("oriented %1").arg(bearingText(*one.orientation));
}

} // namespace

OneLight readOneLight(const TagLight &light, QStringList &unread)
{
    OneLight one;
    one.number = light.number;
    const EntryParts parts = entryParts(light, unread, &one.named);
    std::optional<ReadEntry> read = one.named ? readEntry(parts) : std::nullopt;
    if (one.named && !read) {
        unread << light.detail("character");
        one.named = false;
    }
    if (!read)
        read = unnamedEntry(parts);
    if (read->dropped & SequencePart & parts.present())
        unread << light.detail("sequence");
    if (read->dropped & PeriodPart & parts.present())
        unread << light.detail("period");
    if (read->dropped & GroupPart & parts.present())
        unread << light.detail("group");
    one.entry = read->entry;
    readMeasures(light, one, unread);
    readNotes(light, one, unread);
    if (one.categories.contains(QStringLiteral("directional")))
        one.entry.directional = true;
    return one;
}

} // namespace vardelume::chart::seamark

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_grammar.h"

#include <cmath>

namespace vardelume::chart::reading {

namespace {

// Elevations and ranges kept to hundredths, so that they write back in plain figures and read the same.
double hundredths(double value)
{
    return std::round(value * 100) / 100;
}

} // namespace

// "fl. 0.5s" or "ec. 1.0s", the unit may be left out.
bool Reader::readListedPhase(bool lit)
{
    skipSeparators();
    const int numberAt = i_;
    const auto seconds = readSeconds(QStringLiteral("a length such as 0.5s"));
    if (!seconds)
        return false;
    // Checked as read, before it becomes milliseconds: "4294967.297s" is no 1 ms flash.
    if (!(*seconds * 1000 >= MinPhaseMs && *seconds * 1000 <= MaxPeriodMs))
        return refuseValue(numberAt, QStringLiteral("a phase lasts at least 0.05 s and at most an hour"));
    const int ms = int(std::llround(*seconds * 1000));
    if (!e_.listedPhases.isEmpty() && e_.listedPhases.last().lit == lit)
        return refuseAt(numberAt, lit ? QStringLiteral("ec. after fl.") : QStringLiteral("fl. after ec."));
    e_.listedPhases << ListedPhase{lit, ms};
    if (tailAt_ < 0)
        tailAt_ = numberAt;
    return true;
}

bool Reader::setPeriod(int at, double seconds)
{
    if (e_.periodMs)
        return refuseValue(at, QStringLiteral("the entry has one period"));
    if (!(seconds * 1000 >= MinPhaseMs && seconds * 1000 <= MaxPeriodMs))
        return refuseValue(at, QStringLiteral("a period is at least 0.05 s and at most an hour"));
    e_.periodMs = int(std::llround(seconds * 1000));
    periodAt_ = at;
    return true;
}

bool Reader::readPeriod(const QString &expected)
{
    const int numberAt = i_;
    const auto seconds = readSeconds(expected);
    return seconds && setPeriod(numberAt, *seconds);
}

// A number followed by its unit: s a period, m an elevation, M a range ("15/10M" per sector).
bool Reader::readMeasure()
{
    const int numberAt = i_;
    QList<double> numbers{*readNumber()};
    skipSpaces();
    // Sector ranges: "15/10M", and as some charts print them "15-10M".
    while (here() == u'/' || (here() == u'-' && at(i_ + 1).isDigit())) {
        ++i_;
        skipSpaces();
        const auto next = readNumber();
        if (!next)
            return refuseAt(i_, QStringLiteral("a range such as 15/10M"));
        numbers << *next;
        if (numbers.size() > MaxColours)
            return refuseValue(numberAt, QStringLiteral("a light has at most %1 ranges").arg(MaxColours));
        skipSpaces();
    }
    const QChar unit = here();
    const bool unitEnds = !at(i_ + 1).isLetter();
    if (numbers.size() == 1 && unit.toLower() == u's' && unitEnds) {
        ++i_;
        return setPeriod(numberAt, numbers.first());
    }
    if (unit.toLower() == u's' && matchLetters("sec")) {
        if (numbers.size() > 1)
            return refuseAt(numberAt, QStringLiteral("one period"));
        return setPeriod(numberAt, numbers.first());
    }
    if (unit.toLower() == u'm' && unitEnds) {
        ++i_;
        const bool elevation = numbers.size() == 1 && !e_.elevationMetres && e_.rangesMiles.isEmpty()
                               && (unit == u'm' || unit == u'M');
        // Lower case m is an elevation, capital M a range; where the case is lost, the order decides.
        if (elevation && unit == u'm') {
            if (numbers.first() > MaxElevationMetres)
                return refuseValue(numberAt, QStringLiteral("an elevation is at most %1 m").arg(MaxElevationMetres));
            e_.elevationMetres = hundredths(numbers.first());
            return true;
        }
        // "15M7M" with the case lost: the first was the elevation.
        if (e_.rangesMiles.size() == 1 && !e_.elevationMetres && numbers.size() == 1) {
            if (e_.rangesMiles.first() > MaxElevationMetres)
                return refuseValue(numberAt, QStringLiteral("an elevation is at most %1 m").arg(MaxElevationMetres));
            e_.elevationMetres = e_.rangesMiles.first();
            e_.rangesMiles.clear();
        }
        if (!e_.rangesMiles.isEmpty())
            return refuseValue(numberAt, QStringLiteral("the entry has one range"));
        for (double &range : numbers) {
            if (range > MaxRangeMiles)
                return refuseValue(numberAt, QStringLiteral("a range is at most %1 M").arg(MaxRangeMiles));
            range = hundredths(range);
        }
        e_.rangesMiles = numbers;
        return true;
    }
    return refuseAt(i_, QStringLiteral("a unit: s for a period, m for an elevation, M for a range"));
}

bool Reader::readTail()
{
    for (;;) {
        while (here() == u' ' || here() == u'.' || here() == u',' || here() == u';') {
            const bool comma = here() == u',';
            ++i_;
            if (comma && startsAnotherLight())
                return readAnotherLight();
        }
        if (atEnd())
            return true;
        if (here() == u'(') {
            if (!readBracket())
                return false;
        } else if (here().isDigit()) {
            if (!readMeasure())
                return false;
        } else if (matchLetters("period")) {
            skipSpaces();
            if (!readPeriod(QStringLiteral("a period such as 10s")))
                return false;
        } else if (matchLetters("fl") || matchLetters("lt")) {
            if (!readListedPhase(true))
                return false;
        } else if (matchLetters("ec")) {
            if (!readListedPhase(false))
                return false;
        } else {
            return refuseAt(i_, ExpectTail);
        }
    }
}

// After a comma, "2 F.R." or "Fl.G" begins a light of its own; "fl. 0.5s" is a listed phase.
bool Reader::startsAnotherLight()
{
    const int start = i_;
    skipSpaces();
    while (here().isDigit())
        ++i_;
    // "Al" begins a light even where no rhythm follows: an alternating fixed light is written "Al.WR".
    bool light = false;
    for (int k = 0; k < 2; ++k) {
        skipSeparators();
        if (!matchLetters("dir") && matchChunks(AlChunks))
            light = true;
    }
    skipSeparators();
    for (const RhythmSpelling &spelling : RhythmSpellings) {
        if (matchChunks(spelling.chunks)) {
            skipSeparators();
            light = light || !(spelling.rhythm == Rhythm::Flashing && here().isDigit());
            break;
        }
    }
    i_ = start;
    return light;
}

bool Reader::readAnotherLight()
{
    skipSpaces();
    if (lightsBefore_ + 1 + e_.otherLights.size() >= MaxLights)
        return refuseValue(i_, QStringLiteral("an entry names at most %1 lights").arg(MaxLights));
    const ReadResult other = Reader(s_, i_, lightsBefore_ + 1).read();
    if (!other.ok()) {
        refusal_ = other.refusal;
        return false;
    }
    if (other.entry->racon)
        return refuseValue(i_, QStringLiteral("a racon is an entry of its own"));
    ChartEntry light = *other.entry;
    const QList<ChartEntry> further = light.otherLights;
    light.otherLights.clear();
    e_.otherLights << light << further;
    i_ = int(s_.size());
    return true;
}

} // namespace vardelume::chart::reading

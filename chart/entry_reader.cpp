// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_entry.h"
#include "engine/morse_code.h"
#include "chart/timing_rules.h"

#include <array>
#include <cmath>
#include <span>

namespace vardelume::chart {

namespace {

const QString ExpectRhythm = QStringLiteral("a rhythm such as Fl, Oc, Q");
const QString ExpectColour = QStringLiteral("a colour such as W, R, G");
const QString ExpectTail =
    QStringLiteral("a period such as 10s, an elevation such as 15m or a range such as 7M");

// What one entry may hold, so that a short text never costs seconds or memory to play.
constexpr int MaxEntryLength = 200;
constexpr int MaxFlashesInGroup = 20;
constexpr int MaxGroups = 4;
constexpr int MaxColours = 8;
constexpr int MaxMorseLetters = 8;
constexpr int MaxRaconSigns = 5 * MaxMorseLetters; // dots and dashes of a racon given by its signs alone
constexpr int MaxLights = 4;           // "F.G., 2 F.R.": lights named in one entry
constexpr int MaxPhases = 400;         // of one played period
constexpr qint64 MaxPeriodMs = 3600 * 1000;
constexpr qint64 MinPhaseMs = 50;      // shorter, a lamp flickers rather than flashes

// Letters that may stand apart: "L.Fl." = {"l", "fl"}; unused chunks are null. An array, not an
// initializer_list, whose backing store would not outlive the initialisation of this table.
using Chunks = std::array<const char *, 3>;

struct RhythmSpelling
{
    Rhythm rhythm;
    Chunks chunks;
};

constexpr Chunks AlChunks{"al"};
constexpr Chunks LongFlashChunks{"l", "fl"};

// Longest first, so that "IQ" is not read as "I" and "LFl" not as "L".
constexpr std::array RhythmSpellings{
    RhythmSpelling{Rhythm::InterruptedVeryQuick, {"i", "v", "q"}},
    RhythmSpelling{Rhythm::InterruptedUltraQuick, {"i", "u", "q"}},
    RhythmSpelling{Rhythm::Isophase, {"iso"}},
    RhythmSpelling{Rhythm::InterruptedQuick, {"i", "q"}},
    RhythmSpelling{Rhythm::VeryQuick, {"v", "q"}},
    RhythmSpelling{Rhythm::UltraQuick, {"u", "q"}},
    RhythmSpelling{Rhythm::LongFlashing, {"l", "fl"}},
    RhythmSpelling{Rhythm::FixedAndFlashing, {"f", "fl"}},
    RhythmSpelling{Rhythm::Flashing, {"fl"}},
    RhythmSpelling{Rhythm::Occulting, {"oc"}},
    RhythmSpelling{Rhythm::Morse, {"mo"}},
    RhythmSpelling{Rhythm::Quick, {"q"}},
    RhythmSpelling{Rhythm::Fixed, {"f"}},
};

struct ColourSpelling
{
    Colour colour;
    const char *letters;
};

const std::array ColourSpellings{
    ColourSpelling{Colour::Blue, "bu"},   ColourSpelling{Colour::Violet, "vi"},
    ColourSpelling{Colour::Orange, "or"}, ColourSpelling{Colour::Amber, "am"},
    ColourSpelling{Colour::White, "w"},   ColourSpelling{Colour::Red, "r"},
    ColourSpelling{Colour::Green, "g"},   ColourSpelling{Colour::Yellow, "y"},
};

// What may stand in brackets after the colours: how the lamps stand, or a note of the chart's.
struct BracketWord
{
    const char *word;
    Arrangement arrangement; // Unstated for a note
};

const std::array BracketWords{
    BracketWord{"vert", Arrangement::Vertical},
    BracketWord{"hor", Arrangement::Horizontal},
    BracketWord{"triangular-shaped", Arrangement::Triangle},
    BracketWord{"triangle", Arrangement::Triangle},
    BracketWord{"occas", Arrangement::Unstated},
    BracketWord{"temp", Arrangement::Unstated},
    BracketWord{"priv", Arrangement::Unstated},
    BracketWord{"exting", Arrangement::Unstated},
    BracketWord{"neon", Arrangement::Unstated},
};

bool isMorseSign(QChar c)
{
    return c == u'-' || c == u'.' || c == u' ' || c == u'\u2022' || c == u'\u00b7' || c == u'\u2219';
}

// A word of the entry as a message may show it: control characters written as \uXXXX, never raw.
QString printable(const QString &word)
{
    QString out;
    for (QChar c : word) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Elevations and ranges kept to hundredths, so that they write back in plain figures and read the same.
double hundredths(double value)
{
    return std::round(value * 100) / 100;
}

class Reader
{
public:
    // Reads from `start`: a further light of the same entry ("F.G., 2 F.R.") starts within it.
    explicit Reader(const QString &text, int start = 0, int lightsBefore = 0)
        : s_(text), i_(start), lightsBefore_(lightsBefore)
    {
        for (QChar &c : s_)
            if (c == u'\n' || c == u'\r' || c == u'\t')
                c = u' ';
    }

    ReadResult read()
    {
        skipSpaces();
        if (atEnd())
            refuseAt(i_, ExpectRhythm);
        else if (looksLikeRacon())
            readRacon();
        else
            readLampCount() && readPrefixes() && readRhythm() && readGroups() && readColours() && readTail()
                && check();
        return result();
    }

private:
    QString s_;
    int i_ = 0;
    int lightsBefore_ = 0;
    ChartEntry e_;
    std::optional<Refusal> refusal_;
    int alAt_ = -1;
    int tailAt_ = -1;
    int periodAt_ = 0;
    int lampsAt_ = -1;
    int arrangementAt_ = -1;

    bool atEnd() const { return i_ >= s_.size(); }
    QChar at(int k) const { return k < s_.size() ? s_[k] : QChar(); }
    QChar here() const { return at(i_); }

    void skipSpaces()
    {
        while (here() == u' ')
            ++i_;
    }
    // Dots and spaces only separate the parts of an entry; any number of them, or none.
    void skipSeparators()
    {
        while (here() == u' ' || here() == u'.')
            ++i_;
    }

    ReadResult result() const
    {
        ReadResult r;
        if (refusal_)
            r.refusal = refusal_;
        else
            r.entry = e_;
        return r;
    }

    // The word that stopped the reader: letters, or a number, or one sign.
    QString wordAt(int k) const
    {
        if (k >= s_.size())
            return {};
        int end = k;
        if (s_[k].isLetter()) {
            while (end < s_.size() && s_[end].isLetter())
                ++end;
        } else if (s_[k].isDigit()) {
            while (end < s_.size() && (s_[end].isDigit() || s_[end] == u'.'))
                ++end;
            while (end > k + 1 && s_[end - 1] == u'.')
                --end;
        } else {
            end = k + 1;
        }
        return printable(s_.mid(k, end - k));
    }

    bool refuseAt(int k, const QString &expected)
    {
        if (!refusal_) {
            Refusal r;
            r.position = k + 1;
            if (k >= s_.size())
                r.message = QStringLiteral("nothing to read at %1: expected %2").arg(k + 1).arg(expected);
            else
                r.message = QStringLiteral("cannot read '%1' at %2: expected %3")
                                .arg(wordAt(k))
                                .arg(k + 1)
                                .arg(expected);
            refusal_ = r;
        }
        return false;
    }

    // A refusal of something that reads but cannot be (a group of no flashes, a period of 0 s).
    bool refuseValue(int k, const QString &why)
    {
        if (!refusal_)
            refusal_ = Refusal{k + 1, QStringLiteral("cannot read '%1' at %2: %3").arg(wordAt(k)).arg(k + 1).arg(why)};
        return false;
    }

    bool matchLetters(const char *letters)
    {
        int k = i_;
        for (const char *p = letters; *p; ++p, ++k)
            if (at(k).toLower() != QLatin1Char(*p))
                return false;
        i_ = k;
        return true;
    }

    bool matchChunks(const Chunks &chunks)
    {
        const int start = i_;
        bool first = true;
        for (const char *chunk : chunks) {
            if (!chunk)
                break;
            if (!first)
                skipSeparators();
            first = false;
            if (!matchLetters(chunk)) {
                i_ = start;
                return false;
            }
        }
        return true;
    }

    std::optional<double> readNumber()
    {
        const int start = i_;
        while (here().isDigit())
            ++i_;
        if (i_ == start)
            return std::nullopt;
        if (here() == u'.' && at(i_ + 1).isDigit()) {
            ++i_;
            while (here().isDigit())
                ++i_;
        }
        return s_.mid(start, i_ - start).toDouble();
    }

    // A length in seconds, its unit s left out by many lists: "0.5s", "10". Refused as `expected`.
    std::optional<double> readSeconds(const QString &expected)
    {
        const auto seconds = readNumber();
        if (!seconds) {
            refuseAt(i_, expected);
            return std::nullopt;
        }
        if (here().toLower() == u's' && !at(i_ + 1).isLetter())
            ++i_;
        return seconds;
    }

    // "2 F.R (vert)": the number of lamps that show the light.
    bool readLampCount()
    {
        if (!here().isDigit())
            return true;
        const int start = i_;
        while (here().isDigit())
            ++i_;
        const int count = s_.mid(start, i_ - start).toInt();
        if (count < 1 || count > 9)
            return refuseValue(start, QStringLiteral("a light of 1 to 9 lamps"));
        e_.lampCount = count;
        lampsAt_ = start;
        skipSeparators();
        return true;
    }

    bool readPrefixes()
    {
        for (;;) {
            skipSeparators();
            if (!e_.directional && matchLetters("dir")) {
                e_.directional = true;
            } else if (!e_.alternating && matchChunks(AlChunks)) {
                alAt_ = i_ - 2;
                e_.alternating = true;
            } else {
                return true;
            }
        }
    }

    bool atColour() const
    {
        for (const ColourSpelling &c : ColourSpellings) {
            int k = i_;
            const char *p = c.letters;
            while (*p && at(k).toLower() == QLatin1Char(*p))
                ++p, ++k;
            if (!*p)
                return true;
        }
        return false;
    }

    bool readRhythm()
    {
        skipSeparators();
        for (const RhythmSpelling &spelling : RhythmSpellings) {
            if (matchChunks(spelling.chunks)) {
                e_.rhythm = spelling.rhythm;
                return true;
            }
        }
        // "Dir.WRG", "Al.WR": a fixed light.
        if ((e_.directional || e_.alternating) && atColour()) {
            e_.rhythm = Rhythm::Fixed;
            e_.rhythmNamed = e_.alternating; // "Al.WR" is the alternating fixed light
            return true;
        }
        return refuseAt(i_, ExpectRhythm);
    }

    bool groupsAllowed() const
    {
        switch (e_.rhythm) {
        case Rhythm::Occulting:
        case Rhythm::Flashing:
        case Rhythm::LongFlashing:
        case Rhythm::Quick:
        case Rhythm::VeryQuick:
        case Rhythm::UltraQuick:
            return true;
        default:
            return false;
        }
    }

    bool readGroups()
    {
        skipSeparators();
        if (e_.rhythm == Rhythm::Morse)
            return readMorseLetters();
        if (here() != u'(')
            return true;
        const int open = i_;
        if (!groupsAllowed())
            return refuseValue(open, QStringLiteral("this rhythm has no groups"));
        ++i_;
        for (;;) {
            skipSpaces();
            const int numberAt = i_;
            int n = 0;
            const int start = i_;
            while (here().isDigit())
                ++i_;
            if (i_ == start)
                return refuseAt(i_, QStringLiteral("a number of flashes such as (2) or (2+1)"));
            n = s_.mid(start, i_ - start).toInt();
            if (i_ - start > 2 || n < 1 || n > MaxFlashesInGroup)
                return refuseValue(numberAt, QStringLiteral("a group has 1 to %1 flashes").arg(MaxFlashesInGroup));
            if (e_.groups.size() == MaxGroups)
                return refuseValue(numberAt, QStringLiteral("a light has at most %1 groups").arg(MaxGroups));
            e_.groups << n;
            skipSpaces();
            if (here() == u'+') {
                ++i_;
                continue;
            }
            if (here() == u')') {
                ++i_;
                break;
            }
            return refuseAt(i_, QStringLiteral("'+' or ')'"));
        }
        if (isQuick(e_.rhythm) && e_.groups.size() > 1)
            return refuseValue(open, QStringLiteral("a quick light has one group, such as Q(3)"));
        // INT 1 P10.5 knows long-flashing lights single or in one group only.
        if (e_.rhythm == Rhythm::LongFlashing && e_.groups.size() > 1)
            return refuseValue(open, QStringLiteral("a long-flashing light has one group, such as LFl(2)"));
        if (isQuick(e_.rhythm)) {
            skipSeparators();
            if (here() == u'+') {
                ++i_;
                skipSeparators();
                if (!matchChunks(LongFlashChunks))
                    return refuseAt(i_, QStringLiteral("LFl after '+'"));
                e_.plusLongFlash = true;
            }
        }
        // INT 1 P10.8 has ultra quick lights continuous (UQ) or interrupted (IUQ) only.
        if (e_.rhythm == Rhythm::UltraQuick) {
            const QString group = groupsForm(e_.groups) + (e_.plusLongFlash ? QStringLiteral("+LFl") : QString());
            return refuseValue(open, QStringLiteral("UQ%1 is no class of light: ultra quick is continuous (UQ) "
                                                    "or interrupted (IUQ); a group is very quick, VQ%1")
                                         .arg(group));
        }
        return true;
    }

    bool readMorseLetters()
    {
        if (here() != u'(')
            return refuseAt(i_, QStringLiteral("Morse letters such as (U) after Mo"));
        ++i_;
        skipSpaces();
        while (here().isLetterOrNumber() || here() == u' ') {
            if (here() != u' ') {
                const QChar letter = here().toUpper();
                if (morseOf(letter).isEmpty())
                    return refuseAt(i_, QStringLiteral("Morse letters such as (U) after Mo"));
                if (e_.morseLetters.size() == MaxMorseLetters)
                    return refuseValue(i_, QStringLiteral("a Morse light shows at most %1 letters").arg(MaxMorseLetters));
                e_.morseLetters += letter;
            }
            ++i_;
        }
        if (e_.morseLetters.isEmpty())
            return refuseAt(i_, QStringLiteral("Morse letters such as (U) after Mo"));
        if (here() != u')')
            return refuseAt(i_, QStringLiteral("')'"));
        ++i_;
        return true;
    }

    bool readColours()
    {
        for (;;) {
            skipSeparators();
            bool found = false;
            for (const ColourSpelling &c : ColourSpellings) {
                const int colourAt = i_;
                if (matchLetters(c.letters)) {
                    if (e_.colours.size() == MaxColours)
                        return refuseValue(colourAt, QStringLiteral("a light shows at most %1 colours").arg(MaxColours));
                    e_.colours << c.colour;
                    found = true;
                    break;
                }
            }
            if (!found)
                break;
        }
        if (here().isLetter() && !startsTailWord())
            return refuseAt(i_, ExpectColour);
        return true;
    }

    bool startsTailWord() const
    {
        const QString rest = s_.mid(i_, 6).toLower();
        return rest.startsWith(u"period") || rest.startsWith(u"fl") || rest.startsWith(u"lt")
               || rest.startsWith(u"ec");
    }

    bool readBracket()
    {
        const int open = i_;
        ++i_;
        skipSpaces();
        const int start = i_;
        while (here().isLetter() || here() == u'-')
            ++i_;
        const QString word = s_.mid(start, i_ - start).toLower();
        skipSeparators();
        if (here() != u')')
            return refuseAt(here().isNull() ? i_ : start, QStringLiteral("(vert), (hor) or a note such as (occas)"));
        for (const BracketWord &b : BracketWords) {
            if (word == QLatin1String(b.word)) {
                ++i_;
                if (b.arrangement != Arrangement::Unstated) {
                    e_.arrangement = b.arrangement;
                    arrangementAt_ = open;
                }
                else if (!e_.notes.contains(word))
                    e_.notes << word;
                return true;
            }
        }
        return refuseAt(open + 1, QStringLiteral("(vert), (hor) or a note such as (occas)"));
    }

    // "fl. 0.5s" or "ec. 1.0s", the unit may be left out.
    bool readListedPhase(bool lit)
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

    bool setPeriod(int at, double seconds)
    {
        if (e_.periodMs)
            return refuseValue(at, QStringLiteral("the entry has one period"));
        if (!(seconds * 1000 >= MinPhaseMs && seconds * 1000 <= MaxPeriodMs))
            return refuseValue(at, QStringLiteral("a period is at least 0.05 s and at most an hour"));
        e_.periodMs = int(std::llround(seconds * 1000));
        periodAt_ = at;
        return true;
    }

    bool readPeriod(const QString &expected)
    {
        const int numberAt = i_;
        const auto seconds = readSeconds(expected);
        return seconds && setPeriod(numberAt, *seconds);
    }

    // A number followed by its unit: s a period, m an elevation, M a range ("15/10M" per sector).
    bool readMeasure()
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

    bool readTail()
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
    bool startsAnotherLight()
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

    bool readAnotherLight()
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

    // Several lamps: one above the other, side by side, in a triangle; a lamp of each colour.
    bool checkLamps()
    {
        if (e_.arrangement == Arrangement::Unstated)
            return true;
        if (e_.colours.size() > 1 && !e_.alternating) {
            const int count = int(e_.colours.size());
            if (lampsAt_ >= 0 && e_.lampCount != count)
                return refuseValue(lampsAt_, QStringLiteral("%1 colours in a row are %1 lamps").arg(count));
            e_.lampCount = count;
        }
        if (e_.arrangement == Arrangement::Triangle && e_.lampCount < 3)
            return refuseValue(arrangementAt_, QStringLiteral("a triangle needs three lamps, such as 3 F.G(triangle)"));
        if (e_.lampCount < 2)
            return refuseValue(arrangementAt_, e_.arrangement == Arrangement::Vertical
                                                   ? QStringLiteral("one lamp is not one above the other: give the lamps, such as 2 F.R(vert)")
                                                   : QStringLiteral("one lamp is not side by side: give the lamps, such as 2 F.R(hor)"));
        return true;
    }

    // Listed phases that cannot be the named light are refused; those that merely differ are read.
    bool checkListedPhases()
    {
        if (e_.listedPhases.isEmpty())
            return true;
        int lit = 0, dark = 0;
        for (const ListedPhase &p : e_.listedPhases)
            (p.lit ? lit : dark) += 1;
        if (lit == 0)
            return refuseValue(tailAt_, QStringLiteral("the listed phases show no light"));
        if (e_.rhythm == Rhythm::Morse) {
            if (lit != morseElementCount(e_.morseLetters))
                return refuseValue(tailAt_, QStringLiteral("the phases of a Morse light list every dot and dash"));
            return true;
        }
        const bool counted = !e_.groups.isEmpty() || e_.rhythm == Rhythm::Flashing
                             || e_.rhythm == Rhythm::LongFlashing || e_.rhythm == Rhythm::Occulting;
        // An occulting light is counted by its eclipses, the others by their flashes.
        const bool occulting = e_.rhythm == Rhythm::Occulting;
        const int named = flashesOfOnePeriod(e_);
        const int listed = occulting ? dark : lit;
        if (counted && listed > named)
            return refuseValue(tailAt_, QStringLiteral("%1 shows %2 a period; the list gives %3")
                                            .arg(classForm(e_),
                                                 named == 1 ? (occulting ? QStringLiteral("one eclipse") : QStringLiteral("one flash"))
                                                            : QStringLiteral("%1 %2").arg(named).arg(occulting ? QStringLiteral("eclipses")
                                                                                                               : QStringLiteral("flashes")))
                                            .arg(listed));
        return true;
    }

    bool check()
    {
        if (e_.colours.isEmpty())
            e_.colours << Colour::White;
        if (e_.alternating && e_.colours.size() < 2)
            return refuseValue(alAt_, QStringLiteral("an alternating light shows two colours or more, such as Al.WR"));
        // An alternating light changes colour: one colour never follows itself ("Al.YY" is no light).
        for (qsizetype k = 1; e_.alternating && k < e_.colours.size(); ++k)
            if (e_.colours.at(k) == e_.colours.at(k - 1))
                return refuseValue(alAt_, QStringLiteral("an alternating light changes colour: %1 cannot follow %1")
                                              .arg(abbreviation(e_.colours.at(k))));
        if (!checkLamps())
            return false;
        if (e_.steady() && e_.rhythmNamed && e_.periodMs)
            return refuseValue(periodAt_, QStringLiteral("a fixed light has no period"));
        const qint64 sum = totalMs(e_.listedPhases);
        if (!e_.periodMs && sum > 3600 * 1000)
            return refuseValue(tailAt_, QStringLiteral("the listed phases take more than an hour"));
        if (e_.periodMs && sum > *e_.periodMs)
            return refuseValue(tailAt_, QStringLiteral("the listed phases take %1 s, more than the period of %2 s")
                                            .arg(secondsText(sum), secondsText(*e_.periodMs)));
        if (!checkListedPhases())
            return false;
        const qint64 phases = phaseCountOf(e_);
        if (phases > MaxPhases)
            return refuseValue(e_.periodMs ? periodAt_ : 0,
                               QStringLiteral("one period would have %1 phases, at most %2 are played").arg(phases).arg(MaxPhases));
        if (const auto why = timingRefusal(e_))
            return refuseValue(e_.periodMs ? periodAt_ : (tailAt_ >= 0 ? tailAt_ : 0), *why);
        return true;
    }

    // "T(- )", "Racon(T)", "RACON T": a radar beacon's Morse letter.
    bool looksLikeRacon()
    {
        if (s_.mid(i_, 5).compare(u"racon", Qt::CaseInsensitive) == 0)
            return true;
        // A letter or a digit, or the signs alone: "T(- )", "9(- - - - • )", "(• • • • )".
        int k = i_;
        while (at(k).isLetterOrNumber())
            ++k;
        if (k - i_ > 3)
            return false;
        while (at(k) == u' ')
            ++k;
        if (at(k) != u'(')
            return false;
        ++k;
        bool sign = false;
        while (isMorseSign(at(k))) {
            sign = sign || at(k) != u' ';
            ++k;
        }
        return sign && at(k) == u')';
    }

    // The signs in brackets; empty when refused. "(...)" unspaced stands for signs the list leaves out.
    std::optional<QString> readMorseSigns(bool *elided)
    {
        QString signs;
        ++i_; // '('
        const int start = i_;
        while (isMorseSign(here())) {
            if (here() == u'-')
                signs += u'-';
            else if (here() != u' ')
                signs += u'.';
            ++i_;
        }
        *elided = s_.mid(start, i_ - start) == u"...";
        if (here() != u')') {
            refuseAt(i_, QStringLiteral("')'"));
            return std::nullopt;
        }
        ++i_;
        return signs;
    }

    bool readRaconLetters()
    {
        while (here().isLetterOrNumber()) {
            if (e_.raconLetters.size() == MaxMorseLetters)
                return refuseValue(i_, QStringLiteral("a racon answers with at most %1 letters").arg(MaxMorseLetters));
            e_.raconLetters += here().toUpper();
            ++i_;
        }
        return true;
    }

    bool readRacon()
    {
        e_.racon = true;
        e_.rhythm = Rhythm::Morse;
        const bool named = matchLetters("racon");
        skipSeparators();
        int lettersAt = i_;
        if (named && here() == u'(' && at(i_ + 1).isLetterOrNumber()) {
            ++i_;
            lettersAt = i_;
            if (!readRaconLetters())
                return false;
            if (here() != u')')
                return refuseAt(i_, QStringLiteral("')'"));
            ++i_;
        } else if (!readRaconLetters()) {
            return false;
        }
        QString expected;
        for (QChar letter : e_.raconLetters) {
            if (morseOf(letter).isEmpty())
                return refuseAt(lettersAt, QStringLiteral("the racon's Morse letter, such as Racon(T)"));
            expected += morseOf(letter);
        }
        skipSpaces();
        if (here() == u'(') {
            const int signsAt = i_;
            bool elided = false;
            const auto signs = readMorseSigns(&elided);
            if (!signs)
                return false;
            if (e_.raconLetters.isEmpty())
                expected = *signs;
            else if (*signs != expected && !elided)
                return refuseValue(signsAt, QStringLiteral("%1 in Morse is %2").arg(e_.raconLetters, expected));
        }
        if (expected.isEmpty())
            return refuseAt(i_, QStringLiteral("the racon's Morse letter, such as Racon(T)"));
        if (expected.size() > MaxRaconSigns)
            return refuseValue(lettersAt, QStringLiteral("a racon answers with at most %1 dots and dashes").arg(MaxRaconSigns));
        e_.raconMorse = expected;
        // A racon answers on the radar screen: only its period follows.
        for (;;) {
            skipSeparators();
            if (atEnd())
                return true;
            if (matchLetters("period"))
                skipSpaces();
            if (!readPeriod(QStringLiteral("a period such as 30s")))
                return false;
        }
    }
};

} // namespace

ReadResult readChartEntry(const QString &text)
{
    // Refused before it is read: no list prints a light this long.
    if (text.size() > MaxEntryLength) {
        ReadResult r;
        r.refusal = Refusal{MaxEntryLength + 1, QStringLiteral("an entry is at most %1 characters; this one has %2")
                                                    .arg(MaxEntryLength)
                                                    .arg(text.size())};
        return r;
    }
    return Reader(text).read();
}

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vardelume::chart {

// The colours a charted light shows, as charts abbreviate them: W R G Y Bu Vi Or Am.
enum class Colour { White, Red, Green, Yellow, Blue, Violet, Orange, Amber };
inline constexpr std::array AllColours{Colour::White, Colour::Red,    Colour::Green,  Colour::Yellow,
                                       Colour::Blue,  Colour::Violet, Colour::Orange, Colour::Amber};

QString abbreviation(Colour colour);  // "W", "Bu", ...
QString colourName(Colour colour);    // "white", "blue", ...: the English of the readings in words
QString colourWord(Colour colour);    // the same word in the learner's language, for translated sentences
// The colour that a chart's letters name ("Bu", "w"), case aside; none for any other letters.
std::optional<Colour> colourOfLetters(const QString &letters);
// The colours' letters as alternatives of a pattern, the longer first: "Bu|Vi|Or|Am|W|R|G|Y".
QString colourLettersPattern();

// The class of a light, the letters a chart gives it.
enum class Rhythm {
    Fixed,                 // F
    Occulting,             // Oc, Oc(n), Oc(n+m)
    Isophase,              // Iso
    Flashing,              // Fl, Fl(n), Fl(n+m)
    LongFlashing,          // LFl, LFl(n)
    Quick,                 // Q, Q(n), Q(n)+LFl
    InterruptedQuick,      // IQ
    VeryQuick,             // VQ, VQ(n), VQ(n)+LFl
    InterruptedVeryQuick,  // IVQ
    UltraQuick,            // UQ, UQ(n)
    InterruptedUltraQuick, // IUQ
    Morse,                 // Mo(X)
    FixedAndFlashing,      // FFl
};

QString abbreviation(Rhythm rhythm); // "Fl", "LFl", "VQ", ...

// How fast a class of light flashes (IALA E-110; INT 1 P10.6 to P10.8): quick 50 to 79 flashes a minute,
// very quick 80 to 159, ultra quick 160 or more. Every other class is slower.
enum class Speed { Slower, Quick, VeryQuick, UltraQuick };
Speed speedOf(Rhythm rhythm);
// A quick light (IALA E-110; INT 1 P10.6 to P10.8): flashes at one of the three quick speeds, continuous
// (Q), in a group (Q(6)+LFl) or interrupted by a long eclipse (IQ).
bool isQuick(Rhythm rhythm);
// A quick light whose flashes a long eclipse interrupts every period: IQ, IVQ, IUQ.
bool isInterrupted(Rhythm rhythm);

// The flashes of each group as a chart joins them: {2, 1} -> "2+1".
QString groupCounts(const QList<int> &groups);
// The groups as a chart writes them after the class: {2, 1} -> "(2+1)"; empty for no group.
QString groupsForm(const QList<int> &groups);

// How several lights of one entry stand: "2 F.R (vert)".
enum class Arrangement { Unstated, Vertical, Horizontal, Triangle };

// One phase as a list of lights gives it ("fl. 0.5s" lit, "ec. 1.0s" dark).
struct ListedPhase
{
    bool lit = false;
    int ms = 0;
    bool operator==(const ListedPhase &) const = default;
};

// One timed phase of a played period: a colour, or dark when there is none.
struct Phase
{
    std::optional<Colour> colour; // empty: dark (an eclipse)
    int ms = 0;
    bool brighter = false;        // the flash of a fixed-and-flashing light
    bool lit() const { return colour.has_value(); }
    bool operator==(const Phase &) const = default;
};

// The length of phases end to end, in milliseconds.
inline qint64 lengthMs(const QList<Phase> &phases)
{
    qint64 sum = 0;
    for (const Phase &phase : phases)
        sum += phase.ms;
    return sum;
}

// The largest elevation and nominal range that any reader takes: beyond them a number is a fault of the
// text, not a light (the highest lights stand some 300 m up, the longest ranges are some 30 M).
inline constexpr double MaxElevationMetres = 9999;
inline constexpr double MaxRangeMiles = 999;

// A chart entry as read: every field in the chart's own terms. A value type; code may build one too.
struct ChartEntry
{
    // A radar beacon: a Morse letter on a radar screen, not a light. Only the racon fields and the period count.
    bool racon = false;
    QString raconLetters;               // "T", "9"; empty where the list gives the signs only
    QString raconMorse;                 // "-" (dots as '.', dashes as '-')

    int lampCount = 1;                  // "2 F.R (vert)": two lamps showing the same light
    Arrangement arrangement = Arrangement::Unstated;
    bool directional = false;           // Dir
    bool alternating = false;           // Al: the colours follow each other
    Rhythm rhythm = Rhythm::Fixed;
    bool rhythmNamed = true;            // false: "Dir.WRG" names no rhythm and is shown steady
    QList<int> groups;                  // Fl(2+1) -> {2, 1}; empty for a single or continuous light
    bool plusLongFlash = false;         // Q(6)+LFl
    QString morseLetters;               // Mo(U) -> "U"
    QList<Colour> colours;              // never empty for a light: white when the entry names none
    std::optional<int> periodMs;        // as the entry states it
    std::optional<double> elevationMetres;
    QList<double> rangesMiles;          // "15/10M" -> {15, 10}
    QStringList notes;                  // "occas", "neon", ... as written in brackets
    QList<ListedPhase> listedPhases;    // phase details of a list of lights, in order
    QList<ChartEntry> otherLights;      // "F.G., 2 F.R.": the lights named after the first

    // Several colours one above the other ("F.GRG(vert)"): a lamp of each colour, all in one rhythm.
    bool lampsOfColours() const
    {
        return !racon && !alternating && arrangement != Arrangement::Unstated && colours.size() > 1;
    }
    // Several colours without Al, in one lamp: a sector light, each colour seen from its own bearings.
    bool sectorLight() const { return !racon && !alternating && !lampsOfColours() && colours.size() > 1; }
    // A steady light: it has no period (an alternating fixed light has one, as has a list's timing).
    bool steady() const { return !racon && rhythm == Rhythm::Fixed && !alternating && listedPhases.isEmpty(); }
    int flashesInGroups() const;        // 2+1 -> 3; 1 for a light without groups
    bool operator==(const ChartEntry &) const = default;
};

// The length of phases, all of them together.
qint64 totalMs(const QList<Phase> &phases);
qint64 totalMs(const QList<ListedPhase> &phases);
// The length of the lit phases among them.
qint64 litMs(const QList<Phase> &phases);

// A length in seconds as a chart writes it, in figures without trailing zeros: 2500 -> "2.5".
QString secondsText(qint64 ms);

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the reader of chart entries: its cursor over the text and the grammar of lights and racons,
// one file each (entry_cursor, entry_light_grammar, entry_tail_grammar, entry_racon_grammar,
// entry_checks). Only the reader includes this.
#pragma once

#include "chart/entry_reader.h"

#include <array>

namespace vardelume::chart::reading {

inline const QString ExpectRhythm = QStringLiteral("a rhythm such as Fl, Oc, Q");
inline const QString ExpectColour = QStringLiteral("a colour such as W, R, G");
inline const QString ExpectTail =
    QStringLiteral("a period such as 10s, an elevation such as 15m or a range such as 7M");

// What one entry may hold, so that a short text never costs seconds or memory to play.
inline constexpr int MaxEntryLength = 200;
inline constexpr int MaxFlashesInGroup = 20;
inline constexpr int MaxGroups = 4;
inline constexpr int MaxColours = 8;
inline constexpr int MaxMorseLetters = 8;
inline constexpr int MaxRaconSigns = 5 * MaxMorseLetters; // dots and dashes of a racon given by its signs alone
inline constexpr int MaxLights = 4;           // "F.G., 2 F.R.": lights named in one entry
inline constexpr int MaxPhases = 400;         // of one played period
inline constexpr qint64 MaxPeriodMs = 3600 * 1000;
inline constexpr qint64 MinPhaseMs = 50;      // shorter, a lamp flickers rather than flashes

// Letters that may stand apart: "L.Fl." = {"l", "fl"}; unused chunks are null. An array, not an
// initializer_list, whose backing store would not outlive the initialisation of this table.
using Chunks = std::array<const char *, 3>;

struct RhythmSpelling
{
    Rhythm rhythm;
    Chunks chunks;
};

inline constexpr Chunks AlChunks{"al"};
inline constexpr Chunks LongFlashChunks{"l", "fl"};

// Longest first, so that "IQ" is not read as "I" and "LFl" not as "L".
inline constexpr std::array RhythmSpellings{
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

inline constexpr std::array ColourSpellings{
    ColourSpelling{Colour::Blue, "bu"},   ColourSpelling{Colour::Violet, "vi"},
    ColourSpelling{Colour::Orange, "or"}, ColourSpelling{Colour::Amber, "am"},
    ColourSpelling{Colour::White, "w"},   ColourSpelling{Colour::Red, "r"},
    ColourSpelling{Colour::Green, "g"},   ColourSpelling{Colour::Yellow, "y"},
};

// The text read, where reading stands, and the entry read so far.
class Reader
{
public:
    // Reads from `start`: a further light of the same entry ("F.G., 2 F.R.") starts within it.
    explicit Reader(const QString &text, int start = 0, int lightsBefore = 0);

    ReadResult read();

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

    // The cursor: spaces, letters, numbers and the refusal of what does not read.
    void skipSpaces();
    // Dots and spaces only separate the parts of an entry; any number of them, or none.
    void skipSeparators();
    ReadResult result() const;
    // The word that stopped the reader: letters, or a number, or one sign.
    QString wordAt(int k) const;
    bool refuseAt(int k, const QString &expected);
    // A refusal of something that reads but cannot be (a group of no flashes, a period of 0 s).
    bool refuseValue(int k, const QString &why);
    bool matchLetters(const char *letters);
    bool matchChunks(const Chunks &chunks);
    std::optional<double> readNumber();
    // A length in seconds, its unit s left out by many lists: "0.5s", "10". Refused as `expected`.
    std::optional<double> readSeconds(const QString &expected);

    // The light: its lamps, prefixes, rhythm, groups, colours and brackets.
    // "2 F.R (vert)": the number of lamps that show the light.
    bool readLampCount();
    bool readPrefixes();
    bool atColour() const;
    bool readRhythm();
    bool groupsAllowed() const;
    bool readGroups();
    bool readMorseLetters();
    bool readColours();
    bool startsTailWord() const;
    bool readBracket();

    // The tail: listed phases, period, elevation, ranges and further lights.
    // "fl. 0.5s" or "ec. 1.0s", the unit may be left out.
    bool readListedPhase(bool lit);
    bool setPeriod(int at, double seconds);
    bool readPeriod(const QString &expected);
    // A number followed by its unit: s a period, m an elevation, M a range ("15/10M" per sector).
    bool readMeasure();
    bool readTail();
    // After a comma, "2 F.R." or "Fl.G" begins a light of its own; "fl. 0.5s" is a listed phase.
    bool startsAnotherLight();
    bool readAnotherLight();

    // The checks of what was read as a whole.
    // Several lamps: one above the other, side by side, in a triangle; a lamp of each colour.
    bool checkLamps();
    // Listed phases that cannot be the named light are refused; those that merely differ are read.
    bool checkListedPhases();
    bool check();

    // A radar beacon.
    // "T(- )", "Racon(T)", "RACON T": a radar beacon's Morse letter.
    bool looksLikeRacon();
    // The signs in brackets; empty when refused. "(...)" unspaced stands for signs the list leaves out.
    std::optional<QString> readMorseSigns(bool *elided);
    bool readRaconLetters();
    bool readRacon();
};

} // namespace vardelume::chart::reading

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_grammar.h"

#include "engine/morse_code.h"

namespace vardelume::chart::reading {

namespace {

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

} // namespace

// "2 F.R (vert)": the number of lamps that show the light.
bool Reader::readLampCount()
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

bool Reader::readPrefixes()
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

bool Reader::atColour() const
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

bool Reader::readRhythm()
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

bool Reader::groupsAllowed() const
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

bool Reader::readGroups()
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

bool Reader::readMorseLetters()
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

bool Reader::readColours()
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

bool Reader::startsTailWord() const
{
    const QString rest = s_.mid(i_, 6).toLower();
    return rest.startsWith(u"period") || rest.startsWith(u"fl") || rest.startsWith(u"lt")
           || rest.startsWith(u"ec");
}

bool Reader::readBracket()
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

} // namespace vardelume::chart::reading

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_grammar.h"

#include "engine/morse_code.h"

namespace vardelume::chart::reading {

namespace {

bool isMorseSign(QChar c)
{
    return c == u'-' || c == u'.' || c == u' ' || c == u'\u2022' || c == u'\u00b7' || c == u'\u2219';
}

} // namespace

// "T(- )", "Racon(T)", "RACON T": a radar beacon's Morse letter.
bool Reader::looksLikeRacon()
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
std::optional<QString> Reader::readMorseSigns(bool *elided)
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

bool Reader::readRaconLetters()
{
    while (here().isLetterOrNumber()) {
        if (e_.raconLetters.size() == MaxMorseLetters)
            return refuseValue(i_, QStringLiteral("a racon answers with at most %1 letters").arg(MaxMorseLetters));
        e_.raconLetters += here().toUpper();
        ++i_;
    }
    return true;
}

bool Reader::readRacon()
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

} // namespace vardelume::chart::reading

// SPDX-License-Identifier: GPL-3.0-or-later
#include "characteristics/trainer.h"

#include "engine/characters.h"
#include "engine/numbers.h"

#include <array>

namespace vardelume {

namespace {

// International Morse code, A to Z.
constexpr std::array<const char *, 26> MorseCodes = {
    ".-",   "-...", "-.-.", "-..",  ".",    "..-.", "--.",  "....", "..",
    ".---", "-.-",  ".-..", "--",   "-.",   "---",  ".--.", "--.-", ".-.",
    "...",  "-",    "..-",  "...-", ".--",  "-..-", "-.--", "--..",
};

bool isLetterAToZ(const QString &typed)
{
    return typed.size() == 1 && ((typed.front() >= u'A' && typed.front() <= u'Z')
                                 || (typed.front() >= u'a' && typed.front() <= u'z'));
}

const char *morseCode(const QString &letter)
{
    if (letter.size() != 1 || letter.front() < u'A' || letter.front() > u'Z')
        return nullptr;
    return MorseCodes[std::size_t(letter.front().unicode() - u'A')];
}

} // namespace

void Trainer::DoMor()
{
    // The letter as typed after "Mo(": only A to Z in either case is sent. Letters that merely change
    // case into one of them (dotted and dotless i, long s, the Kelvin sign) send nothing.
    const QString typed = firstCharacters(afterCharacters(CharText, 3), 1);
    MorseLetter = isLetterAToZ(typed) ? typed.toUpper() : typed;
    DotTime = 0.25f;
    DashTime = 0.75f;
    if (fields().Text2.text().isEmpty())
        fields().Text2.setText(QStringLiteral("5"));
    Period = toPeriod(LeadingNumber(fields().Text2.text()));
    ShownPeriod = Period;

    const char *code = morseCode(MorseLetter);
    if (!code)
        return;
    DoAlt();
    Cursor = 0;
    float sent = 0;
    for (const char *element = code; *element; ++element) {
        const float lit = *element == '.' ? DotTime : DashTime;
        Pattern.setStep(Cursor, lit, Lit);
        Pattern.setStep(Cursor + 1, DotTime, Dark);
        sent += lit;
        sent += DotTime;
        Cursor += 2;
    }
    Pattern.setStep(Cursor, Period - sent, Dark);
    Pattern.setEndMark(Cursor + 1);
    DoSeq();
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "characteristics/trainer.h"

#include "engine/characters.h"
#include "engine/morse_code.h"
#include "engine/numbers.h"

namespace vardelume {

namespace {

bool isLetterAToZ(const QString &typed)
{
    return typed.size() == 1 && ((typed.front() >= u'A' && typed.front() <= u'Z')
                                 || (typed.front() >= u'a' && typed.front() <= u'z'));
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

    // Only the letters A to Z are sent, not the figures of the code.
    if (!isLetterAToZ(MorseLetter))
        return;
    const QString code = morseOf(MorseLetter.front());
    DoAlt();
    Cursor = 0;
    float sent = 0;
    for (const QChar element : code) {
        const float lit = element == u'.' ? DotTime : DashTime;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_grammar.h"

#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "engine/morse_code.h"

namespace vardelume::chart::reading {

// Several lamps: one above the other, side by side, in a triangle; a lamp of each colour.
bool Reader::checkLamps()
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
bool Reader::checkListedPhases()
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

bool Reader::check()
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

} // namespace vardelume::chart::reading

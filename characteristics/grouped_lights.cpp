// SPDX-License-Identifier: GPL-3.0-or-later
#include "characteristics/trainer.h"

#include "engine/characters.h"
#include "engine/numbers.h"

namespace vardelume {

namespace {

// The three characters after the first occurrence of `mark`, cut or blank-padded to three.
QString threeAfter(const QString &text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return firstCharacters(text.mid(at + 1) + QStringLiteral("   "), 3);
}

bool fitsInt16(qint64 value)
{
    return value >= -32768 && value <= 32767;
}

} // namespace

bool Trainer::readGroupCount()
{
    GroupText = threeAfter(CharLower, u'(');
    const auto count = toInt16(LeadingNumber(GroupText));
    if (!count || !fitsInt16(2 * qint64(*count) - 1))
        return false;
    GroupCount = *count;
    GroupLast = qint16(2 * GroupCount - 1);
    return true;
}

bool Trainer::readAddedGroupCount(double &added)
{
    AddedGroupText = threeAfter(CharLower, u'+');
    added = LeadingNumber(AddedGroupText);
    const auto end = toInt16(2 * added - 1);
    // The second group's bound is later moved on by the column after the first group.
    const qint64 firstGroupEnd = GroupCount > 0 ? 2 * qint64(GroupCount) : 0;
    if (!end || !fitsInt16(*end + firstGroupEnd))
        return false;
    AddedGroupEnd = *end;
    return true;
}

void Trainer::closeGroup(float state)
{
    Pattern.setStep(Cursor, Period, state);
    Pattern.setEndMark(Cursor + 1);
    DoSeq();
}

void Trainer::DoParG()
{
    groupOfFlashes(FlashTime);
}

void Trainer::DoParGVQ()
{
    groupOfFlashes(VeryQuickTime);
}

void Trainer::groupOfFlashes(float unit)
{
    if (!readGroupCount())
        return;
    Period = GroupCount > 3 ? 10 : 5;
    if (GroupCount > 6)
        return;
    DoLen();
    writePairs(0, GroupLast, unit, Lit, Dark, PeriodUse::UsedUp);
    closeGroup(Dark);
}

void Trainer::DoParO()
{
    if (!readGroupCount())
        return;
    Period = 5;
    DoLen();
    writePairs(0, GroupLast, FlashTime, Dark, Lit, PeriodUse::UsedUp);
    closeGroup(Lit);
}

void Trainer::DoParC()
{
    double added = 0;
    if (!readGroupCount() || !readAddedGroupCount(added))
        return;
    if (GroupCount + added > 8)
        return;
    Period = 15;
    DoLen();
    composite(Lit, Dark, float(2 * GroupCount) * FlashTime, Dark);
}

void Trainer::DoParCO()
{
    double added = 0;
    if (!readGroupCount() || !readAddedGroupCount(added))
        return;
    Period = 15;
    DoLen();
    composite(Dark, Lit, 4 * FlashTime, Lit);
}

void Trainer::composite(float first, float second, float separatingSeconds, float separatingState)
{
    writePairs(0, GroupLast, FlashTime, first, second, PeriodUse::UsedUp);
    Pattern.setStep(Cursor, separatingSeconds, separatingState);
    Period -= separatingSeconds;
    AddedGroupEnd = qint16(AddedGroupEnd + qint16(Cursor));
    writePairs(Cursor + 1, AddedGroupEnd, FlashTime, first, second, PeriodUse::UsedUp);
    closeGroup(separatingState);
}

} // namespace vardelume

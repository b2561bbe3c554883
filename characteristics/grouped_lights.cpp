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

void Trainer::writeGroup(float start, float bound, float unit, float first, float second)
{
    for (Cursor = start; Cursor <= bound && LightPattern::exists(Cursor); Cursor += 2) {
        Pattern.setStep(Cursor, unit, first);
        Pattern.setStep(Cursor + 1, unit, second);
        Period -= 2 * unit;
    }
}

void Trainer::closeGroup(float state)
{
    Pattern.setStep(Cursor, Period, state);
    Pattern.setEndMark(Cursor + 1);
    DoSeq();
}

void Trainer::DoParG()
{
    if (!readGroupCount())
        return;
    Period = GroupCount > 3 ? 10 : 5;
    if (GroupCount > 6)
        return;
    DoLen();
    writeGroup(0, GroupLast, FlashTime, Lit, Dark);
    closeGroup(Dark);
}

void Trainer::DoParGVQ()
{
    if (!readGroupCount())
        return;
    Period = GroupCount > 3 ? 10 : 5;
    if (GroupCount > 6)
        return;
    DoLen();
    writeGroup(0, GroupLast, VeryQuickTime, Lit, Dark);
    closeGroup(Dark);
}

void Trainer::DoParO()
{
    if (!readGroupCount())
        return;
    Period = 5;
    DoLen();
    writeGroup(0, GroupLast, FlashTime, Dark, Lit);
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
    writeGroup(0, GroupLast, FlashTime, first, second);
    Pattern.setStep(Cursor, separatingSeconds, separatingState);
    Period -= separatingSeconds;
    AddedGroupEnd = qint16(AddedGroupEnd + qint16(Cursor));
    writeGroup(Cursor + 1, AddedGroupEnd, FlashTime, first, second);
    closeGroup(separatingState);
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "characteristics/trainer.h"

#include "engine/characters.h"
#include "engine/lamp_pictures.h"
#include "engine/numbers.h"

#include <QStringView>

namespace vardelume {

namespace {

// A prefix of the table matches when every character is equal; '?' stands for any character.
bool matches(QStringView entry, const QString &prefix)
{
    for (qsizetype i = 0; i < entry.size(); ++i)
        if (entry.at(i) != u'?' && entry.at(i) != prefix.at(i))
            return false;
    return true;
}

// The first three characters of a characteristic in lower case, blank-padded to three.
QString prefixOf(const QString &lowered)
{
    return firstCharacters(lowered + QStringLiteral("   "), 3);
}

} // namespace

void Trainer::DoPar()
{
    CharText = fields().Text1.text();
    CharLower = CharText.toLower();
    Pattern.clear();
    Prefix = prefixOf(CharLower);
    dispatch(Prefix, this);
}

bool Trainer::knows(const QString &characteristic)
{
    return dispatch(prefixOf(characteristic.toLower()), nullptr);
}

bool Trainer::dispatch(const QString &prefix, Trainer *trainer)
{
    struct Entry
    {
        QStringView prefix;
        void (*build)(Trainer &);
    };
    static const Entry entries[] = {
        {u"f  ", [](Trainer &t) { t.singlePhase(5, [](Trainer &m, float P) { m.addStep(P, Lit); }); }},
        {u"oc ", [](Trainer &t) {
             t.singlePhase(5, [](Trainer &m, float P) {
                 m.addStep(m.FlashTime, Dark);
                 m.addStep(P - m.FlashTime, Lit);
             });
         }},
        {u"oc(", [](Trainer &t) {
             t.DoAlt();
             t.CharLower.contains(u'+') ? t.DoParCO() : t.DoParO();
         }},
        {u"iso", [](Trainer &t) {
             t.singlePhase(5, [](Trainer &m, float P) {
                 m.addStep(P / 2, Lit);
                 m.addStep(P / 2, Dark);
             });
         }},
        {u"fl ", [](Trainer &t) {
             t.singlePhase(5, [](Trainer &m, float P) {
                 m.addStep(m.FlashTime, Lit);
                 m.addStep(P - m.FlashTime, Dark);
             });
         }},
        {u"fl(", [](Trainer &t) {
             t.DoAlt();
             t.CharLower.contains(u'+') ? t.DoParC() : t.DoParG();
         }},
        {u"lfl", [](Trainer &t) {
             t.singlePhase(10, [](Trainer &m, float P) {
                 m.addStep(m.LongFlashTime, Lit);
                 m.addStep(P - m.LongFlashTime, Dark);
             });
         }},
        {u"q  ", [](Trainer &t) { t.quickLight(t.QuickTime, 3.5f); }},
        {u"q(?", [](Trainer &t) {
             t.DoAlt();
             t.DoParG();
         }},
        {u"iq ", [](Trainer &t) {
             t.interruptedLight(10, t.QuickTime, 18, [](const Trainer &m) { return m.Period - 16 * m.QuickTime; });
         }},
        {u"vq ", [](Trainer &t) { t.quickLight(t.VeryQuickTime, 6); }},
        {u"vq(", [](Trainer &t) {
             t.Period = 5;
             t.DoAlt();
             t.DoLen();
             t.DoParGVQ();
         }},
        {u"ivq", [](Trainer &t) {
             t.interruptedLight(5, t.VeryQuickTime, 20, [](const Trainer &m) { return 10 * m.VeryQuickTime; });
         }},
        {u"uq ", [](Trainer &t) { t.quickLight(t.UltraQuickTime, 8); }},
        {u"iuq", [](Trainer &t) {
             t.interruptedLight(5, t.UltraQuickTime, 28, [](const Trainer &m) { return 32 * m.UltraQuickTime; });
         }},
        {u"mo(", [](Trainer &t) { t.DoMor(); }},
        {u"ffl", [](Trainer &t) { t.fixedAndFlashing(); }},
        {u"al.", [](Trainer &t) { t.alternating(); }},
    };
    for (const Entry &entry : entries) {
        if (matches(entry.prefix, prefix)) {
            if (trainer)
                entry.build(*trainer);
            return true;
        }
    }
    return false;
}

void Trainer::beginLight(float defaultPeriod)
{
    DoAlt();
    Period = defaultPeriod;
    DoLen();
    Cursor = 0;
}

void Trainer::addStep(float seconds, float state)
{
    Pattern.setStep(Cursor, seconds, state);
    Cursor += 1;
}

void Trainer::singlePhase(float defaultPeriod, PhaseSteps steps)
{
    beginLight(defaultPeriod);
    steps(*this, Period);
    Pattern.setEndMark(Cursor);
    DoSeq();
}

void Trainer::quickLight(float unit, float limitPerSecond)
{
    beginLight(5);
    writePairs(0, limitPerSecond * Period, unit, Lit, Dark);
    Pattern.setEndMark(Cursor);
    DoSeq();
}

void Trainer::interruptedLight(float defaultPeriod, float unit, float lastStart, ClosingEclipse eclipse)
{
    beginLight(defaultPeriod);
    writePairs(0, lastStart, unit, Lit, Dark);
    addStep(unit, Lit);
    addStep(eclipse(*this), Dark);
    Pattern.setEndMark(Cursor);
    DoSeq();
}

void Trainer::writePairs(float start, float bound, float unit, float first, float second, PeriodUse use)
{
    for (Cursor = start; Cursor <= bound && LightPattern::exists(Cursor); Cursor += 2) {
        Pattern.setStep(Cursor, unit, first);
        Pattern.setStep(Cursor + 1, unit, second);
        if (use == PeriodUse::UsedUp)
            Period -= 2 * unit;
    }
}

void Trainer::fixedAndFlashing()
{
    DoAlt();
    OffPicture = picturePath(FixedLamp);
    Period = 5;
    DoLen();
    Cursor = 0;
    addStep(FlashTime, Lit);
    addStep(Period - FlashTime, Dark);
    Pattern.setEndMark(Cursor);
    DoAltSeq();
}

void Trainer::alternating()
{
    fields().Colour.setText(lastCharacters(fields().Text1.text(), 2));
    beginLight(5);
    addStep(Period / 2, Lit);
    addStep(Period / 2, Dark);
    Pattern.setEndMark(Cursor);
    DoAltSeq([this] { restoreWhiteLamp(); });
}

std::optional<WhatPlays> Trainer::whatPlays() const
{
    if (!playing())
        return std::nullopt;
    QStringList colours{colourWordOfPicture(OnPicture)};
    if (Prefix == u"al.")
        colours.append(colourWordOfPicture(OffPicture));
    return WhatPlays{CharText, colours, plainDecimal(ShownPeriod)};
}

} // namespace vardelume

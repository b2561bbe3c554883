#include "characteristics/trainer.h"

#include "engine/lamp_pictures.h"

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

} // namespace

void Trainer::DoPar()
{
    CharText = fields().Text1.text();
    CharLower = CharText.toLower();
    Pattern.clear();
    Prefix = CharLower.left(3).leftJustified(3, u' ');
    dispatch(Prefix, this);
}

bool Trainer::knows(const QString &characteristic)
{
    return dispatch(characteristic.toLower().left(3).leftJustified(3, u' '), nullptr);
}

bool Trainer::dispatch(const QString &prefix, Trainer *trainer)
{
    struct Entry
    {
        QStringView prefix;
        void (*build)(Trainer &);
    };
    static const Entry entries[] = {
        {u"f  ", [](Trainer &t) { t.singlePhase(5); }},
        {u"oc ", [](Trainer &t) { t.singlePhase(5); }},
        {u"oc(", [](Trainer &t) {
             t.DoAlt();
             t.CharLower.contains(u'+') ? t.DoParCO() : t.DoParO();
         }},
        {u"iso", [](Trainer &t) { t.singlePhase(5); }},
        {u"fl ", [](Trainer &t) { t.singlePhase(5); }},
        {u"fl(", [](Trainer &t) {
             t.DoAlt();
             t.CharLower.contains(u'+') ? t.DoParC() : t.DoParG();
         }},
        {u"lfl", [](Trainer &t) { t.singlePhase(10); }},
        {u"q  ", [](Trainer &t) { t.quickLight(t.QuickTime, 3.5f); }},
        {u"q(?", [](Trainer &t) {
             t.DoAlt();
             t.DoParG();
         }},
        {u"iq ", [](Trainer &t) { t.interruptedLight(10, t.QuickTime, 18); }},
        {u"vq ", [](Trainer &t) { t.quickLight(t.VeryQuickTime, 6); }},
        {u"vq(", [](Trainer &t) {
             t.Period = 5;
             t.DoAlt();
             t.DoLen();
             t.DoParGVQ();
         }},
        {u"ivq", [](Trainer &t) { t.interruptedLight(5, t.VeryQuickTime, 20); }},
        {u"uq ", [](Trainer &t) { t.quickLight(t.UltraQuickTime, 8); }},
        {u"iuq", [](Trainer &t) { t.interruptedLight(5, t.UltraQuickTime, 28); }},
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

void Trainer::singlePhase(float defaultPeriod)
{
    beginLight(defaultPeriod);
    const float P = Period;
    if (Prefix == u"f  ") {
        addStep(P, Lit);
    } else if (Prefix == u"oc ") {
        addStep(FlashTime, Dark);
        addStep(P - FlashTime, Lit);
    } else if (Prefix == u"iso") {
        addStep(P / 2, Lit);
        addStep(P / 2, Dark);
    } else if (Prefix == u"fl ") {
        addStep(FlashTime, Lit);
        addStep(P - FlashTime, Dark);
    } else { // "lfl"
        addStep(LongFlashTime, Lit);
        addStep(P - LongFlashTime, Dark);
    }
    Pattern.setEndMark(Cursor);
    DoSeq();
}

void Trainer::quickLight(float unit, float limitPerSecond)
{
    beginLight(5);
    const float limit = limitPerSecond * Period;
    for (Cursor = 0; Cursor <= limit && LightPattern::exists(Cursor); Cursor += 2) {
        Pattern.setStep(Cursor, unit, Lit);
        Pattern.setStep(Cursor + 1, unit, Dark);
    }
    Pattern.setEndMark(Cursor);
    DoSeq();
}

void Trainer::interruptedLight(float defaultPeriod, float unit, float lastStart)
{
    beginLight(defaultPeriod);
    for (Cursor = 0; Cursor <= lastStart; Cursor += 2) {
        Pattern.setStep(Cursor, unit, Lit);
        Pattern.setStep(Cursor + 1, unit, Dark);
    }
    float eclipse = 0;
    if (Prefix == u"iq ")
        eclipse = Period - 16 * QuickTime;
    else if (Prefix == u"ivq")
        eclipse = 10 * VeryQuickTime;
    else // "iuq"
        eclipse = 32 * UltraQuickTime;
    Pattern.setStep(Cursor, unit, Lit);
    Pattern.setStep(Cursor + 1, eclipse, Dark);
    Pattern.setEndMark(Cursor + 2);
    DoSeq();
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
    fields().Colour.setText(fields().Text1.text().right(2));
    beginLight(5);
    addStep(Period / 2, Lit);
    addStep(Period / 2, Dark);
    Pattern.setEndMark(Cursor);
    DoAltSeq([this] { restoreWhiteLamp(); });
}

void Trainer::restoreWhiteLamp()
{
    OnPicture = picturePath(WhiteLamp);
    flash().setPicture(OnPicture);
    OffPicture.clear();
}

} // namespace vardelume

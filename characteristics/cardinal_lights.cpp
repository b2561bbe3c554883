// SPDX-License-Identifier: GPL-3.0-or-later
#include "characteristics/trainer.h"

#include "engine/lamp_pictures.h"

namespace vardelume {

// North: quick or very quick flashes without pause; the 25 is only shown, it times nothing.
void Trainer::CardNClick(bool quick)
{
    const float unit = quick ? QuickTime : VeryQuickTime;
    Period = 25;
    ShownPeriod = Period;
    writePairs(0, quick ? 89 : 69, unit, Lit, Dark);
    Pattern.setEndMark(Cursor);
    CardinalLamps &lamps = cardinalLamps();
    playCardinalLight(QStringLiteral("N"), quick ? 1 : 2, {&lamps.CardE, &lamps.CardS, &lamps.CardW});
}

// East: groups of three flashes, the eclipse making up the period.
void Trainer::CardEClick(bool quick)
{
    const float unit = quick ? QuickTime : VeryQuickTime;
    Period = quick ? 10 : 5;
    DoLen();
    writePairs(0, 3, unit, Lit, Dark);
    addStep(unit, Lit);
    addStep(Period - 5 * unit, Dark);
    Pattern.setEndMark(Cursor);
    CardinalLamps &lamps = cardinalLamps();
    playCardinalLight(QStringLiteral("E"), quick ? 3 : 5, {&lamps.CardN, &lamps.CardS, &lamps.CardW});
}

// South: groups of six flashes and one long flash.
void Trainer::CardSClick(bool quick)
{
    const float unit = quick ? QuickTime : VeryQuickTime;
    Period = quick ? 15 : 10;
    DoLen();
    writePairs(0, 11, unit, Lit, Dark);
    addStep(LongFlashTime, Lit);
    addStep(Period - (12 * unit + LongFlashTime), Dark);
    Pattern.setEndMark(Cursor);
    CardinalLamps &lamps = cardinalLamps();
    playCardinalLight(QStringLiteral("S"), quick ? 2 : 3, {&lamps.CardN, &lamps.CardE, &lamps.CardW});
}

// West: groups of nine flashes.
void Trainer::CardWClick(bool quick)
{
    const float unit = quick ? QuickTime : VeryQuickTime;
    Period = quick ? 15 : 10;
    DoLen();
    writePairs(0, 17, unit, Lit, Dark);
    addStep(Period - 18 * unit, Dark);
    Pattern.setEndMark(Cursor);
    CardinalLamps &lamps = cardinalLamps();
    playCardinalLight(QStringLiteral("W"), quick ? 2 : 3, {&lamps.CardN, &lamps.CardS, &lamps.CardE});
}

void Trainer::playCardinalLight(const QString &letter, int plays, std::initializer_list<Lamp *> others)
{
    // The light was built from the period field as it stood at the click; the light that plays now ends,
    // and its closing may empty that field and enable the lamps.
    endLight();
    for (Lamp *other : others)
        other->setEnabled(false);
    Direction = letter;
    Lamp *lamp = cardinalLamp(letter);
    startLight(plays, [this] { DoCardSeq(Direction); }, [this, lamp] {
        // A light ended early leaves its lamp dark too, never lit.
        lamp->setPicture(picturePath(CardinalDarkLamp));
        fields().Text2.setText(QString());
        CardinalLamps &lamps = cardinalLamps();
        for (Lamp *each : {&lamps.CardN, &lamps.CardS, &lamps.CardE, &lamps.CardW})
            each->setEnabled(true);
    });
}

CardinalLamps &Trainer::cardinalLamps()
{
    Q_ASSERT(cardinalLamps_);
    return *cardinalLamps_;
}

Lamp *Trainer::cardinalLamp(const QString &letter)
{
    CardinalLamps &lamps = cardinalLamps();
    if (letter == u"N")
        return &lamps.CardN;
    if (letter == u"E")
        return &lamps.CardE;
    if (letter == u"W")
        return &lamps.CardW;
    if (letter == u"S")
        return &lamps.CardS;
    return nullptr;
}

void Trainer::DoCardSeq(const QString &NSEW)
{
    showPeriod();
    Lamp *lamp = cardinalLamp(NSEW);
    if (!lamp)
        return;
    play([this, lamp](float state) {
        if (state == Dark)
            lamp->setPicture(picturePath(CardinalDarkLamp));
        else if (state == Lit)
            lamp->setPicture(picturePath(WhiteLamp));
    }, {}, {});
}

} // namespace vardelume

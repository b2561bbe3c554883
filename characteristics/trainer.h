// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/light_description.h"
#include "engine/light_engine.h"

#include <QString>

#include <initializer_list>
#include <optional>

namespace vardelume {

// The lamps of the four cardinal buoys of the panel.
struct CardinalLamps
{
    Lamp &CardN;
    Lamp &CardE;
    Lamp &CardS;
    Lamp &CardW;
};

// The characteristic interpreter: reads the typed characteristic, builds one period of its light into
// Pattern and plays it once. Its names are the original system's, kept on purpose: docs/ARCHITECTURE.md.
class Trainer : public LightEngine
{
public:
    using LightEngine::LightEngine;

    QString CharText;  // the characteristic as typed
    QString CharLower; // the same in lower case
    QString Prefix;    // its first three characters, blank-padded

    QString GroupText;      // three characters after the first "("
    QString AddedGroupText; // three characters after the first "+"
    qint16 GroupCount = 0;
    qint16 GroupLast = 0;
    qint16 AddedGroupEnd = 0;

    QString MorseLetter;
    float DotTime = 0.0f;
    float DashTime = 0.0f;

    // What the main lamp plays while it plays: the characteristic as typed, its colours, its period.
    std::optional<WhatPlays> whatPlays() const;

    // Recognises the characteristic by its prefix, builds one period and plays it.
    void DoPar();
    // Whether a characteristic's prefix names a light that DoPar builds (its counts are not checked).
    static bool knows(const QString &characteristic);

    void DoParG();   // Fl(n), Q(n)
    void DoParGVQ(); // VQ(n)
    void DoParO();   // Oc(n)
    void DoParC();   // Fl(n+m)
    void DoParCO();  // Oc(n+m)
    void DoMor();    // Mo(letter)

    QString Direction; // the cardinal lamp that plays: N, E, S or W

    // The lamps that the cardinal lights play on; they must outlive the trainer's lights.
    void setCardinalLamps(CardinalLamps lamps) { cardinalLamps_.emplace(lamps); }
    // The clicks of the cardinal lamps: the buoy's light, quick or very quick, is built from the period
    // field as it stands, the light that plays ends, and the new one plays its number of times on the lamp
    // while the other three take no clicks. At its end the period field is empty, the lamp dark and all
    // four lamps take clicks again.
    void CardNClick(bool quick);
    void CardEClick(bool quick);
    void CardSClick(bool quick);
    void CardWClick(bool quick);
    // Plays Pattern once on the cardinal lamp of the letter (N, E, W, S); any other only shows the period.
    void DoCardSeq(const QString &NSEW);

private:
    // Runs the builder of the prefix on `trainer`, when one is given; false when no builder has the prefix.
    static bool dispatch(const QString &prefix, Trainer *trainer);
    // Every light built here starts so: colours chosen, the default period, the period field read.
    void beginLight(float defaultPeriod);
    // Writes one step at Cursor and moves on to the next column.
    void addStep(float seconds, float state);
    // Writes the steps of one period P of a single-phase light.
    using PhaseSteps = void (*)(Trainer &, float P);
    void singlePhase(float defaultPeriod, PhaseSteps steps);
    void quickLight(float unit, float limitPerSecond);
    // The long eclipse that closes an interrupted light, from the period in force.
    using ClosingEclipse = float (*)(const Trainer &);
    void interruptedLight(float defaultPeriod, float unit, float lastStart, ClosingEclipse eclipse);
    void fixedAndFlashing();
    void alternating();

    // The group and added-group counts of a grouped characteristic; false when they cannot be counted
    // in 16 bits, which refuses the light like a count over the limit.
    bool readGroupCount();
    bool readAddedGroupCount(double &added);
    // Writes pairs of steps of one unit each (first state, second state) from column `start` while
    // Cursor <= bound and within the pattern; a group of a grouped light uses up the period as it goes.
    enum class PeriodUse { Kept, UsedUp };
    void writePairs(float start, float bound, float unit, float first, float second,
                    PeriodUse use = PeriodUse::Kept);
    // Fl(n), Q(n) and VQ(n): a group of n flashes of one unit, then dark for the rest of the period.
    void groupOfFlashes(float unit);
    void closeGroup(float state);
    // The composite lights: first group, a separating step, second group, closing step.
    void composite(float first, float second, float separatingSeconds, float separatingState);

    // Plays the cardinal light built in Pattern on one lamp, the others disabled in the order given.
    void playCardinalLight(const QString &letter, int plays, std::initializer_list<Lamp *> others);
    CardinalLamps &cardinalLamps();
    Lamp *cardinalLamp(const QString &letter);

    std::optional<CardinalLamps> cardinalLamps_;
};

} // namespace vardelume

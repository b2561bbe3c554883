// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <span>

namespace vardelume::chart {

// The period that one played cycle takes: the stated one, else the class's usual one, else (for a
// continuous light) one flash cycle. None for a steady light and for a racon without a period.
std::optional<int> playedPeriodMs(const ChartEntry &entry);

// How long a steady light's one lit phase is shown where the entry states no period.
constexpr int SteadyShownMs = 1000;

// The timed phases of one period at chart rates; they add up to playedPeriodMs exactly (a steady
// light: one lit phase, SteadyShownMs long). For a sector light, `sector` picks the colour (an index
// into colours), and for lamps of several colours the lamp; an alternating light changes colour
// within the period. Empty for a racon.
QList<Phase> phasesOfOnePeriod(const ChartEntry &entry, int sector = 0);

// How a form of light is timed at chart rates where the entry lists no phase details. One row per
// form; every number the player uses comes from this table. A row of a particular group ("Q(6)+LFl")
// comes before the general one ("Q(n)+LFl"), which comes before the class ("Q").
struct TimingRule
{
    const char *form;        // "F", "Fl(n)", "Fl(n+m)", "Q(6)+LFl", "Mo", "Al", ...
    int usualPeriodMs;       // where the entry gives none; 0: continuous, one cycle is the period
    int lightMs;             // a flash (Morse: a dot; occulting group: the light between eclipses)
    int eclipseMs;           // the eclipse between flashes of a group (Morse: between dots and dashes)
    int partEclipseMs;       // between the parts of a composite group (Morse: between letters)
    int longFlashMs;         // the long flash of Q(n)+LFl, the flash of LFl
    int longPhaseAtLeastMs;  // the closing phase of the period is never shorter; else the rest shrinks
    int perMinute;           // flashes a minute of a quick light; 0 for the others
    const char *rule;        // the rule in words
    const char *source;      // where it comes from
};

// Every rule, in the order of INT 1 section P.
std::span<const TimingRule> timingRules();

// The flashes one period shows (occulting: the lights between eclipses; alternating: of all colours).
int flashesOfOnePeriod(const ChartEntry &entry);

// How many phases one period of the entry would have, counted before any is made.
qint64 phaseCountOf(const ChartEntry &entry);

// Why the entry cannot be played as its class where the trainer times it, such as "Q(6)+LFl needs
// at least 9 s: six quick flashes and a long flash of 2 s"; none when it plays.
std::optional<QString> timingRefusal(const ChartEntry &entry);

// The row that times this entry; nullptr for a racon. An alternating light is timed by the row of its
// rhythm ("Al.Fl" by "Fl"), a plain "Al.WR" by "Al".
const TimingRule *timingRuleFor(const ChartEntry &entry);

} // namespace vardelume::chart

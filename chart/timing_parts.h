// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the chart-rate timing: the table's look-up, the sketch of one period and its fitting, shared by
// timing_table, timing_sketch and timing_rules. Only they include this.
#pragma once

#include "chart/timing_rules.h"

namespace vardelume::chart::timing {

inline constexpr qint64 MaxPeriodMs = 3600 * 1000;
inline constexpr qint64 MinPhaseMs = 50;

// The row of the table named by its form ("Fl(n)"); nullptr for none.
const TimingRule *ruleNamed(const QString &form);

inline bool isOcculting(const ChartEntry &entry)
{
    return entry.rhythm == Rhythm::Occulting;
}

// The rates of the quick classes, flashes a minute: INT 1 P10.6 to P10.8 and S-32.
struct QuickRate
{
    const char *speed; // "quick"
    int least;
    int most;
};

QuickRate quickRate(Rhythm r);

// A flash cycle (a flash and its eclipse) keeps the class's rate: 79.5 a minute is no longer quick, but
// 159.5 is not yet ultra quick; ultra quick ends at 300.
bool keepsRate(Rhythm r, qint64 cycleMs);

inline int alternations(const ChartEntry &entry)
{
    return entry.alternating ? int(entry.colours.size()) : 1;
}

// One part of a period (the whole of it, or one colour's share of an alternating light) before it is
// fitted: every phase at its rule's length, and the one that fills what the period leaves.
struct Sketch
{
    QList<Phase> phases;
    int fill = -1;        // index of the phase that fills
    int fillAtLeast = 0;  // the fill is never shorter; else the others shrink
    qint64 fixedMs() const
    {
        return totalMs(phases) - (fill >= 0 ? phases[fill].ms : 0);
    }
};

inline Phase lit(Colour colour, int ms, bool brighter = false)
{
    return Phase{colour, ms, brighter};
}
inline Phase dark(int ms)
{
    return Phase{std::nullopt, ms, false};
}

Sketch sketchPart(const ChartEntry &entry, const TimingRule &rule, Colour c, int periodMs);
// Fits a sketch to its period: shrinks what does not fit, and lets the fill take the rest exactly.
QList<Phase> fit(Sketch s, int periodMs);
// Why one fitted part no longer shows its class; empty when it does. INT 1 P10, S-32, IALA E-110.
QString breach(const ChartEntry &entry, const TimingRule &rule, const QList<Phase> &part);

} // namespace vardelume::chart::timing

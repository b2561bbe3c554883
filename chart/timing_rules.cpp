// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/timing_rules.h"

#include "engine/morse_code.h"

#include <algorithm>
#include <cmath>

namespace vardelume::chart {

namespace {

// Turns a chart entry into the lit and dark phases of one period. A rule is looked up by the
// entry's class, a sketch lays out the phases at the rule's lengths with one phase left to fill,
// fit squeezes that sketch into the period, and breach checks that the result still shows its
// class. An alternating light goes through this once for each colour's share. Phases from a list
// of lights skip the sketch and the class check and are only completed and filled. The refusal
// text and the played phases come from the same path, and an empty list is the signal between the
// steps that a period does not work.
constexpr qint64 MaxPeriodMs = 3600 * 1000;
// Inclusive: a phase of 50 ms passes and one of 49 ms is refused. It is tested after fitting, in
// breach, and on listed phases in timingRefusal; fit itself only insists on 1 ms.
constexpr qint64 MinPhaseMs = 50;

// Sources, named once:
//   IALA E-110: IALA Recommendation E-110, Rhythmic characters of lights on aids to navigation.
//   S-32: IHO S-32, Hydrographic Dictionary (the class definitions that INT 1 section P follows).
//   INT 1: IHO INT 1 / S-4 section P, Lights (P10: the classes and their rates).
//   MBS: IALA Maritime Buoyage System (the cardinal, safe-water and preferred-channel lights, and the
//   emergency wreck marking buoy).
//   Pub. 114: NGA List of Lights Pub. 114 (British Isles, English Channel and North Sea), the entries
//   for England and Wales in data/light-list-england-wales.csv, where its phase details show practice.
//   Morse: ITU-R M.1677, International Morse code (dash three dots, gaps of one and three dots).
//
//                 form        usual  light eclipse part  long  long>=  /min
constexpr TimingRule Rules[] = {
    {"F",          0,     1000, 0,    0,    0,    0,    0,
     "Steady light: it has no period; the lamp holds one lit phase.",
     "S-32 (fixed light: continuous and steady); INT 1 P10.1"},
    {"Al.BuY",     3000,  1000, 500,  0,    0,    500,  0,
     "Emergency wreck marking buoy: blue 1 s, dark 0.5 s, yellow 1 s, dark 0.5 s; period 3 s.",
     "MBS (emergency wreck marking buoy: Al.Bu.Y, Bu 1.0 s + 0.5 s + Y 1.0 s + 0.5 s = 3 s)"},
    {"Al",         4000,  0,    0,    0,    0,    0,    0,
     "Alternating fixed: each colour in turn for an equal share of the period; usual period 2 s a colour.",
     "S-32 (alternating light); the period is the trainer's choice"},
    {"FFl",        5000,  500,  0,    0,    0,    500,  0,
     "Fixed and flashing: a steady light with one brighter flash of 0.5 s a period; usual period 5 s.",
     "S-32 (fixed and flashing light); flash and period as Fl"},
    {"Oc",         5000,  0,    3000, 0,    0,    0,    0,
     "Occulting: one eclipse a quarter of the period, at most 3 s, the light fills the rest; usual period 5 s.",
     "S-32 (light longer than dark, equal eclipses); Pub. 114 (Oc.4s ec. 1.0s, Oc.8s ec. 2.0s, Oc.15s and "
     "Oc.30s ec. 3.0s; 5 s is its commonest Oc period)"},
    {"Oc(n)",      10000, 2000, 1000, 0,    0,    3000, 0,
     "Group occulting: eclipses of 1 s with lights of 2 s between them; the last light fills and stays at "
     "least 3 s. In a short period the lights inside the group shrink first, in whole tenths of a second "
     "and to 1 s at least, the eclipses stay 1 s and the last light stays the longest; usual period 10 s.",
     "S-32 (light longer than dark, equal eclipses); Pub. 114 (Oc.(2) period 10s: ec. 1.0s with lights "
     "of 1.0s to 3.0s between, e.g. fl. 3.0s, ec. 1.0s, fl. 5.0s, ec. 1.0s; 10 s its commonest Oc(n) period)"},
    {"Oc(n+m)",    12000, 2000, 1000, 3000, 0,    4000, 0,
     "Composite group occulting: as Oc(n), with a light of 3 s between the groups and at least 4 s "
     "closing the period; usual period 12 s.",
     "S-32; light between groups and period the trainer's choice"},
    {"Iso",        2000,  0,    0,    0,    0,    0,    0,
     "Isophase: light and dark each half the period; usual period 2 s.",
     "S-32 (all durations of light and darkness equal); Pub. 114 (2 s its commonest Iso period)"},
    {"Fl",         5000,  500,  0,    0,    0,    1000, 0,
     "Flashing: one flash of 0.5 s, the eclipse fills the period and stays at least twice the flash; "
     "usual period 5 s.",
     "IALA E-110 and S-32 (light clearly shorter than dark, under 50 a minute); Pub. 114 (fl. 0.5s its "
     "commonest flash, 5 s its commonest Fl period)"},
    {"Fl(n)",      10000, 500,  1000, 0,    0,    2000, 0,
     "Group flashing: flashes of 0.5 s with eclipses of 1 s between them, the last eclipse fills and stays "
     "at least 2 s; usual period 10 s.",
     "S-32; Pub. 114 (Fl.(3)W. period 10s: fl. 0.5s, ec. 1.0s, fl. 0.5s, ec. 1.0s, fl. 0.5s, ec. 6.5s; "
     "10 s its commonest Fl(n) period)"},
    {"Fl(n+m)",    10000, 500,  1000, 2000, 0,    4000, 0,
     "Composite group flashing: as Fl(n), with an eclipse of 2 s between the groups and at least 4 s "
     "closing the period; usual period 10 s.",
     "S-32; MBS (preferred-channel marks show Fl(2+1)); eclipse between groups and period the trainer's "
     "choice"},
    {"LFl",        10000, 0,    0,    0,    2000, 3000, 0,
     "Long-flashing: one flash of 2 s, the eclipse fills and stays at least 3 s; usual period 10 s.",
     "IALA E-110 and S-32 (a long flash lasts not less than 2 s); MBS (safe water LFl 10 s); Pub. 114 "
     "(L.Fl. period 10s fl. 2.0s, ec. 8.0s; period 5s fl. 2.0s, ec. 3.0s)"},
    {"LFl(n)",     10000, 0,    2500, 0,    2000, 3000, 0,
     "Group long-flashing: flashes of 2 s with eclipses of 2.5 s, the last eclipse fills and stays at "
     "least 3 s; usual period 10 s.",
     "IALA E-110 (long flash 2 s); eclipse and period the trainer's choice"},
    {"Q",          0,     400,  600,  0,    0,    0,    60,
     "Quick: 60 flashes a minute (50 to 79 allowed), a flash of 0.4 s and an eclipse of 0.6 s.",
     "INT 1 P10.6 and S-32 (50 to 79 a minute, usually 50 or 60); flash share the trainer's choice, "
     "kept shorter than the eclipse"},
    {"Q(3)",       10000, 400,  600,  0,    0,    2000, 60,
     "Group quick (3): three quick flashes every 10 s.",
     "MBS (east cardinal mark Q(3) 10 s); Pub. 114 (Q.(3) period 10s)"},
    {"Q(6)+LFl",   15000, 400,  600,  0,    2000, 1000, 60,
     "Six quick flashes and a long flash of 2 s every 15 s.",
     "MBS (south cardinal mark Q(6)+LFl 15 s); Pub. 114 (Q.(6)+L.Fl. period 15s)"},
    {"Q(9)",       15000, 400,  600,  0,    0,    2000, 60,
     "Group quick (9): nine quick flashes every 15 s.",
     "MBS (west cardinal mark Q(9) 15 s); Pub. 114 (Q.(9) period 15s)"},
    {"Q(n)",       10000, 400,  600,  0,    0,    2000, 60,
     "Group quick: n quick flashes, the last eclipse fills and stays at least 2 s; usual period 10 s, "
     "longer by whole 5 s where the group needs it.",
     "INT 1 P10.6 (rate); period as Q(3)"},
    {"Q(n)+LFl",   15000, 400,  600,  0,    2000, 1000, 60,
     "n quick flashes and a long flash of 2 s, the eclipse after it at least 1 s, the light of the period shorter than its dark; usual period 15 s.",
     "INT 1 P10.6; IALA E-110 (long flash 2 s); period as Q(6)+LFl"},
    {"IQ",         10000, 400,  600,  0,    0,    1200, 60,
     "Interrupted quick: quick flashes for half the period, then the eclipse, at least two quick eclipses "
     "long; usual period 10 s.",
     "INT 1 P10.6 and S-32 (quick flashes interrupted by long eclipses of constant length); share and "
     "period the trainer's choice"},
    {"VQ",         0,     200,  300,  0,    0,    0,    120,
     "Very quick: 120 flashes a minute (80 to 159 allowed), a flash of 0.2 s and an eclipse of 0.3 s.",
     "INT 1 P10.7 and S-32 (80 to 159 a minute, usually 100 or 120); flash share the trainer's choice"},
    {"VQ(3)",      5000,  200,  300,  0,    0,    1000, 120,
     "Group very quick (3): three very quick flashes every 5 s.",
     "MBS (east cardinal mark VQ(3) 5 s); Pub. 114 (V.Q.(3) period 5s)"},
    {"VQ(6)+LFl",  10000, 200,  300,  0,    2000, 1000, 120,
     "Six very quick flashes and a long flash of 2 s every 10 s.",
     "MBS (south cardinal mark VQ(6)+LFl 10 s); Pub. 114 (V.Q.(6)+L.Fl. period 10s)"},
    {"VQ(9)",      10000, 200,  300,  0,    0,    1000, 120,
     "Group very quick (9): nine very quick flashes every 10 s.",
     "MBS (west cardinal mark VQ(9) 10 s); Pub. 114 (V.Q.(9) period 10s)"},
    {"VQ(n)",      5000,  200,  300,  0,    0,    1000, 120,
     "Group very quick: n very quick flashes, the last eclipse fills and stays at least 1 s; usual "
     "period 5 s, longer by whole 5 s where the group needs it.",
     "INT 1 P10.7 (rate); period as VQ(3)"},
    {"VQ(n)+LFl",  10000, 200,  300,  0,    2000, 1000, 120,
     "n very quick flashes and a long flash of 2 s, the eclipse after it at least 1 s, the light of the period shorter than its dark; usual period 10 s.",
     "INT 1 P10.7; IALA E-110 (long flash 2 s); period as VQ(6)+LFl"},
    {"IVQ",        10000, 200,  300,  0,    0,    600,  120,
     "Interrupted very quick: very quick flashes for half the period, then the eclipse, at least two very "
     "quick eclipses long; usual period 10 s.",
     "INT 1 P10.7 and S-32; share and period the trainer's choice"},
    {"UQ",         0,     100,  150,  0,    0,    0,    240,
     "Ultra quick: 240 flashes a minute (160 or more, at most 300), a flash of 0.1 s and an eclipse of 0.15 s.",
     "INT 1 P10.8 and S-32 (160 or more a minute, usually 240 to 300); IALA E-110 (not above 300 a "
     "minute, lest it look steady)"},
    {"IUQ",        10000, 100,  150,  0,    0,    300,  240,
     "Interrupted ultra quick: ultra quick flashes for half the period, then the eclipse, at least two "
     "ultra quick eclipses long; usual period 10 s.",
     "INT 1 P10.8 and S-32; share and period the trainer's choice"},
    {"Mo",         15000, 500,  500,  1500, 0,    1500, 0,
     "Morse: a dot of 0.5 s, a dash of three dots, one dot between the signs of a letter and three between "
     "letters, the last eclipse fills and stays at least three dots; usual period 15 s.",
     "IALA E-110 and S-32 (two clearly different durations of light); Morse (proportions); Pub. 114 "
     "(Mo.(D) period 12s: fl. 3.0s, ec. 1.0s, fl. 1.0s, ec. 1.0s, fl. 1.0s, ec. 5.0s; every Mo.(U) "
     "period 15s)"},
    {"listed",     0,     0,    0,    0,    0,    0,    0,
     "Phase details of a list of lights are played as listed; a group listed shorter than its flashes "
     "repeats its last flash and eclipse; the last eclipse (of an occulting light, the last light) fills "
     "the period; with no period the listed phases make it. A list that shows no light, or more flashes "
     "than the named group, is refused; one whose timing is that of another class plays as listed and "
     "the reading says which class the timing shows.",
     "Pub. 114 (Fl.(2)W. period 10s: fl. 1.5s, ec. 2.0s lists the first flash only)"},
    {"groups",     0,     0,    0,    0,    0,    0,    0,
     "Where a group does not fit its period, every phase but the closing one shrinks in proportion, as "
     "long as the light keeps its class: quick 50 to 79 flashes a minute, very quick 80 to 159, ultra "
     "quick 160 to 300, a flashing light fewer than 50, a flash shorter than its eclipse, a long flash "
     "at least 2 s, phases of 0.05 s at least; otherwise the entry is refused, with the least period "
     "that holds the class. A continuous quick light's period is its flash cycle, at the class's rate. "
     "Where no period is given, the usual one grows by whole 5 s until the group fits.",
     "INT 1 P10.4 to P10.8, S-32 and IALA E-110 (the classes); shrinking is the trainer's choice"},
    {"sum",        0,     0,    0,    0,    0,    0,    0,
     "Phases are whole milliseconds; the phase that fills the period takes what the others leave, so "
     "one period adds up to its length exactly.",
     "the trainer's choice"},
};

// Compares the whole form, so "Q(3)" never matches "Q". The result points into the constant table:
// it stays valid for the whole run, nobody owns it, and it is null when no row has that form.
const TimingRule *ruleNamed(const QString &form)
{
    for (const TimingRule &rule : Rules)
        if (form == QLatin1String(rule.form))
            return &rule;
    return nullptr;
}

bool isOcculting(const ChartEntry &entry)
{
    return entry.rhythm == Rhythm::Occulting;
}

// The rates of the quick classes, flashes a minute: INT 1 P10.6 to P10.8 and S-32.
struct QuickRate
{
    const char *speed; // "quick"
    int least;
    // In whole flashes a minute. keepsRate lets a rate run up to, but not onto, the next whole
    // number, except at 300, which is a hard end.
    int most;
};

// The default also answers for rhythms that are not quick at all: classNeeds asks for the rate
// before it has looked at the class, and then uses it only in the quick branches.
QuickRate quickRate(Rhythm r)
{
    switch (speedOf(r)) {
    case Speed::VeryQuick: return {"very quick", 80, 159};
    case Speed::UltraQuick: return {"ultra quick", 160, 300};
    default: return {"quick", 50, 79};
    }
}

// A flash cycle (a flash and its eclipse) keeps the class's rate: 79.5 a minute is no longer quick, but
// 159.5 is not yet ultra quick; ultra quick ends at 300.
bool keepsRate(Rhythm r, qint64 cycleMs)
{
    const QuickRate rate = quickRate(r);
    // Worked in floating point so that the fraction counts; whole-number division would turn 79.47
    // into 79. A cycle of 0 gives infinity, which fails the top limit.
    const double perMinute = 60000.0 / double(cycleMs);
    // The quick classes meet without a gap: a cycle of 755 ms is 79.47 a minute and still counts
    // as quick, one of 750 ms is exactly 80 and belongs to very quick.
    const bool belowTop = rate.most == 300 ? perMinute <= 300 : perMinute < rate.most + 1;
    return perMinute >= rate.least && belowTop;
}

// The number of equal shares a period is cut into. Callers divide by it, so an alternating entry
// must have its colours by then. Several colours without alternation are sectors and count as one
// share.
int alternations(const ChartEntry &entry)
{
    return entry.alternating ? int(entry.colours.size()) : 1;
}

// One part of a period (the whole of it, or one colour's share of an alternating light) before it is
// fitted: every phase at its rule's length, and the one that fills what the period leaves.
struct Sketch
{
    QList<Phase> phases;
    // While it is -1 the sketch has no phase to take up the rest, and fit gives back an empty
    // list.
    int fill = -1;        // index of the phase that fills
    int fillAtLeast = 0;  // the fill is never shorter; else the others shrink
    // Leaves the filling phase out whatever length it holds at the time, since a sketch may give
    // it 0 or the whole share.
    qint64 fixedMs() const
    {
        return totalMs(phases) - (fill >= 0 ? phases[fill].ms : 0);
    }
};

// The brighter mark tells the flash of a fixed and flashing light from its steady light, as both
// phases are lit in the same colour.
Phase lit(Colour colour, int ms, bool brighter = false)
{
    return Phase{colour, ms, brighter};
}
Phase dark(int ms)
{
    return Phase{std::nullopt, ms, false};
}

// Quick flashes of a group, each a flash and its eclipse, the eclipse of the last one filling.
void quickFlashes(Sketch &s, const TimingRule &rule, Colour c, int count)
{
    // The last flash gets the ordinary eclipse here. The caller either turns that eclipse into the
    // fill or, with a long flash to follow, leaves it as it is and fills after the long flash.
    for (int k = 0; k < count; ++k)
        s.phases << lit(c, rule.lightMs) << dark(rule.eclipseMs);
}

// Group occulting: eclipses at the rule's length; the lights inside a group shrink first (in whole
// tenths, to the eclipse's length at least) so that the last light keeps its least length.
void occultingGroups(Sketch &s, const ChartEntry &entry, const TimingRule &rule, Colour c, int periodMs)
{
    const int parts = int(entry.groups.size());
    // Each eclipse has one light before it. Those lights are of three kinds: inside a group,
    // between two groups, and the single last one, which fills. Oc(2+1) has 1 inside, 1 between
    // and the last.
    const qint64 inside = entry.flashesInGroups() - parts;
    const qint64 between = parts - 1;
    // What is left for light once the eclipses have taken their full length.
    const qint64 lights = qint64(periodMs) - qint64(entry.flashesInGroups()) * rule.eclipseMs;
    qint64 light = rule.lightMs;
    // With groups of one there are no inside lights to shrink, and the test for more than 0 also
    // guards the division below.
    if (inside > 0 && lights - inside * light - between * rule.partEclipseMs < rule.longPhaseAtLeastMs) {
        // Gives the last light its least length first and shares what remains, rounded down to a
        // tenth. Oc(2) in 6.55 s: 4550 ms of light, less 3000, leaves 1550, so the inside light is
        // 1500 and the last light gets 3050.
        light = (lights - between * rule.partEclipseMs - rule.longPhaseAtLeastMs) / inside / 100 * 100;
        // In a very short period the sum above can be negative. Oc(2) in 4 s gives -1000, held at
        // 1000; the last light then gets 1000 too, and breach refuses it as not the longest.
        light = std::clamp<qint64>(light, rule.eclipseMs, rule.lightMs);
    }
    for (int g = 0; g < parts; ++g) {
        for (int k = 0; k < entry.groups[g]; ++k) {
            const bool lastOfGroup = k == entry.groups[g] - 1;
            if (lastOfGroup && g == parts - 1) {
                // Taken before the light is added, so that the index is the light's and not that
                // of the eclipse after it. The period therefore ends light, dark, and breach finds
                // the last light second from the end.
                s.fill = int(s.phases.size());
                s.phases << lit(c, 0);
            } else {
                // For this class partEclipseMs holds the length of the light between two groups,
                // not of an eclipse.
                s.phases << lit(c, int(lastOfGroup ? rule.partEclipseMs : light));
            }
            s.phases << dark(rule.eclipseMs);
        }
    }
}

// periodMs is the share of one colour, not the whole period of an alternating light. Lengths here
// may add up to more than the share; fit deals with that afterwards.
Sketch sketchPart(const ChartEntry &entry, const TimingRule &rule, Colour c, int periodMs)
{
    Sketch s;
    // Call it once the phases are in place: it takes whichever is last at that moment, so the list
    // must not be empty.
    const auto closeWithFill = [&](int atLeast) {
        s.fill = int(s.phases.size()) - 1;
        s.phases[s.fill].ms = 0;
        s.fillAtLeast = atLeast;
    };
    switch (entry.rhythm) {
    case Rhythm::Fixed:
        // The eclipse length tells the two alternating rules apart: with 0 the colours follow each
        // other directly.
        if (entry.alternating && rule.eclipseMs > 0) {
            // Alternating with a dark between the colours: the emergency wreck marking buoy.
            s.phases << lit(c, rule.lightMs) << dark(0);
            // At the usual 3 s each colour has 1500 ms: 1000 lit and 500 dark, which is just the
            // least the fill allows.
            closeWithFill(rule.longPhaseAtLeastMs);
            break;
        }
        // The one phase is also the fill, so nothing counts as fixed and fit sets it back to the
        // full share.
        s.phases << lit(c, periodMs);
        s.fill = 0;
        break;
    case Rhythm::FixedAndFlashing:
        // Both phases are lit: the steady light fills the period, so this class has no dark at
        // all.
        s.phases << lit(c, rule.lightMs, true) << lit(c, 0);
        s.fill = 1;
        s.fillAtLeast = rule.longPhaseAtLeastMs;
        break;
    case Rhythm::Isophase:
        // Half is rounded down and the dark takes the odd millisecond: 2001 ms becomes 1000 lit
        // and 1001 dark.
        s.phases << lit(c, periodMs / 2) << dark(0);
        s.fill = 1;
        break;
    case Rhythm::Occulting:
        if (entry.groups.isEmpty()) {
            // A quarter of the period until the cap of 3 s is met at 12 s. A period of 5 s has
            // 1250 ms dark and 3750 ms lit; one of 15 s has 3000 and 12000. Here the first phase
            // fills, not the last.
            s.phases << lit(c, 0) << dark(std::min(periodMs / 4, rule.eclipseMs));
            s.fill = 0;
            break;
        }
        occultingGroups(s, entry, rule, c, periodMs);
        // The inside lights have already given way, and breach wants the eclipses at exactly the
        // rule's length. A least length here would make fit scale those eclipses as well.
        s.fillAtLeast = 0;
        break;
    case Rhythm::Flashing:
    case Rhythm::LongFlashing: {
        // The long-flashing rules carry their flash in longFlashMs and have 0 in lightMs.
        const int flash = entry.rhythm == Rhythm::LongFlashing ? rule.longFlashMs : rule.lightMs;
        // A single flash is treated as a group of one, so that one loop serves both.
        const QList<int> groups = entry.groups.isEmpty() ? QList<int>{1} : entry.groups;
        // The eclipse after a group's last flash is the longer one between groups; after the very
        // last group it becomes the fill. Fl(2+1) in 10 s: 500, 1000, 500, 2000, 500, and 5500 to
        // close.
        for (int g = 0; g < groups.size(); ++g)
            for (int k = 0; k < groups[g]; ++k)
                s.phases << lit(c, flash) << dark(k == groups[g] - 1 ? rule.partEclipseMs : rule.eclipseMs);
        closeWithFill(rule.longPhaseAtLeastMs);
        break;
    }
    case Rhythm::Quick:
    case Rhythm::VeryQuick:
    case Rhythm::UltraQuick:
        if (entry.groups.isEmpty()) {
            // A continuous quick light: one flash cycle, or the stated period as the cycle.
            const int cycle = 60000 / rule.perMinute;
            // Keeps the rule's share of light at whatever cycle is stated. Quick at a cycle of
            // 1200 ms is lit for 1200 * 400 / 1000 = 480 ms and dark for 720. Whether that rate
            // suits the class is tested in timingRefusal, not in breach.
            s.phases << lit(c, int(std::lround(double(periodMs) * rule.lightMs / cycle))) << dark(0);
            s.fill = 1;
            break;
        }
        quickFlashes(s, rule, c, entry.groups.first());
        // The eclipse of the last quick flash stays at its quick length, and the new dark after
        // the long flash takes over as the fill.
        if (entry.plusLongFlash)
            s.phases << lit(c, rule.longFlashMs) << dark(0);
        closeWithFill(rule.longPhaseAtLeastMs);
        break;
    case Rhythm::InterruptedQuick:
    case Rhythm::InterruptedVeryQuick:
    case Rhythm::InterruptedUltraQuick: {
        const int cycle = rule.lightMs + rule.eclipseMs;
        // One eclipse is added to the half because the last flash needs none inside it. In 10 s,
        // (5000 + 600) / 1000 gives 5 flashes, the last ending at 4400 ms, and 5600 ms of dark. A
        // very short period still gets one flash. phaseCountOf repeats this sum, so change both
        // together.
        quickFlashes(s, rule, c, std::max(1, (periodMs / 2 + rule.eclipseMs) / cycle));
        closeWithFill(rule.longPhaseAtLeastMs);
        break;
    }
    case Rhythm::Morse: {
        const int dot = rule.lightMs;
        for (int l = 0; l < entry.morseLetters.size(); ++l) {
            const QString signs = morseOf(entry.morseLetters[l]);
            for (int k = 0; k < signs.size(); ++k) {
                // A dash is three dots long. The letter D in 15 s gives 1500, 500, 500, 500, 500
                // and a closing dark of 11500.
                s.phases << lit(c, signs[k] == u'-' ? 3 * dot : dot);
                // The gap after the last sign of a letter is the longer one between letters; after
                // the last letter it becomes the fill.
                s.phases << dark(k == signs.size() - 1 ? rule.partEclipseMs : rule.eclipseMs);
            }
        }
        closeWithFill(rule.longPhaseAtLeastMs);
        break;
    }
    }
    return s;
}

// Fits a sketch to its period: shrinks what does not fit, and lets the fill take the rest exactly.
QList<Phase> fit(Sketch s, int periodMs)
{
    // An empty result means "cannot be played in this period", here and in the steps that use it.
    if (s.phases.isEmpty() || s.fill < 0 || periodMs <= 0)
        return {};
    const qint64 fixed = s.fixedMs();
    if (fixed + s.fillAtLeast > periodMs) {
        // The least length of the fill is part of the scale, so the fill shrinks along with the
        // rest. Q(3) in 4 s: 2400 fixed and 2000 for the fill make 4400, so flashes become 364,
        // eclipses 545 and the fill 1818.
        const double f = double(periodMs) / double(fixed + s.fillAtLeast);
        for (int k = 0; k < s.phases.size(); ++k)
            if (k != s.fill)
                s.phases[k].ms = std::max(1, int(std::lround(s.phases[k].ms * f)));
    }
    // Summed again after the rounding, which is why the period comes out exact. In a tiny period
    // the rounded phases may use it all up, and then there is no fit.
    const qint64 rest = periodMs - s.fixedMs();
    if (rest < 1)
        return {};
    s.phases[s.fill].ms = int(rest);
    // Also catches a phase that the rule itself gave no length and that no shrinking has touched.
    for (const Phase &p : s.phases)
        if (p.ms < 1)
            return {};
    return s.phases;
}

// Why one fitted part no longer shows its class; empty when it does. INT 1 P10, S-32, IALA E-110.
QString breach(const ChartEntry &entry, const TimingRule &rule, const QList<Phase> &part)
{
    // Comes first, so that a period far too short is reported by its phase length before its class
    // is looked at.
    for (const Phase &p : part)
        if (p.ms < MinPhaseMs)
            return QStringLiteral("phases of at least 0.05 s");
    const Rhythm r = entry.rhythm;
    const int n = int(part.size());
    // Gives 0 where the next phase is lit or there is none. A flash with no dark after it then
    // fails the test against its eclipse.
    const auto darkAfter = [&](int k) { return k + 1 < n && !part[k + 1].lit() ? part[k + 1].ms : 0; };
    if (r == Rhythm::Flashing || r == Rhythm::LongFlashing) {
        for (int k = 0; k < n; ++k) {
            if (!part[k].lit())
                continue;
            if (part[k].ms >= darkAfter(k))
                return QStringLiteral("each flash shorter than its eclipse");
            // Exactly 50 a minute is a cycle of 1200 ms and already belongs to quick, so the limit
            // itself is refused.
            if (r == Rhythm::Flashing && part[k].ms + darkAfter(k) <= 1200)
                return QStringLiteral("fewer than 50 flashes a minute");
            // Any shrinking of a long flash ends here. A single one therefore needs its full 2 s
            // and 3 s, a period of 5 s.
            if (r == Rhythm::LongFlashing && part[k].ms < rule.longFlashMs)
                return QStringLiteral("long flashes of at least 2 s");
        }
    }
    // A continuous quick light is not tested here; timingRefusal tests its cycle directly.
    if ((isQuick(r) && !entry.groups.isEmpty()) || isInterrupted(r)) {
        // After the loop this is the last lit phase of any kind, which with a long flash added is
        // the long flash itself.
        int lastQuick = -1;
        for (int k = 0; k < n; ++k)
            if (part[k].lit())
                lastQuick = k;
        if (entry.plusLongFlash) {
            // S-32: a flashing light's light, in all, is shorter than its dark.
            const qint64 light = litMs(part);
            // The long flash may not shrink at all. Q(6)+LFl in 9 s just passes: 4.4 s of light
            // against 4.6 s of dark.
            if (part[lastQuick].ms < rule.longFlashMs || light >= totalMs(part) - light)
                return QStringLiteral("a long flash of 2 s");
            lastQuick -= 2; // the quick flash before the long one keeps a quick eclipse
        }
        for (int k = 0; k <= lastQuick; ++k) {
            if (!part[k].lit())
                continue;
            // The last flash of a group has the closing eclipse: its own cycle is as its flash says.
            const bool closing = k == lastQuick && !entry.plusLongFlash;
            // Measured with its closing eclipse, the last flash would look far too slow, so its
            // cycle is worked back from the flash: one shrunk to 364 ms stands for 364 * 1000 /
            // 400 = 910 ms, about 66 a minute.
            const qint64 cycle = closing ? qint64(part[k].ms) * (rule.lightMs + rule.eclipseMs) / rule.lightMs
                                         : part[k].ms + darkAfter(k);
            // The closing flash is excused from the test against its eclipse, but not from the
            // rate.
            if ((!closing && part[k].ms >= darkAfter(k)) || !keepsRate(r, cycle))
                return QStringLiteral("flashes at the rate of the class");
        }
    }
    if (isOcculting(entry) && !entry.groups.isEmpty()) {
        int longest = 0;
        // Stops short of the last two phases, the last light and its eclipse, so that the last
        // light is compared with the others and not with itself.
        for (int k = 0; k < n - 2; ++k)
            if (part[k].lit())
                longest = std::max(longest, part[k].ms);
        // An eclipse of another length means that fit had to scale the group, which this class
        // does not allow.
        for (int k = 0; k < n; ++k)
            if (!part[k].lit() && part[k].ms != rule.eclipseMs)
                return QStringLiteral("eclipses of 1 s");
        // An equal length is not enough: the eye finds the start of the group by the longer light.
        if (part[n - 2].ms <= longest)
            return QStringLiteral("the last light the longest");
    }
    return {};
}

// Numbers outside the table, negative ones too, are written in digits.
QString countWords(int n)
{
    static const char *const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    return n >= 0 && n < 10 ? QString::fromLatin1(words[n]) : QString::number(n);
}

// What the class needs, in words, for the refusal of a period too short: "six quick flashes and a
// long flash of 2 s".
QString classNeeds(const ChartEntry &entry, const QString &breached)
{
    const Rhythm r = entry.rhythm;
    const QuickRate rate = quickRate(r);
    const QString speed = QString::fromLatin1(rate.speed);
    // The order of the tests matters: interrupted lights are dealt with before the branches below,
    // which read the first group and so need one to be there.
    if (isInterrupted(r))
        return QStringLiteral("%1 flashes, at most %2 a minute, and a long eclipse").arg(speed).arg(rate.most);
    if (isQuick(r) && entry.plusLongFlash)
        return QStringLiteral("%1 %2 flashes and a long flash of 2 s").arg(countWords(entry.groups.first()), speed);
    if (isQuick(r))
        return QStringLiteral("%1 %2 flashes, at most %3 a minute").arg(countWords(entry.groups.first()), speed).arg(rate.most);
    if (r == Rhythm::Flashing)
        return (entry.groups.isEmpty() ? QString() : countWords(entry.flashesInGroups()) + u' ')
               + QStringLiteral("flashes shorter than their eclipses, fewer than 50 a minute");
    if (r == Rhythm::LongFlashing)
        return QStringLiteral("long flashes of at least 2 s, each shorter than its eclipse");
    if (isOcculting(entry) && !entry.groups.isEmpty())
        return QStringLiteral("eclipses of 1 s, lights of at least 1 s between them and the last light the longest");
    // Classes without a phrase of their own repeat the breach that was found.
    return breached;
}

// An alternating light goes by the part and ignores the sector; other lights go by the sector,
// which must be a valid index. The part may run past the colours and wraps round, as listedPhases
// passes a running count of lit phases.
Colour partColour(const ChartEntry &entry, int sector, int part)
{
    if (entry.alternating)
        return entry.colours[part % entry.colours.size()];
    return entry.colours[sector];
}

// The phases of one period as the rules time them (no listed details), each part fitted; with
// `why`, the first breach of the class found.
QList<Phase> ruledPhases(const ChartEntry &entry, const TimingRule &rule, int sector, int period, QString *why)
{
    const int parts = alternations(entry);
    QList<Phase> phases;
    for (int part = 0; part < parts; ++part) {
        // The last colour takes what the division leaves, so the shares add up to the period:
        // 10000 ms in three gives 3333, 3333 and 3334.
        const int share = part < parts - 1 ? period / parts : period - (parts - 1) * (period / parts);
        // The share is passed twice because some sketches depend on it, such as the half of an
        // isophase light, and fit needs it to fill.
        const QList<Phase> one = fit(sketchPart(entry, rule, partColour(entry, sector, part), share), share);
        const QString broken = one.isEmpty() ? QStringLiteral("phases of at least 0.05 s") : breach(entry, rule, one);
        if (!broken.isEmpty()) {
            // One failing colour refuses the whole period; no partial list is returned. Callers
            // that want just yes or no pass a null `why`.
            if (why)
                *why = broken;
            return {};
        }
        phases << one;
    }
    return phases;
}

// The flashes (or, for occulting, the lights between eclipses) one period shows.
int appearances(const ChartEntry &entry)
{
    // Classes not named below keep 1 for each colour. The interrupted ones are among them, so
    // phaseCountOf works out their flashes from the rule.
    int n = 1;
    switch (entry.rhythm) {
    case Rhythm::Flashing:
    case Rhythm::LongFlashing:
    case Rhythm::Occulting:
    case Rhythm::Quick:
    case Rhythm::VeryQuick:
    case Rhythm::UltraQuick:
        n = entry.flashesInGroups() + (entry.plusLongFlash ? 1 : 0);
        break;
    case Rhythm::Morse:
        n = morseElementCount(entry.morseLetters);
        break;
    default:
        break;
    }
    // Each colour of an alternating light shows the whole group once.
    return n * alternations(entry);
}

// The listed phases, with a group's last flash and eclipse repeated where the list stops short.
QList<ListedPhase> completedListing(const ChartEntry &entry)
{
    QList<ListedPhase> listed = entry.listedPhases;
    int litCount = 0;
    for (const ListedPhase &p : listed)
        litCount += p.lit ? 1 : 0;
    const int wanted = appearances(entry);
    // Nothing is added unless the list ends in a dark phase with another phase before it; that
    // pair is what gets repeated. Fl(2) listed as 1.5 s and 2.0 s becomes 1.5, 2.0, 1.5, 2.0.
    if (litCount < wanted && listed.size() >= 2 && listed.last().lit == false) {
        const ListedPhase flash = listed[listed.size() - 2];
        const ListedPhase eclipse = listed.last();
        for (; litCount < wanted; ++litCount)
            listed << flash << eclipse;
    }
    return listed;
}

// Listed lengths are never shrunk: a list longer than the period gives an empty result. Time left
// over is added at the end.
QList<Phase> listedPhases(const ChartEntry &entry, int sector, qint64 periodMs)
{
    const QList<ListedPhase> listed = completedListing(entry);
    QList<Phase> phases;
    int litCount = 0;
    for (const ListedPhase &p : listed) {
        // The count moves on with each lit phase, so an alternating light changes colour from
        // flash to flash.
        if (p.lit)
            phases << lit(partColour(entry, sector, litCount++), p.ms);
        else
            phases << dark(p.ms);
    }
    const qint64 rest = periodMs - totalMs(listed);
    if (rest < 0 || phases.isEmpty())
        return {};
    if (rest > 0) {
        if (!phases.last().lit()) {
            int k = int(phases.size()) - 1;
            // An occulting light keeps its listed eclipse, and the light before it is lengthened
            // instead.
            if (isOcculting(entry) && phases.size() >= 2)
                k = int(phases.size()) - 2;
            phases[k].ms += int(rest);
        } else {
            // A list that ends lit gets a dark phase of its own for the rest, one phase more than
            // was listed.
            phases << dark(int(rest));
        }
    }
    return phases;
}

qint64 usualPeriodMs(const ChartEntry &entry, const TimingRule &rule)
{
    // The listing makes the period, with the repeated flashes counted in.
    if (!entry.listedPhases.isEmpty())
        return totalMs(completedListing(entry));
    // A continuous quick light: one flash cycle of each colour.
    if (rule.usualPeriodMs == 0)
        return alternations(entry) * (rule.perMinute > 0 ? 60000 / rule.perMinute : rule.lightMs);
    // The usual period grows by whole 5 s until the group fits (a long Morse word, a big group).
    const int parts = alternations(entry);
    qint64 period = rule.usualPeriodMs;
    // Only the lengths matter here, so any colour will do, and the first sector stands for the
    // others.
    const Sketch s = sketchPart(entry, rule, entry.colours.value(0, Colour::White), int(period / parts));
    const qint64 needed = parts * (s.fixedMs() + s.fillAtLeast);
    // Rounds the shortfall up to whole 5 s. Q(10) needs 4000 + 5400 + 2000 = 11400 ms against
    // 10000, so the period becomes 15000.
    if (needed > period)
        period += (needed - period + 4999) / 5000 * 5000;
    // A group whose lights shrink in steps (occulting) may want a few more seconds still.
    for (int more = 0; more < 12 && period <= MaxPeriodMs && ruledPhases(entry, rule, 0, int(period), nullptr).isEmpty(); ++more)
        period += 5000;
    // After twelve more steps of 5 s the period may still not suit the class; timingRefusal then
    // finds the breach.
    return period;
}

// The period as it plays, unbounded; the reader refuses one of more than an hour.
std::optional<qint64> periodOf(const ChartEntry &entry)
{
    // A racon has no timing rule, so it has a period only where one is stated.
    if (entry.racon)
        return entry.periodMs ? std::optional<qint64>(*entry.periodMs) : std::nullopt;
    // Comes before the stated period: a steady light has none, even when its entry gives one.
    if (entry.steady())
        return std::nullopt;
    // A stated period wins over the sum of the listed phases; whether the list fits into it is
    // tested later.
    if (entry.periodMs)
        return *entry.periodMs;
    const TimingRule *rule = timingRuleFor(entry);
    return rule ? std::optional<qint64>(usualPeriodMs(entry, *rule)) : std::nullopt;
}

} // namespace

int ChartEntry::flashesInGroups() const
{
    int n = 0;
    for (int g : groups)
        n += g;
    // No groups means one flash, not none.
    return groups.isEmpty() ? 1 : n;
}

// The last three rows, "listed", "groups" and "sum", hold explanations and no lengths.
std::span<const TimingRule> timingRules()
{
    return Rules;
}

// Looks from the most exact form to the most general. The result can be null, and callers test for
// it.
const TimingRule *timingRuleFor(const ChartEntry &entry)
{
    if (entry.racon)
        return nullptr;
    if (entry.alternating && entry.rhythm == Rhythm::Fixed) {
        // The two colours may be given in either order, but there must be just these two; a third
        // colour makes it an ordinary alternating light.
        const QList<Colour> wreck{Colour::Blue, Colour::Yellow};
        const QList<Colour> wreckTheOtherWay{Colour::Yellow, Colour::Blue};
        if (entry.colours == wreck || entry.colours == wreckTheOtherWay)
            return ruleNamed(QStringLiteral("Al.BuY"));
        return ruleNamed(QStringLiteral("Al"));
    }
    const QString letters = abbreviation(entry.rhythm);
    const QString plus = entry.plusLongFlash ? QStringLiteral("+LFl") : QString();
    if (!entry.groups.isEmpty()) {
        // Rows for a given count come first, as they can differ from the general one: VQ(9) has a
        // usual period of 10 s where VQ(n) has 5 s.
        if (const TimingRule *exact = ruleNamed(letters + groupsForm(entry.groups) + plus))
            return exact;
        const QString general = entry.groups.size() > 1 ? QStringLiteral("(n+m)") : QStringLiteral("(n)");
        if (const TimingRule *rule = ruleNamed(letters + general + plus))
            return rule;
    }
    return ruleNamed(letters);
}

int flashesOfOnePeriod(const ChartEntry &entry)
{
    return appearances(entry);
}

// Reckons the number of phases without building them, so that phasesOfOnePeriod can turn down a
// huge entry beforehand.
qint64 phaseCountOf(const ChartEntry &entry)
{
    if (entry.racon)
        return 0;
    // The extra one is for the dark phase that may be added when a list ends lit.
    if (!entry.listedPhases.isEmpty())
        return std::max<qint64>(entry.listedPhases.size(), 2 * qint64(appearances(entry))) + 1;
    qint64 perPart = 2 * qint64(appearances(entry) / alternations(entry)) + 2;
    if (isInterrupted(entry.rhythm)) {
        const TimingRule *rule = timingRuleFor(entry);
        const qint64 period = periodOf(entry).value_or(0) / alternations(entry);
        // The same count of flashes as in sketchPart, two phases each. IUQ in an hour gives 7200
        // flashes and 14402 phases, well over the limit of 4000.
        perPart = 2 * ((period / 2 + rule->eclipseMs) / (rule->lightMs + rule->eclipseMs)) + 2;
    }
    return perPart * alternations(entry);
}

// No value means that there is no objection to the timing. An entry without a rule or without
// colours also gets none, as there is nothing to time.
std::optional<QString> timingRefusal(const ChartEntry &entry)
{
    const TimingRule *rule = timingRuleFor(entry);
    if (!rule || entry.colours.isEmpty())
        return std::nullopt;
    const std::optional<qint64> period = periodOf(entry);
    // Must stay ahead of the tests below, which narrow the period to int and build its phases.
    if (period && *period > MaxPeriodMs)
        return QStringLiteral("%1 would need a period of %2 s; a period is at most an hour")
            .arg(classForm(entry), secondsText(*period));
    if (!entry.listedPhases.isEmpty()) {
        // A list that gives fewer flashes than the group names has its last flash and eclipse repeated;
        // they must still fit the period.
        const qint64 listed = totalMs(completedListing(entry));
        if (period && listed > *period)
            return QStringLiteral("%1 with its last listed flash and eclipse repeated takes %2 s, more than the "
                                  "period of %3 s")
                .arg(classForm(entry), secondsText(listed), secondsText(*period));
        // The sector changes colours and not lengths, so the first one will do. A list of one
        // flash of 9.97 s in a period of 10 s leaves a dark of 0.03 s and is refused here.
        for (const Phase &p : listedPhases(entry, 0, period.value_or(0)))
            if (p.ms < MinPhaseMs)
                return QStringLiteral("the listed phases leave %1 s of the period, too short a phase").arg(secondsText(p.ms));
        return std::nullopt;
    }
    if (entry.steady())
        return std::nullopt;
    if (isQuick(entry.rhythm) && !isInterrupted(entry.rhythm) && entry.groups.isEmpty()) {
        // The period has a value by now: racons, steady lights and entries without a rule have
        // already returned. An alternating light is judged by one colour's share.
        const qint64 cycle = *period / alternations(entry);
        if (keepsRate(entry.rhythm, cycle))
            return std::nullopt;
        const QuickRate rate = quickRate(entry.rhythm);
        return QStringLiteral("a %1 light shows %2 to %3 flashes a minute, and a period of %4 s as its flash "
                              "cycle is %5 a minute")
            .arg(QString::fromLatin1(rate.speed))
            .arg(rate.least)
            .arg(rate.most)
            .arg(secondsText(cycle), QString::number(60000.0 / double(cycle), 'g', 3));
    }
    QString why;
    if (!ruledPhases(entry, *rule, 0, int(*period), &why).isEmpty())
        return std::nullopt;
    // The least period, in whole tenths, that keeps the class.
    const auto fits = [&](qint64 ms) { return !ruledPhases(entry, *rule, 0, int(ms), nullptr).isEmpty(); };
    // Starts at the first whole tenth above the period that has just failed: 6340 ms gives 64.
    qint64 low = *period / 100 + 1;
    qint64 high = MaxPeriodMs / 100;
    const QString needs = classNeeds(entry, why);
    // The search below takes it that its upper end fits, so this is tested first. It also catches
    // a failed period of exactly an hour, for which low would start above high.
    if (!fits(high * 100))
        return QStringLiteral("%1 cannot be timed in a period of an hour or less: %2").arg(classForm(entry), needs);
    // Halves the range, with high a tenth that fits and those below low taken as failing. This
    // relies on longer periods fitting once one does.
    while (low < high) {
        const qint64 mid = (low + high) / 2;
        if (fits(mid * 100))
            high = mid;
        else
            low = mid + 1;
    }
    return QStringLiteral("%1 needs at least %2 s: %3").arg(classForm(entry), secondsText(low * 100), needs);
}

std::optional<int> playedPeriodMs(const ChartEntry &entry)
{
    const std::optional<qint64> period = periodOf(entry);
    if (!period)
        return std::nullopt;
    // The cap keeps the value within an int; timingRefusal is what turns longer periods down.
    return int(std::min(*period, MaxPeriodMs));
}

// An empty list means that the light cannot be played; the reason in words comes from
// timingRefusal.
QList<Phase> phasesOfOnePeriod(const ChartEntry &entry, int sector)
{
    const TimingRule *rule = timingRuleFor(entry);
    // The sector must be in range for an alternating light too, although its colours do not depend
    // on it.
    if (!rule || entry.colours.isEmpty() || sector < 0 || sector >= entry.colours.size())
        return {};
    // One lit phase, as long as the stated period or else a set time, so that a steady light also
    // has something to play.
    if (entry.steady())
        return {lit(entry.colours[sector], entry.periodMs.value_or(SteadyShownMs))};
    const std::optional<qint64> period = periodOf(entry);
    // Both limits are tested before any list is built for the result.
    if (!period || *period > MaxPeriodMs || phaseCountOf(entry) > 4000)
        return {};
    if (!entry.listedPhases.isEmpty())
        return listedPhases(entry, sector, *period);
    return ruledPhases(entry, *rule, sector, int(*period), nullptr);
}

} // namespace vardelume::chart

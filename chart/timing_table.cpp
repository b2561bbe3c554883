// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/timing_parts.h"

namespace vardelume::chart {

namespace timing {

namespace {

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
     "Emergency wreck marking buoy, Al.BuY or Al.Fl.BuY: an alternating flashing light, blue 1 s, dark 0.5 s, "
     "yellow 1 s, dark 0.5 s; period 3 s.",
     "MBS (IALA R1001, emergency wreck marking buoy: alternating blue and yellow flashing light, Bu 1.0 s + "
     "0.5 s + Y 1.0 s + 0.5 s = 3 s)"},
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
     "least 3 s. In a short period the lights inside the group shrink first, in whole tenths of a second, "
     "to the eclipse's length, then lights and eclipses together to 0.5 s, then the light between groups; "
     "the eclipses stay equal and the last light the longest; usual period 10 s.",
     "S-32 (light longer than dark, equal eclipses); Pub. 114 (Oc.(2) period 10s: ec. 1.0s with lights "
     "of 1.0s to 3.0s between, e.g. fl. 3.0s, ec. 1.0s, fl. 5.0s, ec. 1.0s; 10 s its commonest Oc(n) period)"},
    {"Oc(n+m)",    12000, 2000, 1000, 3000, 0,    4000, 0,
     "Composite group occulting: as Oc(n), with a light of 3 s between the groups and at least 4 s "
     "closing the period; usual period 12 s.",
     "S-32; the list itself (Pointe de Saire, Oc.(2+1)W. period 10s: fl. 0.6s, ec. 0.6s, fl. 3.8s, ec. 0.6s, "
     "fl. 3.8s, ec. 0.6s); light between groups and usual period the trainer's choice"},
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
     "Phase details of a list of lights are played as listed; a group of flashes listed shorter than its "
     "flashes is completed by its class's rule, the last listed flash and eclipse standing for those of the "
     "group and the rule timing the gap between groups and the long flash (another group repeats its last "
     "flash and eclipse); the last eclipse (of an occulting light, the last light) fills "
     "the period; with no period the listed phases make it. A list that shows no light, or more flashes "
     "than the named group, is refused; one whose timing is that of another class plays as listed and "
     "the reading says which class the timing shows.",
     "Pub. 114 (Fl.(2)W. period 10s: fl. 1.5s, ec. 2.0s lists the first flash only; Fl.(2+1)W. period "
     "15s fl. 0.5s, ec. 1.0s; Q.(6)+L.Fl.W. period 15s fl. 0.2s, ec. 0.8s)"},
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

} // namespace

const TimingRule *ruleNamed(const QString &form)
{
    for (const TimingRule &rule : Rules)
        if (form == QLatin1String(rule.form))
            return &rule;
    return nullptr;
}

} // namespace timing

std::span<const TimingRule> timingRules()
{
    return timing::Rules;
}

const TimingRule *timingRuleFor(const ChartEntry &entry)
{
    if (entry.racon)
        return nullptr;
    // IALA R1001 writes the wreck buoy's light as an alternating flashing light, charts often as Al.Bu.Y.
    const bool wreck = entry.alternating
                       && (entry.colours == QList<Colour>{Colour::Blue, Colour::Yellow}
                           || entry.colours == QList<Colour>{Colour::Yellow, Colour::Blue});
    const bool wreckRhythm = entry.rhythm == Rhythm::Fixed || (entry.rhythm == Rhythm::Flashing && entry.groups.isEmpty());
    if (wreck && wreckRhythm)
        return timing::ruleNamed(QStringLiteral("Al.BuY"));
    if (entry.alternating && entry.rhythm == Rhythm::Fixed)
        return timing::ruleNamed(QStringLiteral("Al"));
    const QString letters = abbreviation(entry.rhythm);
    const QString plus = entry.plusLongFlash ? QStringLiteral("+LFl") : QString();
    if (!entry.groups.isEmpty()) {
        if (const TimingRule *exact = timing::ruleNamed(letters + groupsForm(entry.groups) + plus))
            return exact;
        const QString general = entry.groups.size() > 1 ? QStringLiteral("(n+m)") : QStringLiteral("(n)");
        if (const TimingRule *rule = timing::ruleNamed(letters + general + plus))
            return rule;
    }
    return timing::ruleNamed(letters);
}

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/timing_parts.h"

#include "engine/morse_code.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardelume::chart::timing {

QuickRate quickRate(Rhythm r)
{
    switch (speedOf(r)) {
    case Speed::VeryQuick: return {"very quick", 80, 159};
    case Speed::UltraQuick: return {"ultra quick", 160, 300};
    default: return {"quick", 50, 79};
    }
}

bool keepsRate(Rhythm r, qint64 cycleMs)
{
    const QuickRate rate = quickRate(r);
    const double perMinute = 60000.0 / double(cycleMs);
    const bool belowTop = rate.most == 300 ? perMinute <= 300 : perMinute < rate.most + 1;
    return perMinute >= rate.least && belowTop;
}

namespace {

// Quick flashes of a group, each a flash and its eclipse, the eclipse of the last one filling.
void quickFlashes(Sketch &s, const TimingRule &rule, Colour c, int count)
{
    for (int k = 0; k < count; ++k)
        s.phases << lit(c, rule.lightMs) << dark(rule.eclipseMs);
}

// The lengths of a group occulting light: the light inside a group, the eclipse, the light between groups.
struct OccultingLengths
{
    qint64 light;
    qint64 eclipse;
    qint64 between;
};

// Group occulting: at the rule's lengths where they fit with the closing light at its least; else the light
// inside a group shrinks to the eclipse's length. Where the closing light would still not be the longest,
// as real lights of the list are timed (Pointe de Saire, Oc.(2+1)W. period 10s: fl. 0.6s, ec. 0.6s,
// fl. 3.8s, ec. 0.6s, fl. 3.8s, ec. 0.6s), eclipses and lights shrink together to 0.5 s, in whole
// tenths, then the light between groups.
OccultingLengths occultingLengths(const ChartEntry &entry, const TimingRule &rule, int periodMs)
{
    constexpr qint64 Least = 500;
    const qint64 flashes = entry.flashesInGroups();
    const qint64 inside = flashes - qint64(entry.groups.size());
    const qint64 between = qint64(entry.groups.size()) - 1;
    OccultingLengths l{rule.lightMs, rule.eclipseMs, rule.partEclipseMs};
    const auto closing = [&] { return periodMs - flashes * l.eclipse - inside * l.light - between * l.between; };
    while (closing() < rule.longPhaseAtLeastMs && inside > 0 && l.light > l.eclipse)
        l.light -= 100;
    // The closing light is longer than the lights inside a group, and no shorter than one between groups.
    const auto lastLongest = [&] { return (inside == 0 || closing() > l.light) && closing() >= (between > 0 ? l.between : 0); };
    while (!lastLongest() && l.eclipse > Least) {
        l.eclipse -= 100;
        l.light = std::min(l.light, std::max(l.eclipse, Least));
    }
    // The light between groups stays longer than those inside them, or the groups could not be told apart.
    while (between > 0 && !lastLongest() && l.between - 100 > std::max(l.light, Least - 100))
        l.between -= 100;
    return l;
}

void occultingGroups(Sketch &s, const ChartEntry &entry, const TimingRule &rule, Colour c, int periodMs)
{
    const int parts = int(entry.groups.size());
    const OccultingLengths l = occultingLengths(entry, rule, periodMs);
    for (int g = 0; g < parts; ++g) {
        for (int k = 0; k < entry.groups[g]; ++k) {
            const bool lastOfGroup = k == entry.groups[g] - 1;
            if (lastOfGroup && g == parts - 1) {
                s.fill = int(s.phases.size());
                s.phases << lit(c, 0);
            } else {
                s.phases << lit(c, int(lastOfGroup ? l.between : l.light));
            }
            s.phases << dark(int(l.eclipse));
        }
    }
}

} // namespace

Sketch sketchPart(const ChartEntry &entry, const TimingRule &rule, Colour c, int periodMs)
{
    Sketch s;
    const auto closeWithFill = [&](int atLeast) {
        s.fill = int(s.phases.size()) - 1;
        s.phases[s.fill].ms = 0;
        s.fillAtLeast = atLeast;
    };
    switch (entry.rhythm) {
    case Rhythm::Fixed:
        if (entry.alternating && rule.eclipseMs > 0) {
            // Alternating with a dark between the colours: the emergency wreck marking buoy.
            s.phases << lit(c, rule.lightMs) << dark(0);
            closeWithFill(rule.longPhaseAtLeastMs);
            break;
        }
        s.phases << lit(c, periodMs);
        s.fill = 0;
        break;
    case Rhythm::FixedAndFlashing:
        s.phases << lit(c, rule.lightMs, true) << lit(c, 0);
        s.fill = 1;
        s.fillAtLeast = rule.longPhaseAtLeastMs;
        break;
    case Rhythm::Isophase:
        s.phases << lit(c, periodMs / 2) << dark(0);
        s.fill = 1;
        break;
    case Rhythm::Occulting:
        if (entry.groups.isEmpty()) {
            s.phases << lit(c, 0) << dark(std::min(periodMs / 4, rule.eclipseMs));
            s.fill = 0;
            break;
        }
        occultingGroups(s, entry, rule, c, periodMs);
        s.fillAtLeast = 0;
        break;
    case Rhythm::Flashing:
    case Rhythm::LongFlashing: {
        const int flash = entry.rhythm == Rhythm::LongFlashing ? rule.longFlashMs : rule.lightMs;
        const QList<int> groups = entry.groups.isEmpty() ? QList<int>{1} : entry.groups;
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
            s.phases << lit(c, int(std::lround(double(periodMs) * rule.lightMs / cycle))) << dark(0);
            s.fill = 1;
            break;
        }
        quickFlashes(s, rule, c, entry.groups.first());
        if (entry.plusLongFlash)
            s.phases << lit(c, rule.longFlashMs) << dark(0);
        closeWithFill(rule.longPhaseAtLeastMs);
        break;
    case Rhythm::InterruptedQuick:
    case Rhythm::InterruptedVeryQuick:
    case Rhythm::InterruptedUltraQuick: {
        const int cycle = rule.lightMs + rule.eclipseMs;
        quickFlashes(s, rule, c, std::max(1, (periodMs / 2 + rule.eclipseMs) / cycle));
        closeWithFill(rule.longPhaseAtLeastMs);
        break;
    }
    case Rhythm::Morse: {
        const int dot = rule.lightMs;
        for (int l = 0; l < entry.morseLetters.size(); ++l) {
            const QString signs = morseOf(entry.morseLetters[l]);
            for (int k = 0; k < signs.size(); ++k) {
                s.phases << lit(c, signs[k] == u'-' ? 3 * dot : dot);
                s.phases << dark(k == signs.size() - 1 ? rule.partEclipseMs : rule.eclipseMs);
            }
        }
        closeWithFill(rule.longPhaseAtLeastMs);
        break;
    }
    }
    return s;
}

QList<Phase> fit(Sketch s, int periodMs)
{
    if (s.phases.isEmpty() || s.fill < 0 || periodMs <= 0)
        return {};
    const qint64 fixed = s.fixedMs();
    if (fixed + s.fillAtLeast > periodMs) {
        const double f = double(periodMs) / double(fixed + s.fillAtLeast);
        for (int k = 0; k < s.phases.size(); ++k)
            if (k != s.fill)
                s.phases[k].ms = std::max(1, int(std::lround(s.phases[k].ms * f)));
    }
    const qint64 rest = periodMs - s.fixedMs();
    if (rest < 1)
        return {};
    s.phases[s.fill].ms = int(rest);
    for (const Phase &p : s.phases)
        if (p.ms < 1)
            return {};
    return s.phases;
}

// Why one fitted part no longer shows its class; empty when it does. INT 1 P10, S-32, IALA E-110.
QString breach(const ChartEntry &entry, const TimingRule &rule, const QList<Phase> &part)
{
    for (const Phase &p : part)
        if (p.ms < MinPhaseMs)
            return QStringLiteral("phases of at least 0.05 s");
    // The wreck buoy's flashes are longer than its eclipses, as IALA R1001 times them.
    if (QLatin1String(rule.form) == QLatin1String("Al.BuY"))
        return {};
    const Rhythm r = entry.rhythm;
    const int n = int(part.size());
    const auto darkAfter = [&](int k) { return k + 1 < n && !part[k + 1].lit() ? part[k + 1].ms : 0; };
    if (r == Rhythm::Flashing || r == Rhythm::LongFlashing) {
        for (int k = 0; k < n; ++k) {
            if (!part[k].lit())
                continue;
            if (part[k].ms >= darkAfter(k))
                return QStringLiteral("each flash shorter than its eclipse");
            if (r == Rhythm::Flashing && part[k].ms + darkAfter(k) <= 1200)
                return QStringLiteral("fewer than 50 flashes a minute");
            if (r == Rhythm::LongFlashing && part[k].ms < rule.longFlashMs)
                return QStringLiteral("long flashes of at least 2 s");
        }
    }
    if ((isQuick(r) && !entry.groups.isEmpty()) || isInterrupted(r)) {
        int lastQuick = -1;
        for (int k = 0; k < n; ++k)
            if (part[k].lit())
                lastQuick = k;
        if (entry.plusLongFlash) {
            // S-32: a flashing light's light, in all, is shorter than its dark.
            const qint64 light = litMs(part);
            if (part[lastQuick].ms < rule.longFlashMs || light >= totalMs(part) - light)
                return QStringLiteral("a long flash of 2 s");
            lastQuick -= 2; // the quick flash before the long one keeps a quick eclipse
        }
        for (int k = 0; k <= lastQuick; ++k) {
            if (!part[k].lit())
                continue;
            // The last flash of a group has the closing eclipse: its own cycle is as its flash says.
            const bool closing = k == lastQuick && !entry.plusLongFlash;
            const qint64 cycle = closing ? qint64(part[k].ms) * (rule.lightMs + rule.eclipseMs) / rule.lightMs
                                         : part[k].ms + darkAfter(k);
            if ((!closing && part[k].ms >= darkAfter(k)) || !keepsRate(r, cycle))
                return QStringLiteral("flashes at the rate of the class");
        }
    }
    if (isOcculting(entry) && !entry.groups.isEmpty()) {
        int longest = 0;
        int shortest = std::numeric_limits<int>::max();
        for (int k = 0; k < n - 2; ++k) {
            if (part[k].lit()) {
                longest = std::max(longest, part[k].ms);
                shortest = std::min(shortest, part[k].ms);
            }
        }
        // Equal eclipses of 0.5 s to the rule's, the closing light the longest (it may equal the light
        // between groups, as at Pointe de Saire).
        for (int k = 0; k < n; ++k)
            if (!part[k].lit() && (part[k].ms != part[n - 1].ms || part[k].ms < 500 || part[k].ms > rule.eclipseMs))
                return QStringLiteral("equal eclipses of 0.5 to 1 s");
        const bool composite = entry.groups.size() > 1;
        const bool inside = entry.flashesInGroups() > entry.groups.size();
        if (part[n - 2].ms < longest || (!composite && part[n - 2].ms == longest))
            return QStringLiteral("the last light the longest");
        if (composite && inside && shortest == longest)
            return QStringLiteral("a longer light between the groups");
    }
    return {};
}

} // namespace vardelume::chart::timing

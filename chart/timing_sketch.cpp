// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/timing_parts.h"

#include "engine/morse_code.h"

#include <algorithm>
#include <cmath>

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

// Group occulting: eclipses at the rule's length; the lights inside a group shrink first (in whole
// tenths, to the eclipse's length at least) so that the last light keeps its least length.
void occultingGroups(Sketch &s, const ChartEntry &entry, const TimingRule &rule, Colour c, int periodMs)
{
    const int parts = int(entry.groups.size());
    const qint64 inside = entry.flashesInGroups() - parts;
    const qint64 between = parts - 1;
    const qint64 lights = qint64(periodMs) - qint64(entry.flashesInGroups()) * rule.eclipseMs;
    qint64 light = rule.lightMs;
    if (inside > 0 && lights - inside * light - between * rule.partEclipseMs < rule.longPhaseAtLeastMs) {
        light = (lights - between * rule.partEclipseMs - rule.longPhaseAtLeastMs) / inside / 100 * 100;
        light = std::clamp<qint64>(light, rule.eclipseMs, rule.lightMs);
    }
    for (int g = 0; g < parts; ++g) {
        for (int k = 0; k < entry.groups[g]; ++k) {
            const bool lastOfGroup = k == entry.groups[g] - 1;
            if (lastOfGroup && g == parts - 1) {
                s.fill = int(s.phases.size());
                s.phases << lit(c, 0);
            } else {
                s.phases << lit(c, int(lastOfGroup ? rule.partEclipseMs : light));
            }
            s.phases << dark(rule.eclipseMs);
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
        for (int k = 0; k < n - 2; ++k)
            if (part[k].lit())
                longest = std::max(longest, part[k].ms);
        for (int k = 0; k < n; ++k)
            if (!part[k].lit() && part[k].ms != rule.eclipseMs)
                return QStringLiteral("eclipses of 1 s");
        if (part[n - 2].ms <= longest)
            return QStringLiteral("the last light the longest");
    }
    return {};
}

} // namespace vardelume::chart::timing

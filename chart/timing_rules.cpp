// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/timing_rules.h"

#include "chart/entry_words.h"
#include "chart/timing_parts.h"
#include "engine/morse_code.h"

#include <algorithm>
#include <cmath>

namespace vardelume::chart {

using namespace timing;

namespace {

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
        return QStringLiteral("equal eclipses of 0.5 to 1 s, lights of at least 0.5 s between them and the last light the longest");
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

// A group the list stops short of, completed by the class's rule: its last listed flash and eclipse stand
// for the flashes and eclipses of the group, the rule times the gap between groups and the long flash
// (Pub. 114: Fl.(2+1)W. period 15s fl. 0.5s, ec. 1.0s; Q.(6)+L.Fl.W. period 15s fl. 0.2s, ec. 0.8s). The
// phase that closes the period takes the listed eclipse; the period's rest is added to it. Empty where the
// rule's shape does not begin as the list does.
QList<ListedPhase> listingByRule(const ChartEntry &entry, const QList<ListedPhase> &listed)
{
    const TimingRule *rule = timingRuleFor(entry);
    const bool flashes = entry.rhythm == Rhythm::Flashing || entry.rhythm == Rhythm::LongFlashing
                         || (isQuick(entry.rhythm) && !isInterrupted(entry.rhythm));
    if (!rule || entry.alternating || !flashes || entry.groups.isEmpty())
        return {};
    TimingRule r = *rule;
    const auto lastOf = [&](bool lit) {
        for (auto it = listed.rbegin(); it != listed.rend(); ++it)
            if (it->lit == lit)
                return it->ms;
        return lit ? r.lightMs : r.eclipseMs;
    };
    (entry.rhythm == Rhythm::LongFlashing ? r.longFlashMs : r.lightMs) = lastOf(true);
    r.eclipseMs = lastOf(false);
    const Sketch sketch = sketchPart(entry, r, Colour::White, entry.periodMs.value_or(r.usualPeriodMs));
    if (sketch.fill < 0 || sketch.phases.size() < listed.size())
        return {};
    QList<ListedPhase> completed;
    for (qsizetype k = 0; k < sketch.phases.size(); ++k) {
        const Phase &p = sketch.phases.at(k);
        if (k < listed.size() && listed.at(k).lit != p.lit())
            return {};
        completed << (k < listed.size() ? listed.at(k) : ListedPhase{p.lit(), k == sketch.fill ? r.eclipseMs : p.ms});
    }
    return completed;
}

// The listed phases, completed where the list stops short of the group: by the class's rule, else by
// repeating the last flash and eclipse.
QList<ListedPhase> completedListing(const ChartEntry &entry)
{
    QList<ListedPhase> listed = entry.listedPhases;
    int litCount = 0;
    for (const ListedPhase &p : listed)
        litCount += p.lit ? 1 : 0;
    const int wanted = appearances(entry);
    if (litCount >= wanted)
        return listed;
    if (const QList<ListedPhase> byRule = listingByRule(entry, listed); !byRule.isEmpty())
        return byRule;
    if (listed.size() >= 2 && listed.last().lit == false) {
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

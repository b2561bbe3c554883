// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/learner_light.h"

#include "chart/timing_rules.h"
#include "quiz/judging.h"

#include <QRegularExpression>

namespace vardelume {

using chart::ChartEntry;
using chart::Colour;

namespace {

bool rightColours(const ChartEntry &right, int sector, const ChartEntry &given)
{
    return sameColours(right, given) || sameColours(seenInSector(right, sector), given);
}

QList<Colour> rightColoursFor(const ChartEntry &right, int sector, const ChartEntry &given)
{
    const QList<Colour> seen = seenInSector(right, sector).colours;
    if (right.alternating == given.alternating)
        return seen;
    // An alternating learner's light keeps the colours it alternates; a steady-coloured one takes the colour seen.
    return given.alternating ? given.colours : QList<Colour>{seen.first()};
}

// No period named is taken as the right one, as is one within the judging's tenth.
bool periodRight(const ChartEntry &right, const ChartEntry &given)
{
    return !given.periodMs || samePeriod(right, given);
}

// The period the right light repeats in, stated or its class's usual one; none for a continuous light,
// whose one flash cycle is no period another class could take.
std::optional<int> periodOf(const ChartEntry &right)
{
    if (right.periodMs || right.steady())
        return right.periodMs;
    const chart::TimingRule *rule = chart::timingRuleFor(right);
    return rule && rule->usualPeriodMs > 0 ? chart::playedPeriodMs(right) : std::nullopt;
}

bool plays(const ChartEntry &entry)
{
    return !chart::timingRefusal(entry) && !chart::phasesOfOnePeriod(entry).isEmpty();
}

} // namespace

ChartEntry asTheLearnerNamedIt(const ChartEntry &right, int sector, const ChartEntry &given, bool coloursNamed)
{
    if (right.racon || given.racon)
        return given;
    ChartEntry drawn = given;
    if (!coloursNamed || rightColours(right, sector, given))
        drawn.colours = rightColoursFor(right, sector, given);
    if (!plays(drawn))
        drawn.colours = given.colours;
    // A period of the learner's own stands beside the right one only where it was the mistake.
    const std::optional<int> rightPeriod = periodOf(right);
    if (rightPeriod && periodRight(right, given) && !given.steady()) {
        ChartEntry timed = drawn;
        timed.periodMs = rightPeriod;
        if (plays(timed))
            return timed;
    }
    if (plays(drawn))
        return drawn;
    drawn.periodMs.reset();
    return drawn;
}

bool namesColours(const QString &typed, const ChartEntry &given)
{
    if (given.colours != QList<Colour>{Colour::White})
        return true;
    // Bracketed letters are groups, Morse letters, notes or how the lamps stand, never a colour.
    QString outside = typed;
    outside.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
    return outside.contains(u'W', Qt::CaseInsensitive);
}

} // namespace vardelume

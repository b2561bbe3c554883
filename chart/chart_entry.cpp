// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_entry.h"

namespace vardelume::chart {

namespace {

template<typename P, typename Counts> qint64 lengthOf(const QList<P> &phases, Counts counts)
{
    qint64 sum = 0;
    for (const P &phase : phases)
        if (counts(phase))
            sum += phase.ms;
    return sum;
}

} // namespace

std::optional<Colour> colourOfLetters(const QString &letters)
{
    for (Colour c : AllColours)
        if (abbreviation(c).compare(letters, Qt::CaseInsensitive) == 0)
            return c;
    return std::nullopt;
}

QString colourLettersPattern()
{
    QStringList longer, single;
    for (Colour c : AllColours)
        (abbreviation(c).size() > 1 ? longer : single) << abbreviation(c);
    return (longer + single).join(u'|');
}

Speed speedOf(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Quick:
    case Rhythm::InterruptedQuick: return Speed::Quick;
    case Rhythm::VeryQuick:
    case Rhythm::InterruptedVeryQuick: return Speed::VeryQuick;
    case Rhythm::UltraQuick:
    case Rhythm::InterruptedUltraQuick: return Speed::UltraQuick;
    default: return Speed::Slower;
    }
}

bool isQuick(Rhythm rhythm)
{
    return speedOf(rhythm) != Speed::Slower;
}

bool isInterrupted(Rhythm rhythm)
{
    return rhythm == Rhythm::InterruptedQuick || rhythm == Rhythm::InterruptedVeryQuick
        || rhythm == Rhythm::InterruptedUltraQuick;
}

QString groupCounts(const QList<int> &groups)
{
    QStringList counts;
    for (int count : groups)
        counts << QString::number(count);
    return counts.join(u'+');
}

QString groupsForm(const QList<int> &groups)
{
    return groups.isEmpty() ? QString() : u'(' + groupCounts(groups) + u')';
}

qint64 totalMs(const QList<Phase> &phases)
{
    return lengthOf(phases, [](const Phase &) { return true; });
}

qint64 totalMs(const QList<ListedPhase> &phases)
{
    return lengthOf(phases, [](const ListedPhase &) { return true; });
}

qint64 litMs(const QList<Phase> &phases)
{
    return lengthOf(phases, [](const Phase &phase) { return phase.lit(); });
}

QString secondsText(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'g', 10);
}

} // namespace vardelume::chart

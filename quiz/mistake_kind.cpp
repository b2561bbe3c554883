// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/mistake_kind.h"

#include "quiz/decks.h"
#include "quiz/judging.h"

#include <QCoreApplication>

namespace vardelume {

namespace {

struct WeakSpotWords
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::WeakSpots)
};

} // namespace

MistakeKind mistakeKind(const Question &q, const std::optional<chart::ChartEntry> &given)
{
    if (q.names == AnswerNames::Mark)
        return MistakeKind::Mark;
    if (!given)
        return MistakeKind::Other;
    // Each as seen from where the question stands: a sector light in the colour of its sector.
    const chart::ChartEntry right = seenInSector(withoutDetails(q.light), q.sector);
    const chart::ChartEntry named = seenInSector(withoutDetails(*given), sectorFacing(*given, q.light, q.sector));
    if (right.rhythm != named.rhythm || right.plusLongFlash != named.plusLongFlash
        || (right.rhythm == chart::Rhythm::Morse && right.morseLetters.compare(named.morseLetters, Qt::CaseInsensitive) != 0))
        return MistakeKind::Rate;
    if (right.groups != named.groups)
        return MistakeKind::Count;
    if (!sameColours(right, named) || right.alternating != named.alternating)
        return MistakeKind::Colour;
    if (!samePeriod(right, named))
        return MistakeKind::Period;
    return MistakeKind::Other;
}

QString mistakeKindName(MistakeKind kind)
{
    switch (kind) {
    case MistakeKind::Rate: return WeakSpotWords::tr("The rhythm or its rate");
    case MistakeKind::Count: return WeakSpotWords::tr("The count");
    case MistakeKind::Colour: return WeakSpotWords::tr("The colour");
    case MistakeKind::Period: return WeakSpotWords::tr("The period");
    case MistakeKind::Mark: return WeakSpotWords::tr("The mark");
    case MistakeKind::Other: break;
    case MistakeKind::Earlier: return WeakSpotWords::tr("Missed when last asked, in an earlier run");
    }
    return WeakSpotWords::tr("Other mistakes");
}

} // namespace vardelume

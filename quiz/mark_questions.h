// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "quiz/question.h"
#include "marks/marks.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QRandomGenerator;

namespace vardelume {

// A question about a mark before its choices are settled: the deck adds the first candidates that differ
// from each other and from the answer, and puts the answer among them.
struct MarkQuestionDraft
{
    Question question;
    Choice answer;
    QList<Choice> candidates; // nearest first; none of them right for the picture in the region named
};

// The cards of the day for a mark: its picture to be named, and its picture with the lights to choose from.
QString whichMarkCard(const Mark &mark);
QString whichLightCard(const Mark &mark);
QStringList dayCards();
// The mark of a card of the day, and whether it asks for the light; null for any other card.
const Mark *markOfDayCard(const QString &card, bool *asksLight = nullptr);
// The mark a card of the Marks deck asks for, by night or by day; null for any other card.
const Mark *markOfCard(const QString &card);

// "Which mark is this?": one of the mark's pictures, its region named where the region changes the colours.
MarkQuestionDraft whichMarkIsThis(const Mark &mark, QRandomGenerator &random);
// "Which light may this mark show?": one of its pictures; the other choices are lights it may not show.
MarkQuestionDraft whichLightMayItShow(const Mark &mark, QRandomGenerator &random);

// A light typed for "Which light may this mark show?" is right when the mark may show it, listed among the
// choices or not; empty for any other question.
std::optional<bool> typedLightOfMarkIsRight(const Question &question, const chart::ChartEntry &typed);

// Whether the buoyage system lets this mark show this light, by its rules, not only the lights listed.
bool mayShowLight(const Mark &mark, const chart::ChartEntry &light);
// The white mark of the buoyage system whose rhythm this is, in any colour ("Q(3)" at any period the east
// cardinal's, "LFl" every 10 s safe water's); null for none.
const Mark *whiteMarkOfRhythm(const chart::ChartEntry &light);
// One of the mark's pictures, to show with a question.
QString pictureFor(const Mark &mark, QRandomGenerator &random);
// What the learner is told of a mark after answering.
QString markDetails(const Mark &mark);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/outcome_words.h"

#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/judging.h"
#include "quiz/mark_mistakes.h"
#include "quiz/mark_questions.h"
#include "quiz/mistakes.h"

#include <QCoreApplication>

namespace vardelume {

namespace {

struct Outcome
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Outcome)
};

// The mark a choice names: of the name chosen and in waters where the question's mark lies; of two such
// (region A and B), the one whose light the choice plays.
const Mark *markChosen(const Question &q, const QString &learnerText, const chart::ChartEntry &given)
{
    const Mark *asked = markOfCard(q.card);
    const Mark *found = nullptr;
    for (const Mark &mark : ialaMarks()) {
        if (markText(mark.name) != learnerText || (asked && !regionsMeet(mark.region, asked->region)))
            continue;
        if (!found || mayShowLight(mark, given))
            found = &mark;
    }
    return found;
}

// By night a mark chosen is wrong for what rules it out for the light shown; by day, for the picture,
// the light chosen is wrong for what the mark may not show; by day the name of a picture needs no words.
QString mistakeOf(const Question &q, const QString &learnerText, const chart::ChartEntry &given)
{
    if (q.mode == AnswerMode::Picture && q.names == AnswerNames::Mark)
        return {};
    const chart::ChartEntry seen = seenInSector(q.light, q.sector);
    if (q.names == AnswerNames::Mark) {
        const Mark *chosen = markChosen(q, learnerText, given);
        return chosen ? whyMarkShowsNot(*chosen, seen) : QString();
    }
    bool asksLight = false;
    if (const Mark *mark = markOfDayCard(q.card, &asksLight); mark && asksLight)
        return whyMarkShowsNot(*mark, withoutDetails(given));
    const chart::ChartEntry givenSeen = seenInSector(withoutDetails(given), sectorFacing(given, q.light, q.sector));
    return mistakeInWords(seen, givenSeen);
}

} // namespace

OutcomeWords outcomeWords(const Question &q, bool right, const QString &learnerText,
                          const std::optional<chart::ChartEntry> &learnerLight)
{
    OutcomeWords words;
    const QString answer = q.choices.value(q.answer).text;
    words.verdict = right ? Outcome::tr("Right: %1.").arg(answer) : Outcome::tr("Not %1: it is %2.").arg(learnerText, answer);
    if (!right && learnerLight)
        words.mistake = mistakeOf(q, learnerText, *learnerLight);
    const Mark *mark = markOfCard(q.card);
    QStringList lines{chart::readingInWords(q.light)};
    // A mark in its own words takes the place of the card's details, which tell the same.
    lines << (mark ? markInWords(*mark) : q.details);
    // Only marks of the buoyage system are bound to their rhythms; a lighthouse or harbour light is free.
    if (q.deck == u"rhythms")
        lines << markOfRhythm(q.light);
    for (const QString &line : std::as_const(lines))
        if (!line.isEmpty() && !words.lines.contains(line) && line != words.mistake)
            words.lines << line;
    words.helpTopic = rhythmHelpTopic(q.light);
    return words;
}

QString missedSummary(const QString &deckTitle, const QList<QuizSession::MissedCard> &missed)
{
    if (missed.isEmpty())
        return {};
    QStringList cards;
    for (const QuizSession::MissedCard &card : missed) {
        QString text = Outcome::tr("%1 (you said %2)").arg(card.rightAnswer, card.learnerAnswer);
        if (card.misses > 1)
            text += Outcome::tr(", missed %1 times").arg(card.misses);
        if (card.rightSince)
            text += Outcome::tr(", right since");
        cards << text;
    }
    return Outcome::tr("Missed in %1: %2.").arg(deckTitle, cards.join(QStringLiteral("; ")));
}

QString periodWords(const chart::ChartEntry &light, int sector)
{
    if (light.steady())
        return Outcome::tr("steady, no period");
    return Outcome::tr("%1\u00a0s a period").arg(chart::secondsText(chart::totalMs(chart::phasesOfOnePeriod(light, sector))));
}

} // namespace vardelume

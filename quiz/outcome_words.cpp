// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/outcome_words.h"

#include "quiz/judging.h"
#include "quiz/mark_questions.h"
#include "quiz/mistakes.h"

#include <QCoreApplication>

namespace vardelume {

namespace {

struct Outcome
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Outcome)
};

// A mark is told apart by its light at night; by day the picture was the question, and its words say why.
QString mistakeOf(const Question &q, const chart::ChartEntry &given)
{
    if (q.mode == AnswerMode::Picture && q.names == AnswerNames::Mark)
        return {};
    const chart::ChartEntry seen = seenInSector(q.light, q.sector);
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
        words.mistake = mistakeOf(q, *learnerLight);
    const Mark *mark = markOfCard(q.card);
    QStringList lines{chart::readingInWords(q.light)};
    // A mark in its own words takes the place of the card's details, which tell the same.
    lines << (mark ? markInWords(*mark) : q.details);
    if (!mark)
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

} // namespace vardelume

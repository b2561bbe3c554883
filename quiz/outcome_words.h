// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/decks.h"
#include "quiz/quiz_session.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vardelume {

// What the learner is told after an answer.
struct OutcomeWords
{
    QString verdict;   // "Right: Fl(2)." or "Not Fl(3): it is Fl(2)."
    QString mistake;   // on a miss, the kind of mistake in one sentence; may be empty
    QStringList lines; // the light in words, the mark, what the card teaches: each once
    QString helpTopic; // the help topic of the right rhythm
};
OutcomeWords outcomeWords(const Question &question, bool right, const QString &learnerText,
                          const std::optional<chart::ChartEntry> &learnerLight);

// The period of one played cycle of a light, in the words of a strip's caption: "10 s a period", or
// "steady, no period" for a fixed light, which has none (its strip shows one second lit).
QString periodWords(const chart::ChartEntry &light, int sector = 0);

// The missed cards of a deck the learner leaves, in one short paragraph; empty when none was missed.
QString missedSummary(const QString &deckTitle, const QList<QuizSession::MissedCard> &missed);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/progress_store.h"
#include "quiz/quiz_session.h"

#include <QString>

namespace vardelume {

// What the progress store tells the learner, with the file kept aside named by `keptAs` (its file name
// in the text, its whole path in a tooltip).
QString noticeInWords(const ProgressStore::Notice &notice, const QString &keptAs);
// The score of this run: "Right 3, wrong 1, streak 2".
QString runScoreInWords(const QuizSession::Score &score);
// "% right lately" of the current deck, "Marks: 80 % right lately"; empty before its first answer.
QString shareRightInWords(const QuizSession &session);

} // namespace vardelume

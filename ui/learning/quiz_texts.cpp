// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/quiz_texts.h"

#include <QCoreApplication>

namespace vardelume {

namespace {

// Looked up under the context the quiz's words have always had.
struct QuizView
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::QuizView)
};

} // namespace

QString noticeInWords(const ProgressStore::Notice &notice, const QString &keptAs)
{
    switch (notice.kind) {
    case ProgressStore::Notice::Damaged:
        return QuizView::tr("Saved progress could not be read: kept as %1; a fresh record starts.").arg(keptAs);
    case ProgressStore::Notice::Newer:
        return QuizView::tr("Saved progress is from a newer Vardelume: kept as %1; a fresh record starts.").arg(keptAs);
    case ProgressStore::Notice::NotKeptAside:
        return QuizView::tr("Saved progress could not be read nor kept aside%1; this run's answers are not saved.").arg(keptAs);
    case ProgressStore::Notice::DaysDropped:
        return QuizView::tr("Saved progress read, but for the days of %n card(s) that did not read (%1): they come due now.",
                            nullptr, int(notice.dropped.size()))
            .arg(notice.dropped.mid(0, 3).join(QStringLiteral(", ")) + (notice.dropped.size() > 3 ? QStringLiteral(", …") : QString()));
    }
    return {};
}

QString runScoreInWords(const QuizSession::Score &score)
{
    return QuizView::tr("Right %1, wrong %2, streak %3").arg(score.right).arg(score.wrong).arg(score.streak);
}

QString shareRightInWords(const QuizSession &session)
{
    const auto share = session.deckShareRight();
    if (!share)
        return {};
    return QuizView::tr("%1: %2 % right lately").arg(session.deck(session.currentDeck()).title()).arg(qRound(*share * 100));
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_session.h"

#include "quiz/marks.h"

#include <QCoreApplication>

#include <algorithm>

namespace vardelume {

namespace {

const Mark *markOfCard(const QString &card)
{
    const QList<Mark> &marks = ialaMarks();
    const auto found = std::find_if(marks.begin(), marks.end(), [&](const Mark &m) { return m.id == card; });
    return found == marks.end() ? nullptr : &*found;
}

} // namespace

QuizSession::QuizSession(ProgressStore &store, std::vector<std::unique_ptr<Deck>> decks, quint32 seed)
    : store_(store), decks_(std::move(decks)), random_(seed)
{
    Q_ASSERT(!decks_.empty());
    store_.load();
    next();
}

QuizSession::~QuizSession()
{
    store_.save();
}

void QuizSession::chooseDeck(int index)
{
    if (index < 0 || index >= deckCount())
        return;
    // The question that waits for its answer stays: choosing its deck again asks nothing new.
    if (index == current_ && !answered_)
        return;
    current_ = index;
    next();
}

void QuizSession::next()
{
    const Deck &deck = *decks_.at(size_t(current_));
    LeitnerDeck::Run &run = runs_[deck.id()];
    const auto [card, isReturn] = store_.deck(deck.id()).next(deck.cards(), run, random_);
    question_ = deck.question(card, random_);
    run.asked.append(question_.card);
    if (run.asked.size() > LeitnerDeck::ReturnGap + 1)
        run.asked.removeFirst();
    run.lastWasReturn = isReturn;
    answered_ = false;
}

QuizSession::Outcome QuizSession::answerChoice(int index)
{
    if (answered_ || index < 0 || index >= question_.choices.size())
        return {};
    const Choice &chosen = question_.choices.at(index);
    return score(index == question_.answer, chosen.light, chosen.text);
}

QuizSession::Outcome QuizSession::answerTyped(const QString &text)
{
    if (answered_ || text.trimmed().isEmpty())
        return {};
    if (question_.namedByMark) {
        if (const Mark *asked = markOfCard(question_.card); asked && namesMark(*asked, text))
            return score(true, std::nullopt, text.simplified());
        for (const Mark &mark : ialaMarks()) {
            if (!namesMark(mark, text))
                continue;
            const auto offered = std::find_if(question_.choices.cbegin(), question_.choices.cend(),
                                              [&](const Choice &c) { return c.text == markText(mark.name); });
            return score(false, offered == question_.choices.cend() ? std::nullopt : offered->light, text.simplified());
        }
        return score(false, std::nullopt, text.simplified());
    }
    const chart::ReadResult read = chart::readChartEntry(text);
    Outcome unread;
    if (!read.ok()) {
        unread.message = read.refusal ? read.refusal->message : QString();
        return unread;
    }
    const Choice &answer = question_.choices.at(question_.answer);
    // A whole light is not named until its period is: a learner who leaves it out has not answered yet.
    if (question_.depth == AnswerDepth::WholeLight && answer.light && answer.light->periodMs && !read.entry->periodMs) {
        unread.message = QCoreApplication::translate("vardelume::Quiz", "The period belongs to the answer: type it too.");
        return unread;
    }
    const bool right = answer.light && namesLightSeen(*answer.light, question_.sector, *read.entry, question_.depth);
    return score(right, *read.entry, text.simplified());
}

QuizSession::Outcome QuizSession::score(bool right, std::optional<chart::ChartEntry> learnerLight, QString learnerText)
{
    answered_ = true;
    store_.answer(question_.deck, question_.card, right);
    store_.save();
    if (right) {
        ++score_.right;
        ++score_.streak;
    } else {
        ++score_.wrong;
        score_.streak = 0;
    }
    Outcome outcome;
    outcome.judged = true;
    outcome.right = right;
    outcome.learnerText = std::move(learnerText);
    if (!right)
        outcome.learnerLight = std::move(learnerLight);
    return outcome;
}

std::optional<double> QuizSession::deckShareRight() const
{
    return store_.deck(decks_.at(size_t(current_))->id()).shareRight();
}

void QuizSession::resetCurrentDeck()
{
    store_.resetDeck(decks_.at(size_t(current_))->id());
    store_.save();
}

std::vector<std::unique_ptr<Deck>> standardDecks()
{
    std::vector<std::unique_ptr<Deck>> decks;
    decks.push_back(makeRhythmsDeck());
    decks.push_back(makeMarksDeck());
    decks.push_back(makeRealLightsDeck(bundledLightList()));
    return decks;
}

} // namespace vardelume

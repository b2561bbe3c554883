// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_session.h"

#include "quiz/mark_questions.h"
#include "quiz/marks.h"
#include "quiz/night_passage_deck.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vardelume {

namespace {

// A mark's name as the learner may type it: case, punctuation and the words "the", "mark" and "buoy" aside.
QString markWords(const QString &text)
{
    static const QRegularExpression notLetters(QStringLiteral("[^a-z]+"));
    QStringList words = text.toLower().split(notLetters, Qt::SkipEmptyParts);
    words.removeIf([](const QString &w) { return w == u"the" || w == u"mark" || w == u"buoy" || w == u"marking"; });
    return words.join(u' ');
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
        const QString typed = markWords(text);
        for (const Choice &choice : std::as_const(question_.choices))
            if (markWords(choice.text) == typed)
                return score(&choice == &question_.choices.at(question_.answer), choice.light, choice.text);
        return score(false, std::nullopt, text.trimmed());
    }
    const chart::ReadResult read = chart::readChartEntry(text);
    if (!read.ok()) {
        Outcome unread;
        unread.message = read.refusal ? read.refusal->message : QString();
        return unread;
    }
    const Choice &answer = question_.choices.at(question_.answer);
    const std::optional<bool> byRule = typedLightOfMarkIsRight(question_, *read.entry);
    const bool right = byRule ? *byRule : answer.light && sameMeaning(*answer.light, *read.entry, question_.depth);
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
    decks.push_back(makeNightPassageDeck(bundledChartedLights()));
    return decks;
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_session.h"

#include "quiz/mark_questions.h"
#include "quiz/marks.h"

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
    if (!answered_)
        waiting_.insert(decks_.at(size_t(current_))->id(), question_);
    current_ = index;
    if (const auto waiting = waiting_.constFind(decks_.at(size_t(index))->id()); waiting != waiting_.cend()) {
        question_ = *waiting;
        waiting_.erase(waiting);
        answered_ = false;
        return;
    }
    next();
}

void QuizSession::next()
{
    const Deck &deck = *decks_.at(size_t(current_));
    LeitnerDeck::Run &run = runs_[deck.id()];
    CardOrder &order = orders_[deck.id()];
    const auto [card, isReturn] = order.next(deck, store_.deck(deck.id()), run, random_);
    question_ = deck.question(card, random_);
    order.asked(question_.card, question_.light);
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
    return tallied(score(index == question_.answer, chosen.light, chosen.text));
}

QuizSession::Outcome QuizSession::answerTyped(const QString &text)
{
    if (answered_ || text.trimmed().isEmpty())
        return {};
    if (question_.namedByMark) {
        const QString typed = markWords(text);
        for (const Choice &choice : std::as_const(question_.choices))
            if (markWords(choice.text) == typed)
                return tallied(score(&choice == &question_.choices.at(question_.answer), choice.light, choice.text));
        return tallied(score(false, std::nullopt, text.trimmed()));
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
    return tallied(score(right, *read.entry, text.simplified()));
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

QuizSession::Outcome QuizSession::tallied(Outcome outcome)
{
    if (!outcome.judged)
        return outcome;
    Score &deck = deckScores_[question_.deck];
    deck.right += outcome.right ? 1 : 0;
    deck.wrong += outcome.right ? 0 : 1;
    deck.streak = outcome.right ? deck.streak + 1 : 0;
    QList<MissedCard> &missed = missed_[question_.deck];
    const auto card = std::find_if(missed.begin(), missed.end(), [&](const MissedCard &m) { return m.card == question_.card; });
    if (outcome.right) {
        if (card != missed.end())
            card->rightSince = true;
        return outcome;
    }
    MissedCard &entry = card != missed.end() ? *card : missed.emplace_back();
    entry.card = question_.card;
    entry.prompt = question_.prompt;
    entry.rightAnswer = question_.choices.value(question_.answer).text;
    entry.learnerAnswer = outcome.learnerText;
    ++entry.misses;
    entry.rightSince = false;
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

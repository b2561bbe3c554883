// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_session.h"
#include "chart/entry_reader.h"

#include "quiz/mark_questions.h"
#include "marks/marks.h"
#include "quiz/night_passage_deck.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace vardelume {


QuizSession::QuizSession(ProgressStore &store, std::vector<std::unique_ptr<Deck>> decks, quint32 seed, Today today)
    : store_(store), decks_(std::move(decks)), today_(std::move(today)), random_(seed)
{
    Q_ASSERT(!decks_.empty());
    for (const auto &deck : decks_)
        store_.knowDeck(deck->id(), deck->cards());
    store_.load();
    next();
}

QuizSession::~QuizSession()
{
    // One last try at quit; what fails now is lost, and the learner is told so.
    if (!store_.save())
        qWarning("vardelume: this run's unsaved answers are lost, progress could not be saved to %s: %s",
                 qPrintable(QDir::toNativeSeparators(store_.filePath())), qPrintable(store_.saveProblem()));
}

// Saves after every answer; a problem is told on stderr when it first appears, and the next answer
// tries again.
void QuizSession::save()
{
    if (store_.save()) {
        toldProblem_.clear();
        return;
    }
    if (store_.saveProblem() == toldProblem_)
        return;
    toldProblem_ = store_.saveProblem();
    qWarning("vardelume: progress cannot be saved to %s: %s; trying again at the next answer",
             qPrintable(QDir::toNativeSeparators(store_.filePath())), qPrintable(toldProblem_));
}

QString QuizSession::saveProblem() const
{
    if (store_.saveProblem().isEmpty())
        return QString();
    return QCoreApplication::translate("vardelume::Quiz", "Progress not saved: %1; retried each answer.")
        .arg(store_.saveProblem());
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
        asked();
        return;
    }
    next();
}

int QuizSession::deckIndex(const QString &id) const
{
    for (int d = 0; d < deckCount(); ++d)
        if (deck(d).id() == id)
            return d;
    return -1;
}

void QuizSession::replaceDeck(int index, std::unique_ptr<Deck> deck)
{
    if (index < 0 || index >= deckCount() || !deck)
        return;
    // A question waiting in the deck replaced asks about lights no longer shown.
    waiting_.remove(decks_.at(size_t(index))->id());
    store_.knowDeck(deck->id(), deck->cards());
    decks_.at(size_t(index)) = std::move(deck);
    if (index == current_)
        next();
}

void QuizSession::open()
{
    if (open_)
        return;
    open_ = true;
    if (listener_.asked)
        listener_.asked(question_);
}

void QuizSession::asked()
{
    answered_ = false;
    shown_ = false;
    if (open_ && listener_.asked)
        listener_.asked(question_);
}

void QuizSession::ask(const QString &card)
{
    const Deck &deck = *decks_.at(size_t(current_));
    if (!deck.cards().contains(card))
        return;
    question_ = deck.question(card, random_);
    orders_[deck.id()].asked(question_.card, question_.light);
    noteAsked(runs_[deck.id()], false);
}

void QuizSession::noteAsked(LeitnerDeck::Run &run, bool isReturn)
{
    run.asked.append(question_.card);
    if (run.asked.size() > LeitnerDeck::ReturnGap + 1)
        run.asked.removeFirst();
    run.lastWasReturn = isReturn;
    asked();
}

void QuizSession::drill(const QList<std::pair<int, QString>> &cards)
{
    drill_ = cards;
    next();
}

void QuizSession::next()
{
    // A drill asks its cards first, each in its own deck; a question left unanswered for it is dropped.
    while (!drill_.isEmpty()) {
        const auto [index, card] = drill_.takeFirst();
        if (index < 0 || index >= deckCount() || !deck(index).cards().contains(card))
            continue;
        waiting_.remove(deck(index).id());
        current_ = index;
        ask(card);
        return;
    }
    const Deck &deck = *decks_.at(size_t(current_));
    LeitnerDeck::Run &run = runs_[deck.id()];
    CardOrder &order = orders_[deck.id()];
    const auto [card, isReturn] = order.next(deck, store_.deck(deck.id()), run, today_(), random_);
    question_ = deck.question(card, random_);
    order.asked(question_.card, question_.light);
    noteAsked(run, isReturn);
}

namespace {

QuizSession::Outcome notShownYet()
{
    QuizSession::Outcome outcome;
    outcome.message = QCoreApplication::translate("vardelume::Quiz", "Not counted: watch the light for one whole period first.");
    return outcome;
}

} // namespace

QuizSession::Outcome QuizSession::answerChoice(int index)
{
    if (answered_ || index < 0 || index >= question_.choices.size())
        return {};
    if (waitsToBeShown())
        return notShownYet();
    const Choice &chosen = question_.choices.at(index);
    return tallied(score(index == question_.answer, chosen.light, chosen.text));
}

QuizSession::Outcome QuizSession::answerTyped(const QString &text)
{
    if (answered_ || text.trimmed().isEmpty())
        return {};
    if (waitsToBeShown())
        return notShownYet();
    if (question_.names == AnswerNames::Mark) {
        if (const Mark *asked = markOfCard(question_.card); asked && namesMark(*asked, text))
            return tallied(score(true, std::nullopt, text.simplified()));
        for (const Mark &mark : ialaMarks()) {
            if (!namesMark(mark, text))
                continue;
            const auto offered = std::find_if(question_.choices.cbegin(), question_.choices.cend(),
                                              [&](const Choice &c) { return c.text == markText(mark.name); });
            return tallied(score(false, offered == question_.choices.cend() ? std::nullopt : offered->light, text.simplified()));
        }
        return tallied(score(false, std::nullopt, text.simplified()));
    }
    const chart::ReadResult read = chart::readChartEntry(text);
    Outcome unread;
    if (!read.ok()) {
        unread.message = read.refusal ? read.refusal->message : QString();
        return unread;
    }
    const Choice &answer = question_.choices.at(question_.answer);
    // A light that a mark may show is judged by the buoyage rules, whatever its period.
    if (const std::optional<bool> byRule = typedLightOfMarkIsRight(question_, *read.entry))
        return tallied(score(*byRule, *read.entry, text.simplified()));
    // A whole light is not named until its period is: a learner who leaves it out has not answered yet.
    if (question_.depth == AnswerDepth::WholeLight && answer.light && answer.light->periodMs && !read.entry->periodMs) {
        unread.message = QCoreApplication::translate("vardelume::Quiz", "The period belongs to the answer: type it too.");
        return unread;
    }
    const bool right = answer.light && namesLightSeen(*answer.light, question_.sector, *read.entry, question_.depth);
    return tallied(score(right, *read.entry, text.simplified()));
}

QuizSession::Outcome QuizSession::score(bool right, std::optional<chart::ChartEntry> learnerLight, QString learnerText)
{
    answered_ = true;
    store_.answer(question_.deck, question_.card, right, today_());
    save();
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
    if (open_ && listener_.answered)
        listener_.answered(question_);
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
    entry.kind = mistakeKind(question_, outcome.learnerLight);
    ++entry.misses;
    entry.rightSince = false;
    return outcome;
}

std::optional<double> QuizSession::deckShareRight() const
{
    return store_.deck(decks_.at(size_t(current_))->id()).shareRight();
}

LeitnerDeck::Counts QuizSession::deckCounts(int index) const
{
    return store_.deck(deck(index).id()).counts(deck(index).cards(), today_());
}

void QuizSession::resetCurrentDeck()
{
    store_.resetDeck(decks_.at(size_t(current_))->id());
    save();
}

std::vector<std::unique_ptr<Deck>> lightDecks(const CoastLights &coast, bool findOnTheChart)
{
    std::vector<std::unique_ptr<Deck>> decks;
    decks.push_back(makeRealLightsDeck(coast));
    // Beside a night chart a light to find is selected there; without one, finding is asked by name.
    decks.push_back(makeNightPassageDeck(coast, seaOf(chart::Coast::stored()), findOnTheChart));
    return decks;
}

std::vector<std::unique_ptr<Deck>> standardDecks(MarkAsking marks, bool findOnTheChart, const CoastLights &coast)
{
    std::vector<std::unique_ptr<Deck>> decks;
    decks.push_back(makeRhythmsDeck());
    decks.push_back(makeMarksDeck(marks));
    for (auto &deck : lightDecks(coast, findOnTheChart))
        decks.push_back(std::move(deck));
    return decks;
}

} // namespace vardelume

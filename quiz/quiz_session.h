// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/card_order.h"
#include "quiz/decks.h"
#include "quiz/progress_store.h"
#include "quiz/mistake_kind.h"

#include <QDate>
#include <QHash>
#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vardelume {

// One run of the quiz: the decks, the question asked, the score of this run, and the learner's boxes,
// saved after every answer.
class QuizSession
{
public:
    struct Score
    {
        int right = 0;
        int wrong = 0;
        int streak = 0;
    };

    struct Outcome
    {
        bool judged = false;  // false: a typed answer that could not be read; nothing was scored
        bool right = false;
        QString message;      // why a typed answer was not judged
        std::optional<chart::ChartEntry> learnerLight; // the light the learner named, when it was wrong
        QString learnerText;
    };

    // The learner's today, asked at every answer and question: a run that goes on past midnight spaces
    // its cards from the new day.
    using Today = std::function<QDate()>;

    QuizSession(ProgressStore &store, std::vector<std::unique_ptr<Deck>> decks, quint32 seed,
                Today today = &QDate::currentDate);
    ~QuizSession();

    int deckCount() const { return int(decks_.size()); }
    const Deck &deck(int index) const { return *decks_.at(size_t(index)); }
    int currentDeck() const { return current_; }
    // Goes to another deck; a deck left with a question not yet answered asks it again when it comes back.
    void chooseDeck(int index);
    // The deck of that id; -1 when none.
    int deckIndex(const QString &id) const;
    // Puts another deck in the place of one (the lights of another coast): what it was asking is dropped,
    // and where it is the current deck, the new one asks at once.
    void replaceDeck(int index, std::unique_ptr<Deck> deck);

    const Question &question() const { return question_; }
    bool answered() const { return answered_; }
    Outcome answerChoice(int index);
    Outcome answerTyped(const QString &text);
    // The next question of the current deck: missed cards first, then the lower boxes more often.
    void next();
    // Asks this card of the current deck now, in place of the question asked (a drill, a test's choice).
    void ask(const QString &card);

    // Where the learner sees the quiz, an answer counts only once its question was shown: the light played
    // one whole period, or the picture or words stood there. Off until a screen asks for it.
    void setAnswersAfterShowing(bool on) { answersAfterShowing_ = on; }
    void questionShown() { shown_ = true; }
    bool waitsToBeShown() const { return answersAfterShowing_ && !shown_ && !answered_; }

    // Told of every question as it is asked and answered once the quiz is open, e.g. for a night chart
    // to show a passage question's vessel; `asked` again on opening.
    struct Listener
    {
        std::function<void(const Question &)> asked;
        std::function<void(const Question &)> answered;
    };
    void setListener(Listener listener) { listener_ = std::move(listener); }
    // The learner sees the quiz now: its question is told as asked.
    void open();
    bool isOpen() const { return open_; }

    const Score &score() const { return score_; }
    // The score of this run in one deck.
    Score deckScore(int index) const { return deckScores_.value(deck(index).id()); }

    // A card missed in this run, for the summary when the learner leaves its deck.
    struct MissedCard
    {
        QString card;
        QString prompt;
        QString rightAnswer;
        QString learnerAnswer; // the last wrong answer
        int misses = 0;
        bool rightSince = false; // answered right after the last miss
        MistakeKind kind = MistakeKind::Other; // what the last wrong answer mistook
    };
    // This run's missed cards of one deck, in the order they were first missed.
    QList<MissedCard> missedCards(int index) const { return missed_.value(deck(index).id()); }
    std::optional<double> deckShareRight() const;
    // The learner's boxes of one deck, as saved.
    const LeitnerDeck &boxes(int index) const { return store_.deck(deck(index).id()); }
    // Asks these cards (a deck's index and a card of it) one after another, each in its deck, before the
    // decks go on as they would; the first is asked at once.
    void drill(const QList<std::pair<int, QString>> &cards);
    int drillLeft() const { return int(drill_.size()); }
    // Where the cards of one deck stand today: due today, new, learning and known.
    LeitnerDeck::Counts deckCounts(int index) const;
    void resetCurrentDeck();
    std::optional<ProgressStore::Notice> takeNotice() { return store_.takeNotice(); }
    // Why this run's answers are not saved yet, for the learner; empty while every answer is saved.
    QString saveProblem() const;

private:
    Outcome score(bool right, std::optional<chart::ChartEntry> learnerLight, QString learnerText);
    // Counts a judged answer in the deck's score and its missed cards.
    Outcome tallied(Outcome outcome);
    void save();
    void asked(); // a new question stands: not yet shown, told to the listener
    void noteAsked(LeitnerDeck::Run &run, bool isReturn);

    QString toldProblem_; // the save problem last told on stderr

    ProgressStore &store_;
    std::vector<std::unique_ptr<Deck>> decks_;
    Today today_;
    QRandomGenerator random_;
    int current_ = 0;
    Question question_;
    bool answered_ = false;
    bool answersAfterShowing_ = false;
    bool shown_ = false;
    bool open_ = false;
    Listener listener_;
    Score score_;
    QHash<QString, LeitnerDeck::Run> runs_; // what this run asked, per deck
    QHash<QString, CardOrder> orders_;
    QHash<QString, Question> waiting_;      // a question left unanswered, per deck
    QHash<QString, Score> deckScores_;
    QHash<QString, QList<MissedCard>> missed_;
    QList<std::pair<int, QString>> drill_;
};

// The decks of the trainer: rhythms, marks (by day and night unless asked otherwise), then the decks of
// the coast's lights (lightDecks).
// `findOnTheChart`: whether the learner can select a light on a night chart (see NightPassageDeck).
std::vector<std::unique_ptr<Deck>> standardDecks(MarkAsking marks = MarkAsking::ByDayAndNight,
                                                 bool findOnTheChart = true, const CoastLights &coast = shippedCoast());
// Where the decks of the coast's lights stand among standardDecks.
inline constexpr int FirstLightDeck = 2;
// The decks of the lights of a coast, those the chart shows: Real lights and Night passage.
std::vector<std::unique_ptr<Deck>> lightDecks(const CoastLights &coast, bool findOnTheChart = true);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/decks.h"
#include "quiz/progress_store.h"

#include <QHash>
#include <QRandomGenerator>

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

    QuizSession(ProgressStore &store, std::vector<std::unique_ptr<Deck>> decks, quint32 seed);
    ~QuizSession();

    int deckCount() const { return int(decks_.size()); }
    const Deck &deck(int index) const { return *decks_.at(size_t(index)); }
    int currentDeck() const { return current_; }
    // Goes to another deck and asks its next question; the deck of a question not yet answered keeps it.
    void chooseDeck(int index);

    const Question &question() const { return question_; }
    bool answered() const { return answered_; }
    Outcome answerChoice(int index);
    Outcome answerTyped(const QString &text);
    // The next question of the current deck: missed cards first, then the lower boxes more often.
    void next();

    const Score &score() const { return score_; }
    std::optional<double> deckShareRight() const;
    void resetCurrentDeck();
    std::optional<ProgressStore::Notice> takeNotice() { return store_.takeNotice(); }

private:
    Outcome score(bool right, std::optional<chart::ChartEntry> learnerLight, QString learnerText);

    ProgressStore &store_;
    std::vector<std::unique_ptr<Deck>> decks_;
    QRandomGenerator random_;
    int current_ = 0;
    Question question_;
    bool answered_ = false;
    Score score_;
    QHash<QString, LeitnerDeck::Run> runs_; // what this run asked, per deck
};

// The decks of the trainer: rhythms, marks, the lights of the bundled list, and the night passage among them.
std::vector<std::unique_ptr<Deck>> standardDecks();

} // namespace vardelume

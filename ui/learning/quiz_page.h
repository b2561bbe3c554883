// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "quiz/quiz_session.h"

#include <QWidget>

#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vardelume {

class AnswerView;
class ChartLampView;
class ChartLightPlayer;
class ChoicesView;
class FindView;
class OutcomeView;
class PictureView;
class TypedView;
class WeakSpotsView;
struct Question;

// The quiz of the learning window: a deck chosen by its id, its question asked by the view of its answer
// mode (choices, typed, a mark's picture, a light to find on the chart) while the window's lamp plays it,
// the result explained beside the right light and the learner's on one time axis, and the scores. Every
// command has its key wherever the focus is. An answer counts once the question was shown: the light
// played one whole period, or the picture or words stood there.
class QuizPage : public QWidget
{
    Q_OBJECT

public:
    QuizPage(QuizSession &session, ChartLightPlayer &player, ChartLampView &lamp, QWidget *parent = nullptr);
    ~QuizPage() override;

    QSize minimumSizeHint() const override;

    // Asks the question of the deck of this id, the lamp playing, the focus on the question; the deck
    // that is open already plays its question again.
    void openDeck(const QString &deckId);
    // The session put other decks at these places (the lights of another coast): their names, and the
    // question anew where the deck shown is one of them.
    void decksReplaced(const QList<int> &decks);
    // Opens the deck chosen, as the learner comes to the quiz.
    void start();
    // Asks this card of the deck open now, in place of the question asked (a drill, a test's choice).
    void ask(const QString &card);
    void choose(int choice);
    // Answers a question of finding with a light of the deck's list, or NoLight (none selected) or
    // UnlistedLight (one the deck does not know); a light not in view is told, not scored: what is told
    // is returned, empty once answered.
    static constexpr int NoLight = -1, UnlistedLight = -2;
    QString answerWithLight(int deckLight);
    void answerTyped();
    // Plays the question's light: until answered, then once with the right light's strip. A question by
    // picture or by words plays nothing until it is answered; a colour asked plays in white.
    void playQuestion();
    void playMine();
    void next();
    void resetClick();
    void stopLamp();
    // The weak spots across the decks in place of the question, and a drill of them.
    void showWeakSpots();
    void closeWeakSpots();
    void drill(const QList<std::pair<int, QString>> &cards);

signals:
    // A link of the result to the help topic of the right rhythm ("fl-group").
    void helpTopicRequested(const QString &topic);
    // The learner asks for the chart, or answers a question of finding with the light selected there.
    void chartRequested();
    void selectedLightRequested();

private:
    void buildControls();
    QLayout *buildDeckRow();
    void buildWords(QVBoxLayout &page);
    QLayout *buildBody();
    QLayout *buildCommandRow();
    void buildKeys();
    void nameControls();
    void showQuestion();
    void showLampState();
    void periodPlayed();
    void showScore();
    void showNotice();
    void tell(const QString &told);
    void showOutcome(bool right, const QString &learnerText, const std::optional<chart::ChartEntry> &learnerLight);
    void showMissedSummary(int deck);
    void answerWith(int choice);
    void judged(const QuizSession::Outcome &outcome);
    void enterPressed();
    void endResetQuestion();
    // Gives the focus and scrolls it into sight.
    void focusOn(QWidget *widget);

    QuizSession &session_;
    ChartLightPlayer &player_;
    ChartLampView &lamp_;
    bool opened_ = false;
    bool confirmingReset_ = false;
    bool typedLast_ = false;
    bool playingQuestion_ = false; // the question's light plays, not yet answered: a whole period shows it

    QScrollArea *scroll_;
    QButtonGroup *decks_;
    QPushButton *reset_;
    QLabel *score_;
    QLabel *summary_;
    QLabel *notice_;
    QLabel *prompt_;
    QWidget *asking_;
    WeakSpotsView *weakSpots_;
    QWidget *answers_;
    PictureView *picture_;
    ChoicesView *choices_;
    TypedView *typed_;
    FindView *find_;
    std::vector<AnswerView *> views_;
    OutcomeView *outcome_;
    QLabel *lampState_;
    QPushButton *replay_;
    QPushButton *mineCommand_;
    QPushButton *next_;
    QPushButton *showOnChart_;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vardelume {

class ChartLampView;
class ChartLightPlayer;
class MarkPictureView;
class PhaseStrip;
class QuizSession;
struct Question;

// The quiz of the learning window: a deck chosen by its id, its question played on the window's lamp (or,
// by day, a mark's picture), four choices or a typed answer, the result explained beside the right light
// and the learner's on one time axis, and the scores. Every command has its key wherever the focus is.
class QuizPage : public QWidget
{
    Q_OBJECT

public:
    QuizPage(QuizSession &session, ChartLightPlayer &player, ChartLampView &lamp, QWidget *parent = nullptr);
    ~QuizPage() override;

    QSize minimumSizeHint() const override;

    // Asks the question of the deck of this id, the focus on the question.
    void openDeck(const QString &deckId);
    // The session put other decks at these places (the lights of another coast): their names, and the
    // question anew where the deck shown is one of them.
    void decksReplaced(const QList<int> &decks);
    void choose(int choice);
    // Answers a question of finding with a light of the deck's list, or NoLight (none selected) or
    // UnlistedLight (one the deck does not know); a light not in view is told, not scored: what is told
    // is returned, empty once answered.
    static constexpr int NoLight = -1, UnlistedLight = -2;
    QString answerWithLight(int deckLight);
    void answerTyped();
    // Plays the question's light: until answered, then once with the right light's strip. A question by
    // day plays nothing until it is answered.
    void playQuestion();
    void playMine();
    void next();
    void resetClick();
    void stopLamp();

signals:
    // A link of the result to the help topic of the right rhythm ("fl-group").
    void helpTopicRequested(const QString &topic);
    // A question of passage is asked (its vessel and light are for the chart), answered, or no longer asked.
    void passageAsked(const Question &question);
    void passageAnswered();
    void passageLeft();
    // The learner asks for the chart, or answers a question of finding with the light selected there.
    void chartRequested();
    void selectedLightRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QLayout *buildDeckRow();
    void buildWords(QVBoxLayout &page);
    QLayout *buildBody();
    void buildResult();
    void buildStrips();
    QLayout *buildCommandRow();
    void buildKeys();
    void nameControls();
    void showQuestion();
    void showScore();
    void showNotice();
    void showOutcome(bool right, const QString &learnerText, const std::optional<chart::ChartEntry> &learnerLight);
    void showStrips(const std::optional<chart::ChartEntry> &learnerLight, const QString &learnerText);
    QString resultLines(bool right, const QString &learnerText, const std::optional<chart::ChartEntry> &learnerLight) const;
    void showMissedSummary(int deck);
    void answerWith(int choice);
    void showPassageOnChart(const Question &q);
    void enterPressed();
    void endResetQuestion();
    // Gives the focus and scrolls it into sight.
    void focusOn(QWidget *widget);
    int mineSector() const;

    QuizSession &session_;
    ChartLightPlayer &player_;
    ChartLampView &lamp_;
    bool opened_ = false;
    bool confirmingReset_ = false;
    bool typedLast_ = false;
    std::optional<chart::ChartEntry> mine_;

    QScrollArea *scroll_;
    QButtonGroup *decks_;
    QPushButton *reset_;
    QLabel *score_;
    QLabel *summary_;
    QLabel *notice_;
    QLabel *prompt_;
    MarkPictureView *picture_;
    QWidget *choiceBox_;
    std::vector<QPushButton *> choices_;
    QWidget *typedRow_;
    QLineEdit *typed_;
    QPushButton *answer_;
    QLabel *findHint_;
    QPushButton *answerSelected_;
    QPushButton *showOnChart_;
    QLabel *result_;
    QWidget *strips_;
    QLabel *rightCaption_;
    PhaseStrip *rightStrip_;
    QLabel *mineCaption_;
    PhaseStrip *mineStrip_;
    QLabel *lampState_;
    QPushButton *replay_;
    QPushButton *mineCommand_;
    QPushButton *next_;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace vardelume {

class ChartLampView;
class ChartLightPlayer;
class Clock;
class CommandLabel;
class Controls;
class PhaseStrip;
class ProgressStore;
class QuizSession;
class TextBox;

// The quiz of the chart and quiz panel: a question played on the panel's lamp, its choices or a typed
// answer, the outcome with the right light (and the learner's, when it was another) drawn to scale, the
// score, and the reset of a deck.
class QuizView : public QObject
{
    Q_OBJECT

public:
    QuizView(const Controls &controls, ChartLampView &lamp, ChartLightPlayer &player, Clock &clock,
             QString progressFile);
    ~QuizView() override;

    // Shows the view with the deck of this id, its question asked, the focus on the first choice.
    void open(const QString &deckId);
    void setShown(bool shown);
    QList<QWidget *> focusStops() const;

    void choose(int choice);
    void answerTyped();
    // Plays the question's light: until answered, then once, followed by the right light's strip.
    void playQuestion();
    void playMine();
    void next();
    void resetClick();
    QuizSession &session();
    // Saves the progress and lets the session go, as the program ends.
    void stop();

private:
    void connectCommands(QWidget &frame);
    void nameControls();
    void showQuestion();
    void showScore();
    void showOutcome(bool right, const QString &learnerText, std::optional<chart::ChartEntry> learnerLight);
    // A notice of the progress store, in place of the prompt, told once.
    void showNotice();
    void playOnLamp(const chart::ChartEntry &light, int sector, PhaseStrip *strip, int periods);
    int mineSector();

    ChartLampView &lamp_;
    ChartLightPlayer &player_;
    Clock &clock_;
    QString progressFile_;
    std::unique_ptr<ProgressStore> store_;
    std::unique_ptr<QuizSession> session_;
    bool shown_ = false;
    bool confirmingReset_ = false;
    bool typedLast_ = false;
    std::optional<chart::ChartEntry> mine_;

    QLabel *prompt_;
    QLabel *score_;
    std::vector<CommandLabel *> choices_;
    TextBox *typed_;
    CommandLabel *answer_;
    QLabel *result_;
    QLabel *mineLabel_;
    CommandLabel *replay_;
    CommandLabel *mineCommand_;
    CommandLabel *next_;
    CommandLabel *reset_;
    PhaseStrip *rightStrip_ = nullptr;
    PhaseStrip *mineStrip_ = nullptr;
};

} // namespace vardelume

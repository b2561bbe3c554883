// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QObject>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QWidget;

namespace vardelume {

class ChartLampView;
class Clock;
class CommandLabel;
class PhaseStrip;
class ProgressStore;
class QuizSession;
class TextBox;
class Timer;
class Trainer;

// The chart and quiz panel: plays a charted light at chart rates on a lamp of its own, with its reading
// and one period drawn to scale; or asks the learner to name lights from the three decks. Its lamp plays
// as the one light of the window, on the window's step clock.
class QuizPanel : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Chart, Rhythms, Marks, RealLights };

    QuizPanel(QWidget &window, Trainer &trainer, Clock &clock, QString progressFile);
    ~QuizPanel() override;

    QWidget &frame() const { return *frame_; }
    QList<QWidget *> focusStops() const;
    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // Chart entries
    void playEntry();
    void stopEntry();

    // The quiz
    void choose(int choice); // 0 to 3
    void answerTyped();
    void replay();
    void playMine();
    void next();
    void resetClick();
    QuizSession &session();

    // Drops what plays and saves the progress, as the program ends.
    void stop();

private:
    void takeControls();
    void connectCommands();
    void nameControls();
    void showMode();
    void showQuestion();
    void showScore();
    void showOutcome(bool right, const QString &learnerText, std::optional<chart::ChartEntry> learnerLight);
    void showNotice();
    // Plays `phases` on the lamp, period after period (or `plays` periods), as the window's one light.
    void playOnLamp(QList<chart::Phase> phases, PhaseStrip *strip, int plays);
    void armFrame();
    void frameTick();
    bool playsHere() const;

    Trainer &trainer_;
    Clock &clock_;
    QString progressFile_;
    std::unique_ptr<ProgressStore> store_;
    std::unique_ptr<QuizSession> session_;
    std::unique_ptr<Timer> frameTimer_;
    Mode mode_ = Mode::Chart;
    bool confirmingReset_ = false;
    bool typedLast_ = false;
    std::optional<chart::ChartEntry> mine_;

    // What plays on the lamp: its phases, the strip that follows it, and where the lamp stands.
    QList<chart::Phase> playing_;
    QList<qint64> phaseStart_;
    PhaseStrip *followed_ = nullptr;
    int phase_ = -1;
    qint64 phaseOnset_ = 0;
    bool lightOn_ = false;

    QWidget *frame_ = nullptr;
    ChartLampView *lamp_ = nullptr;
    PhaseStrip *chartStrip_ = nullptr;
    PhaseStrip *rightStrip_ = nullptr;
    PhaseStrip *mineStrip_ = nullptr;
    std::array<CommandLabel *, 4> modes_{};
    TextBox *entry_ = nullptr;
    CommandLabel *play_ = nullptr;
    CommandLabel *stopCommand_ = nullptr;
    QLabel *form_ = nullptr;
    QLabel *reading_ = nullptr;
    QLabel *phasesText_ = nullptr;
    QLabel *prompt_ = nullptr;
    QLabel *score_ = nullptr;
    std::array<CommandLabel *, 4> choices_{};
    TextBox *typed_ = nullptr;
    CommandLabel *answer_ = nullptr;
    QLabel *result_ = nullptr;
    QLabel *mineLabel_ = nullptr;
    CommandLabel *replay_ = nullptr;
    CommandLabel *mineCommand_ = nullptr;
    CommandLabel *next_ = nullptr;
    CommandLabel *reset_ = nullptr;
};

} // namespace vardelume

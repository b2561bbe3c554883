// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <memory>

class QButtonGroup;
class QWidget;

namespace vardelume {

class ChartEntryView;
class ChartLampView;
class ChartLightPlayer;
class Clock;
class LightEngine;
class QuizSession;
class QuizView;

// The chart and quiz panel: its modes, its lamp, and one view per mode: the chart entries, or the quiz
// on one of its decks. Its lamp plays as the one light of the window, on the window's step clock.
class QuizPanel : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Chart, Rhythms, Marks, RealLights };

    QuizPanel(QWidget &window, LightEngine &engine, Clock &clock, QString progressFile);
    ~QuizPanel() override;

    QWidget &frame() const { return *frame_; }
    QList<QWidget *> focusStops() const;
    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    ChartEntryView &chartView() { return *chartView_; }
    QuizView &quizView() { return *quizView_; }
    QuizSession &session();

    // Drops what plays and saves the progress, as the program ends.
    void stop();

private:
    void nameControls();
    void showMode();

    QWidget *frame_ = nullptr;
    QButtonGroup *modes_ = nullptr;
    ChartLampView *lamp_ = nullptr;
    std::unique_ptr<ChartLightPlayer> player_;
    std::unique_ptr<ChartEntryView> chartView_;
    std::unique_ptr<QuizView> quizView_;
    Mode mode_ = Mode::Chart;
};

} // namespace vardelume

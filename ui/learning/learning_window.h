// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/decks.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QTabWidget;

namespace vardelume {

class ChartEntriesPage;
class ChartLampView;
class ChartLightPlayer;
class Clock;
class LightEngine;
class LookoutPage;
class NightChartWindow;
class ProgressStore;
class QuizPage;
class QuizSession;
struct Question;

// "Vardelume Learning": the night chart, the chart entries and the quiz as views side by side in one
// resizable window that keeps its place and its view between runs. Its lamps play as the trainer's one
// light; the night chart's lights run on their own scene beside it.
class LearningWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum class View { NightChart, ChartEntries, Quiz, Lookout };
    // Opens the help at a topic of the help file.
    using ShowHelpTopic = std::function<void(const QString &topic)>;

    // `coast`: the lights the chart shows and the quiz asks about, read once and shared by both.
    LearningWindow(LightEngine &engine, Clock &clock, CoastLights coast, QString progressFile, ShowHelpTopic help,
                   QWidget *parent = nullptr);
    ~LearningWindow() override;

    // Shows the window at this view, raised and active.
    void open(View view);
    View view() const;
    void setView(View view);
    // The help topic of a view.
    static QString helpTopic(View view);
    void showHelp();

    NightChartWindow &nightChart() { return *chart_; }
    ChartEntriesPage &chartEntries() { return *entries_; }
    LookoutPage &lookout() { return *lookout_; }
    QuizSession &session();
    QuizPage &quizPage() { return *quizPage_; }
    // The quiz view's own lamp and player.
    ChartLampView &quizLamp() { return *quizLamp_; }
    ChartLightPlayer &quizPlayer() { return *quizPlayer_; }

    // Ends what plays here and saves the progress, the place, the view and the chart, as the program ends.
    void stop();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildQuizPage();
    void viewChanged(int index);
    void endOwnLight();
    void showPassage(const Question &question);
    void passageAnswered(const Question &question);
    void answerWithSelectedLight();
    // The chart shows other lights: the decks of the coast's lights are made anew from them.
    void coastShown(const QString &opened);
    void restoreSettings();
    void saveSettings() const;

    LightEngine &engine_;
    Clock &clock_;
    CoastLights coast_; // the chart's lights; the passage deck's light indexes are the chart's
    QString progressFile_;
    ShowHelpTopic help_;
    QTabWidget *views_ = nullptr;
    NightChartWindow *chart_ = nullptr;
    ChartEntriesPage *entries_ = nullptr;
    LookoutPage *lookout_ = nullptr;
    ChartLampView *quizLamp_ = nullptr;
    QuizPage *quizPage_ = nullptr;
    std::unique_ptr<ChartLightPlayer> quizPlayer_;
    std::unique_ptr<ProgressStore> store_;
    std::unique_ptr<QuizSession> session_;
    int shownIndex_ = 0;
};

} // namespace vardelume

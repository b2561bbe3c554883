// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/lights_file.h"
#include "help/help_module.h"
#include "ui/learning/learning_window.h"
#include "ui/side_panels.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QFrame;

namespace vardelume {

class CardinalPanel;
class CharacteristicHint;
class Clock;
class CommandLabel;
class Controls;
class HelpEngine;
class InformationWindows;
class PictureControl;
class PortTrafficPanel;
class TextBox;
class Trainer;

// The trainer's one working window: the lamp box, the three input fields, the repeat choice and the
// commands. The light core lives in the Trainer it owns; the window only forwards clicks and shows.
class MainForm : public QWidget, public SidePanelWindow
{
    Q_OBJECT

public:
    MainForm(Clock &clock, HelpEngine &helpEngine, QString programFolder, QWidget *parent = nullptr);
    ~MainForm() override;

    // The start-up: shows the window narrow, focus in the characteristic, help ready, white lamp loaded.
    void Load();
    // The learning window alone at the night chart, this window unseen behind it: the light core and the
    // help ready as Load makes them. The program ends with the learning window.
    // `lights`: those of a file given, in place of the lights that come with the program.
    void LoadLearningOnly(std::optional<chart::LightsAndLand> lights = std::nullopt);

    int widthTwips() const override { return widthTwips_; }
    // The one place the window's width is set; every width set is told by widthSet.
    void setWidthTwips(int twips) override;
    // Empties the three fields and puts the focus in the characteristic.
    void clearFields() override;

    Trainer &trainer();
    HelpModule &helpModule() { return help_; }
    // The about and notice windows, once the about window has been asked for.
    InformationWindows *information() const { return information_.get(); }
    Clock &clock() override { return clock_; }
    SidePanels &sidePanels() { return *sidePanels_; }
    PortTrafficPanel &portTrafficPanel() { return *portTrafficPanel_; }
    // How the program ends at once (Exit, the danger picture); tests replace it.
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
    void endProgram();

    void goClick();
    void repeatClick();
    void clearClick();
    void exitClick();
    void helpClick();
    void aboutClick();
    // Ctrl+M: the learning window at the night chart, made once and raised after; its lights play beside
    // the window's one light.
    void nightChartClick();
    // The Quiz label: the learning window at the quiz.
    void quizClick();
    void openLearning(LearningWindow::View view);
    LearningWindow *learning() const { return learning_.get(); }
    // The danger in the middle of the cardinal buoys ends the program at once, without closing the help.
    void dangerClick();
    // Escape: the light that plays ends as at its end (its closing actions run); the fields keep their text.
    void stopLight();

signals:
    void widthSet(int twips);

private:
    void takeControls(const Controls &controls);
    void connectCommands();
    void connectKeys();
    void setTabOrder();
    void nameControls();
    // The lamp box tells a screen reader which light plays, and which of its periods.
    void describePlay(int play, int plays);
    void closeMainLight();

    Clock &clock_;
    HelpModule help_;
    QString programFolder_;
    std::unique_ptr<Trainer> trainer_;
    std::unique_ptr<CardinalPanel> cardinalPanel_;
    std::unique_ptr<PortTrafficPanel> portTrafficPanel_;
    std::unique_ptr<SidePanels> sidePanels_;
    std::function<void()> endProgram_;
    std::unique_ptr<InformationWindows> information_;
    std::unique_ptr<LearningWindow> learning_;
    CharacteristicHint *hint_ = nullptr;
    int widthTwips_ = 0;

    TextBox *text1_ = nullptr;
    TextBox *colour_ = nullptr;
    TextBox *text2_ = nullptr;
    QFrame *box_ = nullptr;
    PictureControl *flash_ = nullptr;
    CommandLabel *go_ = nullptr;
    CommandLabel *repeat_ = nullptr;
    CommandLabel *clear_ = nullptr;
    CommandLabel *lights_ = nullptr;
    CommandLabel *portTraffic_ = nullptr;
    CommandLabel *cardinals_ = nullptr;
    CommandLabel *quiz_ = nullptr;
    PictureControl *helpPicture_ = nullptr;
    PictureControl *aboutPicture_ = nullptr;
    PictureControl *exitPicture_ = nullptr;
    // Repeat1, Repeat5 and Repeat10, by their numbers of plays.
    QButtonGroup *repeatChoice_ = nullptr;
};

} // namespace vardelume

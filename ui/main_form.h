#pragma once

#include "characteristics/trainer.h"
#include "help/help_module.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace vardelume {

class CardinalPanel;
class Clock;
class CommandLabel;
class HelpEngine;
class InformationWindows;
class OptionButton;
class PictureControl;
class PortTrafficPanel;
class SidePanels;
class TextBox;

// The trainer's one working window: the lamp box, the three input fields, the repeat choice and the
// commands. The light core lives in the Trainer it owns; the window only forwards clicks and shows.
class MainForm : public QWidget
{
    Q_OBJECT

public:
    MainForm(Clock &clock, HelpEngine &helpEngine, QString programFolder, QWidget *parent = nullptr);
    ~MainForm() override;

    // The start-up: shows the window narrow, focus in the characteristic, help ready, white lamp loaded.
    void Load();

    qint16 NarrowWidth = 0;
    qint16 WideWidth = 0;

    int widthTwips() const { return widthTwips_; }
    // The one place the window's width is set; every width set is told by widthSet.
    void setWidthTwips(int twips);

    Trainer &trainer() { return *trainer_; }
    HelpModule &helpModule() { return help_; }
    // The about and notice windows, once the about window has been asked for.
    InformationWindows *information() const { return information_.get(); }
    Clock &clock() { return clock_; }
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
    // The danger in the middle of the cardinal buoys ends the program at once, without closing the help.
    void dangerClick();

signals:
    void widthSet(int twips);

private:
    template<typename T> T *control(const char *name) const;
    void connectCommands();
    OptionButton *chosenRepeat() const;
    int repetitions(const OptionButton *choice) const;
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
    int widthTwips_ = 0;

    TextBox *text1_ = nullptr;
    TextBox *colour_ = nullptr;
    TextBox *text2_ = nullptr;
    PictureControl *flash_ = nullptr;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include "characteristics/typed_tail.h"

#include "characteristics/trainer.h"
#include "engine/characters.h"
#include "engine/light_description.h"
#include "help/help_owner.h"
#include "quiz/progress_store.h"
#include "ui/cardinal/cardinal_panel.h"
#include "ui/characteristic_hint.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/colours.h"
#include "ui/controls/command_label.h"
#include "ui/controls/fonts.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"
#include "ui/controls/text_box.h"
#include "ui/controls/twips.h"
#include "ui/information_windows.h"
#include "ui/main_form_layout.h"
#include "ui/port_traffic/port_traffic_panel.h"
#include "ui/side_panel_slot.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_window.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QShortcut>

namespace vardelume {

namespace {

constexpr int DesignLeft = 72;
constexpr int DesignTop = 1416;
constexpr int DesignWidth = 7296;
constexpr int DesignHeight = 4368;

} // namespace

MainForm::MainForm(Clock &clock, HelpEngine &helpEngine, QString programFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      clock_(clock), help_(helpEngine, programFolder), programFolder_(std::move(programFolder)),
      endProgram_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarrowby Vardelume"));
    setWindowIcon(QIcon(QStringLiteral(":/stored/ship.svg")));
    QPalette look = palette();
    look.setColor(QPalette::Window, colours::Blue);
    look.setColor(QPalette::WindowText, colours::Grey);
    setPalette(look);
    setAutoFillBackground(true);
    setFont(layoutFont(u"Arial", 7.8));
    move(twipsToPixels(DesignLeft), twipsToPixels(DesignTop));
    setWidthTwips(DesignWidth);

    const Controls controls = buildControls(this, mainFormLayout());
    takeControls(controls);
    trainer_ = std::make_unique<Trainer>(InputFields{*text1_, *colour_, *text2_}, *flash_, clock_, programFolder_);
    const Trainer &lights = *trainer_;
    portTrafficPanel_ = std::make_unique<PortTrafficPanel>(
        *this,
        PortTrafficPanel::Lights{[&lights](const QString &file) { return lights.picturePath(file); },
                                 [&lights] { return lights.QuickTime; }},
        clock_);
    cardinalPanel_ = std::make_unique<CardinalPanel>(*this, *trainer_);
    sidePanels_ = std::make_unique<SidePanels>(*this, ViewLabels{*lights_, *portTraffic_, *cardinals_},
                                               cardinalPanel_->frame(), portTrafficPanel_->frame());
    hint_ = new CharacteristicHint(this);
    connectCommands();
    connectKeys();
    setTabOrder();
    nameControls();
}

MainForm::~MainForm() = default;

Trainer &MainForm::trainer()
{
    return *trainer_;
}

void MainForm::takeControls(const Controls &controls)
{
    text1_ = &controls.get<TextBox>("Text1");
    colour_ = &controls.get<TextBox>("Colour");
    text2_ = &controls.get<TextBox>("Text2");
    box_ = &controls.get<QFrame>("Box");
    flash_ = &controls.get<PictureControl>("Flash");
    go_ = &controls.get<CommandLabel>("Go");
    repeat_ = &controls.get<CommandLabel>("Repeat");
    clear_ = &controls.get<CommandLabel>("Clear");
    lights_ = &controls.get<CommandLabel>("Lights");
    portTraffic_ = &controls.get<CommandLabel>("PortTraffic");
    cardinals_ = &controls.get<CommandLabel>("Cardinals");
    quiz_ = &controls.get<CommandLabel>("Quiz");
    helpPicture_ = &controls.get<PictureControl>("Help");
    aboutPicture_ = &controls.get<PictureControl>("Image2");
    exitPicture_ = &controls.get<PictureControl>("Exit");

    repeatChoice_ = new QButtonGroup(this);
    const struct
    {
        const char *option;
        const char *label;
        int plays;
    } choices[] = {{"Repeat1", "Label7", 1}, {"Repeat5", "Label8", 5}, {"Repeat10", "Label9", 10}};
    for (const auto &choice : choices) {
        auto &option = controls.get<OptionButton>(choice.option);
        repeatChoice_->addButton(&option, choice.plays);
        controls.get<QLabel>(choice.label).setBuddy(&option);
        // The choice is one Tab stop, at the option chosen; the arrow keys move within it.
        if (!option.isChecked())
            option.setFocusPolicy(Qt::ClickFocus);
    }
    controls.get<QLabel>("Label1").setBuddy(text1_);
    controls.get<QLabel>("Label3").setBuddy(colour_);
    controls.get<QLabel>("Label2").setBuddy(text2_);
}

void MainForm::connectCommands()
{
    connect(go_, &CommandLabel::clicked, this, &MainForm::goClick);
    connect(repeat_, &CommandLabel::clicked, this, &MainForm::repeatClick);
    connect(clear_, &CommandLabel::clicked, this, &MainForm::clearClick);
    connect(exitPicture_, &PictureControl::clicked, this, &MainForm::exitClick);
    connect(helpPicture_, &PictureControl::clicked, this, &MainForm::helpClick);
    connect(aboutPicture_, &PictureControl::clicked, this, &MainForm::aboutClick);
    connect(lights_, &CommandLabel::clicked, sidePanels_.get(), &SidePanels::lightsClick);
    connect(portTraffic_, &CommandLabel::clicked, sidePanels_.get(), &SidePanels::portTrafficClick);
    connect(cardinals_, &CommandLabel::clicked, sidePanels_.get(), &SidePanels::cardinalsClick);
    connect(quiz_, &CommandLabel::clicked, this, &MainForm::quizClick);
    connect(&cardinalPanel_->danger(), &PictureControl::clicked, this, &MainForm::dangerClick);
    // The north topmark (Image1) leads nowhere: a click on it does nothing.
    for (TextBox *field : {text1_, colour_, text2_})
        connect(field, &QLineEdit::returnPressed, this, &MainForm::goClick);
}

void MainForm::connectKeys()
{
    const auto key = [this](QKeySequence sequence, void (MainForm::*command)()) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, command);
    };
    key(QKeySequence(Qt::Key_F1), &MainForm::helpClick);
    // Quit from every window of the program, as on every desktop: the learning window, the about window.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, this, &MainForm::exitClick);
    key(QKeySequence(Qt::Key_Escape), &MainForm::stopLight);
    key(QKeySequence(Qt::CTRL | Qt::Key_M), &MainForm::nightChartClick);
}

void MainForm::nightChartClick()
{
    openLearning(LearningWindow::View::NightChart);
}

void MainForm::quizClick()
{
    quiz_->setBorder(false);
    openLearning(LearningWindow::View::Quiz);
    quiz_->setBorder(true);
}

void MainForm::openLearning(LearningWindow::View view)
{
    if (!learning_)
        learning_ = std::make_unique<LearningWindow>(*trainer_, clock_, shippedCoast(), ProgressStore::defaultPath(),
                                                     [this](const QString &topic) { help_.ShowHelpTopic(topic); });
    learning_->open(view);
}

// The fields, the commands of the column, the repeat choice, the panel labels, the pictures, then what the
// open panel holds; a hidden panel's controls are passed over.
void MainForm::setTabOrder()
{
    QList<QWidget *> order = {text1_, colour_, text2_, go_, repeat_, clear_};
    for (QAbstractButton *option : repeatChoice_->buttons())
        order.append(option);
    order += {lights_, portTraffic_, cardinals_, quiz_, helpPicture_, aboutPicture_, exitPicture_};
    order += cardinalPanel_->focusStops();
    order += portTrafficPanel_->focusStops();
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainForm::nameControls()
{
    text1_->setAccessibleName(tr("Characteristic"));
    colour_->setAccessibleName(tr("Colour letters"));
    text2_->setAccessibleName(tr("Period in seconds"));
    repeatChoice_->button(1)->setAccessibleName(tr("Repeat once"));
    repeatChoice_->button(5)->setAccessibleName(tr("Repeat five times"));
    repeatChoice_->button(10)->setAccessibleName(tr("Repeat ten times"));
    setAccessibleRole(*box_, QAccessible::Graphic);
    box_->setAccessibleName(tr("Lamp"));
    flash_->setAccessibleName(tr("Lamp light"));
    lights_->setAccessibleName(tr("Lights"));
    lights_->setToolTip(tr("The lights view: type a light and play it"));
    portTraffic_->setAccessibleName(tr("Port traffic signals"));
    portTraffic_->setToolTip(tr("Opens the port traffic signals"));
    cardinals_->setAccessibleName(tr("Cardinal buoy lights"));
    cardinals_->setToolTip(tr("Opens the cardinal buoy lights"));
    quiz_->setAccessibleName(tr("Quiz and chart lights"));
    quiz_->setToolTip(tr("Opens the learning window at the quiz; charted lights and the night chart are beside it"));
    go_->setToolTip(tr("Plays the light (Enter)"));
    repeat_->setToolTip(tr("Plays the light again"));
    clear_->setToolTip(tr("Empties the fields"));
    helpPicture_->setAccessibleName(tr("Help"));
    helpPicture_->setToolTip(tr("Help (F1)"));
    aboutPicture_->setAccessibleName(tr("About Vardelume"));
    aboutPicture_->setToolTip(tr("About Vardelume"));
    exitPicture_->setAccessibleName(tr("Exit"));
    exitPicture_->setToolTip(tr("Exit (Ctrl+Q)"));
}

void MainForm::setWidthTwips(int twips)
{
    widthTwips_ = twips;
    setFixedSize(twipsToPixels(twips), twipsToPixels(DesignHeight));
    emit widthSet(twips);
}

void MainForm::Load()
{
    show();
    NarrowWidth = NarrowWindowWidth;
    WideWidth = WideWindowWidth;
    setWidthTwips(NarrowWidth);
    text1_->setFocus();
    sidePanels_->showLights();
    help_.InitHelp(helpOwnerHandle(this));
    trainer_->set();
    trainer_->restoreWhiteLamp();
}

void MainForm::LoadLearningOnly(std::optional<chart::LightsAndLand> lights)
{
    help_.InitHelp(helpOwnerHandle(this));
    trainer_->set();
    trainer_->restoreWhiteLamp();
    openLearning(LearningWindow::View::NightChart);
    // The chart and the quiz follow the lights of the file given.
    if (lights)
        learning_->nightChart().showLights(std::move(lights->lights.lights), lights->lights.sourceTitle,
                                           std::move(lights->land), std::move(lights->coastline));
    // Without the trainer's window, the learning window's close is the program's end (the help goes too).
    connect(learning_.get(), &LearningWindow::closed, this, &MainForm::exitClick);
    // This window is unseen, so its own Ctrl+Q is not reached: the learning window has one instead.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), learning_.get()), &QShortcut::activated, this,
            &MainForm::exitClick);
}

void MainForm::goClick()
{
    hint_->dismiss();
    go_->setBorder(false);
    if (text1_->text().isEmpty()) {
        go_->setBorder(true);
        return;
    }
    // A light that plays ends first; its closing puts x5 back, so the user's choice is kept across it.
    const int plays = repeatChoice_->checkedId() > 0 ? repeatChoice_->checkedId() : 5;
    trainer_->endLight();
    repeatChoice_->button(plays)->setChecked(true);
    go_->setBorder(false);
    const QString typed = text1_->text();
    text1_->setText(firstCharacters(typed, 1).toUpper() + afterCharacters(typed, 1));
    colour_->setText(colour_->text().toUpper());
    trainer_->startLight(plays, [this, plays, play = 0]() mutable {
        trainer_->DoPar();
        describePlay(++play, plays);
    }, [this] { closeMainLight(); });
    if (!Trainer::knows(text1_->text()))
        hint_->showBelow(*text1_);
    else if (const QString note = unreadTailNote(text1_->text()); !note.isEmpty())
        hint_->showNoteBelow(*text1_, note);
}

void MainForm::describePlay(int play, int plays)
{
    if (const auto light = trainer_->whatPlays())
        box_->setAccessibleDescription(playDescription(light->characteristic, light->colours, light->period, play, plays));
}

void MainForm::closeMainLight()
{
    go_->setBorder(true);
    repeatChoice_->button(5)->setChecked(true);
    flash_->setVisible(false);
    box_->setAccessibleDescription({});
}

void MainForm::repeatClick()
{
    goClick();
}

void MainForm::clearClick()
{
    clear_->setBorder(false);
    clearFields();
    clear_->setBorder(true);
}

void MainForm::clearFields()
{
    text1_->clear();
    text2_->clear();
    colour_->clear();
    text1_->setFocus();
}

void MainForm::stopLight()
{
    trainer_->endLight();
}

void MainForm::exitClick()
{
    help_.CloseHelp();
    exitPicture_->setBorder(false);
    endProgram();
}

void MainForm::endProgram()
{
    hint_->dismiss();
    trainer_->endLight();
    sidePanels_->stop();
    portTrafficPanel_->stop();
    if (learning_)
        learning_->stop();
    endProgram_();
}

void MainForm::dangerClick()
{
    endProgram();
}

void MainForm::helpClick()
{
    helpPicture_->setBorder(false);
    help_.ShowHelpContents();
}

void MainForm::aboutClick()
{
    if (!information_)
        information_ = std::make_unique<InformationWindows>(this);
    information_->openAbout();
}

} // namespace vardelume

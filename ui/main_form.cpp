#include "ui/main_form.h"

#include "engine/characters.h"
#include "engine/lamp_pictures.h"
#include "help/help_owner.h"
#include "ui/cardinal_panel.h"
#include "ui/controls/command_label.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"
#include "ui/controls/text_box.h"
#include "ui/fonts.h"
#include "ui/information_windows.h"
#include "ui/main_form_layout.h"
#include "ui/port_traffic_panel.h"
#include "ui/side_panels.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>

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

    buildControls(this, mainFormLayout());
    text1_ = control<TextBox>("Text1");
    colour_ = control<TextBox>("Colour");
    text2_ = control<TextBox>("Text2");
    flash_ = control<PictureControl>("Flash");
    trainer_ = std::make_unique<Trainer>(InputFields{*text1_, *colour_, *text2_}, *flash_, clock_, programFolder_);
    portTrafficPanel_ = std::make_unique<PortTrafficPanel>(*this, *trainer_, clock_);
    cardinalPanel_ = std::make_unique<CardinalPanel>(*this, *trainer_);
    sidePanels_ = std::make_unique<SidePanels>(*this);
    connectCommands();
}

MainForm::~MainForm() = default;

template<typename T> T *MainForm::control(const char *name) const
{
    T *found = findChild<T *>(QString::fromUtf8(name));
    Q_ASSERT(found);
    return found;
}

void MainForm::connectCommands()
{
    auto *repeatChoice = new QButtonGroup(this);
    const char *options[] = {"Repeat1", "Repeat5", "Repeat10"};
    const char *names[] = {"Label7", "Label8", "Label9"};
    for (int i = 0; i < 3; ++i) {
        auto *option = control<OptionButton>(options[i]);
        repeatChoice->addButton(option);
        control<QLabel>(names[i])->setBuddy(option);
    }
    connect(control<CommandLabel>("Go"), &CommandLabel::clicked, this, &MainForm::goClick);
    connect(control<CommandLabel>("Repeat"), &CommandLabel::clicked, this, &MainForm::repeatClick);
    connect(control<CommandLabel>("Clear"), &CommandLabel::clicked, this, &MainForm::clearClick);
    connect(control<PictureControl>("Exit"), &PictureControl::clicked, this, &MainForm::exitClick);
    connect(control<PictureControl>("Help"), &PictureControl::clicked, this, &MainForm::helpClick);
    connect(control<PictureControl>("Image2"), &PictureControl::clicked, this, &MainForm::aboutClick);
    connect(control<CommandLabel>("Lights"), &CommandLabel::clicked, sidePanels_.get(), &SidePanels::lightsClick);
    connect(control<CommandLabel>("PortTraffic"), &CommandLabel::clicked, sidePanels_.get(),
            &SidePanels::portTrafficClick);
    connect(control<CommandLabel>("Cardinals"), &CommandLabel::clicked, sidePanels_.get(),
            &SidePanels::cardinalsClick);
    connect(control<PictureControl>("Image3"), &PictureControl::clicked, this, &MainForm::dangerClick);
    // The north topmark (Image1) leads nowhere: a click on it does nothing.
    for (TextBox *field : {text1_, colour_, text2_})
        connect(field, &QLineEdit::returnPressed, this, &MainForm::goClick);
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
    NarrowWidth = 2868;
    WideWidth = 7392;
    setWidthTwips(NarrowWidth);
    text1_->setFocus();
    control<CommandLabel>("Lights")->setBorder(false);
    help_.InitHelp(helpOwnerHandle(this));
    trainer_->set();
    trainer_->OnPicture = trainer_->picturePath(WhiteLamp);
    flash_->setPicture(trainer_->OnPicture);
    trainer_->OffPicture.clear();
}

OptionButton *MainForm::chosenRepeat() const
{
    for (const char *name : {"Repeat1", "Repeat10"})
        if (auto *option = control<OptionButton>(name); option->isChecked())
            return option;
    return control<OptionButton>("Repeat5");
}

int MainForm::repetitions(const OptionButton *choice) const
{
    if (choice == control<OptionButton>("Repeat1"))
        return 1;
    if (choice == control<OptionButton>("Repeat10"))
        return 10;
    return 5;
}

void MainForm::goClick()
{
    auto *go = control<CommandLabel>("Go");
    go->setBorder(false);
    if (text1_->text().isEmpty()) {
        go->setBorder(true);
        return;
    }
    // A light that plays ends first; its closing puts x5 back, so the user's choice is kept across it.
    OptionButton *choice = chosenRepeat();
    trainer_->endLight();
    choice->setChecked(true);
    go->setBorder(false);
    const int plays = repetitions(choice);
    const QString typed = text1_->text();
    text1_->setText(firstCharacters(typed, 1).toUpper() + afterCharacters(typed, 1));
    colour_->setText(colour_->text().toUpper());
    trainer_->startLight(plays, [this] { trainer_->DoPar(); }, [this] { closeMainLight(); });
}

void MainForm::closeMainLight()
{
    control<CommandLabel>("Go")->setBorder(true);
    control<OptionButton>("Repeat5")->setChecked(true);
    flash_->setVisible(false);
}

void MainForm::repeatClick()
{
    goClick();
}

void MainForm::clearClick()
{
    auto *clear = control<CommandLabel>("Clear");
    clear->setBorder(false);
    text1_->clear();
    text2_->clear();
    colour_->clear();
    text1_->setFocus();
    clear->setBorder(true);
}

void MainForm::exitClick()
{
    help_.CloseHelp();
    control<PictureControl>("Exit")->setBorder(false);
    endProgram();
}

void MainForm::endProgram()
{
    trainer_->endLight();
    sidePanels_->stop();
    portTrafficPanel_->stop();
    endProgram_();
}

void MainForm::dangerClick()
{
    endProgram();
}

void MainForm::helpClick()
{
    control<PictureControl>("Help")->setBorder(false);
    help_.ShowHelpContents();
}

void MainForm::aboutClick()
{
    if (!information_)
        information_ = std::make_unique<InformationWindows>(this);
    information_->openAbout();
}

} // namespace vardelume

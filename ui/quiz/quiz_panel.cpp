// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/quiz_panel.h"

#include "ui/controls/accessible_roles.h"
#include "ui/controls/command_label.h"
#include "ui/controls/text_box.h"
#include "ui/quiz/chart_entry_view.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/quiz/chart_light_player.h"
#include "ui/quiz/quiz_panel_layout.h"
#include "ui/quiz/quiz_view.h"

#include <QButtonGroup>

namespace vardelume {

namespace {

// The modes of the panel, by their commands; the quiz modes by the id of their deck.
struct ModeCommand
{
    QuizPanel::Mode mode;
    const char *command;
    const char *deckId;
};
constexpr ModeCommand ModeCommands[] = {
    {QuizPanel::Mode::Chart, "QuizChart", nullptr},
    {QuizPanel::Mode::Rhythms, "QuizRhythms", "rhythms"},
    {QuizPanel::Mode::Marks, "QuizMarks", "marks"},
    {QuizPanel::Mode::RealLights, "QuizLights", "lights"},
};

const ModeCommand &modeCommand(QuizPanel::Mode mode)
{
    for (const ModeCommand &m : ModeCommands)
        if (m.mode == mode)
            return m;
    return ModeCommands[0];
}

} // namespace

QuizPanel::QuizPanel(QWidget &window, LightEngine &engine, Clock &clock, QString progressFile)
{
    const Controls controls = buildControls(&window, quizPanelLayout());
    frame_ = &controls.get<QWidget>("QuizFrame");
    modes_ = new QButtonGroup(this);
    for (const ModeCommand &m : ModeCommands) {
        auto &command = controls.get<CommandLabel>(m.command);
        command.setCheckable(true);
        modes_->addButton(&command, int(m.mode));
    }
    connect(modes_, &QButtonGroup::idClicked, this, [this](int id) { setMode(Mode(id)); });
    auto &box = controls.get<QWidget>("QuizBox");
    lamp_ = placedIn<ChartLampView>(box, "QuizLamp", QRect(QPoint(0, 0), box.size()));
    player_ = std::make_unique<ChartLightPlayer>(engine, clock, *lamp_);
    chartView_ = std::make_unique<ChartEntryView>(controls, *lamp_, *player_);
    quizView_ = std::make_unique<QuizView>(controls, *lamp_, *player_, clock, std::move(progressFile));
    // A hint in a field reads on the navy of the fields.
    for (const char *name : {"ChartEntry", "QuizTyped"}) {
        auto &field = controls.get<TextBox>(name);
        QPalette look = field.palette();
        look.setColor(QPalette::PlaceholderText, QColor(150, 160, 230));
        field.setPalette(look);
    }
    nameControls();
    showMode();
}

QuizPanel::~QuizPanel() = default;

void QuizPanel::nameControls()
{
    const auto command = [this](Mode mode) { return modes_->button(int(mode)); };
    command(Mode::Chart)->setAccessibleName(tr("Chart entries"));
    command(Mode::Chart)->setToolTip(tr("Type a charted light and watch it at chart rates"));
    command(Mode::Rhythms)->setAccessibleName(tr("Quiz: rhythms"));
    command(Mode::Marks)->setAccessibleName(tr("Quiz: marks"));
    command(Mode::RealLights)->setAccessibleName(tr("Quiz: real lights"));
    setAccessibleRole(*lamp_->parentWidget(), QAccessible::Graphic);
    lamp_->parentWidget()->setAccessibleName(tr("Chart lamp"));
}

QList<QWidget *> QuizPanel::focusStops() const
{
    QList<QWidget *> stops;
    for (const ModeCommand &m : ModeCommands)
        stops << modes_->button(int(m.mode));
    return stops + chartView_->focusStops() + quizView_->focusStops();
}

QuizSession &QuizPanel::session()
{
    return quizView_->session();
}

void QuizPanel::setMode(Mode mode)
{
    player_->stop();
    mode_ = mode;
    showMode();
    // The keys of the mode work at once, after a click as after a Tab.
    if (const char *deckId = modeCommand(mode).deckId)
        quizView_->open(QString::fromLatin1(deckId));
    else
        chartView_->takeFocus();
}

void QuizPanel::showMode()
{
    const bool chart = mode_ == Mode::Chart;
    modes_->button(int(mode_))->setChecked(true);
    chartView_->setShown(chart);
    if (chart)
        quizView_->setShown(false);
}

void QuizPanel::stop()
{
    player_->halt();
    quizView_->stop();
}

} // namespace vardelume

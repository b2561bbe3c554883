// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/quiz_panel.h"

#include "characteristics/trainer.h"
#include "engine/clock.h"
#include "engine/numbers.h"
#include "quiz/quiz_session.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/command_label.h"
#include "ui/controls/text_box.h"
#include "ui/controls/twips.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/quiz/phase_strip.h"
#include "ui/quiz/quiz_panel_layout.h"

#include <QFileInfo>
#include <QLabel>
#include <QShortcut>

#include <algorithm>
#include <limits>

namespace vardelume {

namespace {

// The strip's cursor moves this often while a light plays and the panel shows.
constexpr qint64 FrameMs = 40;
// "Until stopped": more periods than anyone watches.
constexpr int EndlessPlays = std::numeric_limits<int>::max();

QString seconds(int ms)
{
    return plainDecimal(float(ms) / 1000.0f) + QStringLiteral(" s");
}

QList<int> lengths(const QList<chart::Phase> &phases)
{
    QList<int> ms;
    for (const chart::Phase &phase : phases)
        ms << phase.ms;
    return ms;
}

template<typename T> T *placed(QWidget *frame, const char *name, QRect place)
{
    auto *widget = new T(frame);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

} // namespace

QuizPanel::QuizPanel(QWidget &window, Trainer &trainer, Clock &clock, QString progressFile)
    : trainer_(trainer), clock_(clock), progressFile_(std::move(progressFile)), frameTimer_(clock.createTimer())
{
    const Controls controls = buildControls(&window, quizPanelLayout());
    frame_ = &controls.get<QWidget>("QuizFrame");
    modes_ = {&controls.get<CommandLabel>("QuizChart"), &controls.get<CommandLabel>("QuizRhythms"),
              &controls.get<CommandLabel>("QuizMarks"), &controls.get<CommandLabel>("QuizLights")};
    entry_ = &controls.get<TextBox>("ChartEntry");
    play_ = &controls.get<CommandLabel>("ChartPlay");
    stopCommand_ = &controls.get<CommandLabel>("ChartStop");
    form_ = &controls.get<QLabel>("ChartForm");
    reading_ = &controls.get<QLabel>("ChartReading");
    phasesText_ = &controls.get<QLabel>("ChartPhases");
    prompt_ = &controls.get<QLabel>("QuizPrompt");
    score_ = &controls.get<QLabel>("QuizScore");
    choices_ = {&controls.get<CommandLabel>("QuizChoice1"), &controls.get<CommandLabel>("QuizChoice2"),
                &controls.get<CommandLabel>("QuizChoice3"), &controls.get<CommandLabel>("QuizChoice4")};
    typed_ = &controls.get<TextBox>("QuizTyped");
    answer_ = &controls.get<CommandLabel>("QuizAnswer");
    result_ = &controls.get<QLabel>("QuizResult");
    mineLabel_ = &controls.get<QLabel>("QuizMineLabel");
    replay_ = &controls.get<CommandLabel>("QuizReplay");
    mineCommand_ = &controls.get<CommandLabel>("QuizMine");
    next_ = &controls.get<CommandLabel>("QuizNext");
    reset_ = &controls.get<CommandLabel>("QuizReset");

    using P = QuizPanelPlaces;
    auto *box = &controls.get<QWidget>("QuizBox");
    lamp_ = placed<ChartLampView>(box, "QuizLamp", QRect(QPoint(0, 0), box->size()));
    chartStrip_ = placed<PhaseStrip>(frame_, "ChartStrip", twipsRect(P::StripLeft, P::ChartStripTop, P::StripWidth, P::StripHeight));
    rightStrip_ = placed<PhaseStrip>(frame_, "QuizStrip", twipsRect(P::StripLeft, P::RightStripTop, P::StripWidth, P::AnswerStripHeight));
    mineStrip_ = placed<PhaseStrip>(frame_, "QuizMineStrip", twipsRect(P::StripLeft, P::MineStripTop, P::StripWidth, P::AnswerStripHeight));
    // A hint in a field reads on the navy of the fields.
    for (TextBox *field : {entry_, typed_}) {
        QPalette look = field->palette();
        look.setColor(QPalette::PlaceholderText, QColor(150, 160, 230));
        field->setPalette(look);
    }
    for (QLabel *label : {reading_, phasesText_, result_, prompt_, score_, mineLabel_})
        label->setTextFormat(Qt::PlainText);
    connectCommands();
    nameControls();
    showMode();
}

QuizPanel::~QuizPanel() = default;

void QuizPanel::connectCommands()
{
    for (int m = 0; m < 4; ++m)
        connect(modes_[size_t(m)], &CommandLabel::clicked, this, [this, m] { setMode(Mode(m)); });
    connect(entry_, &QLineEdit::returnPressed, this, &QuizPanel::playEntry);
    connect(play_, &CommandLabel::clicked, this, &QuizPanel::playEntry);
    connect(stopCommand_, &CommandLabel::clicked, this, &QuizPanel::stopEntry);
    for (int c = 0; c < 4; ++c) {
        connect(choices_[size_t(c)], &CommandLabel::clicked, this, [this, c] { choose(c); });
        // 1 to 4 choose while the quiz shows; a field that is typed into keeps its digits.
        auto *key = new QShortcut(QKeySequence(Qt::Key_1 + c), frame_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, c] { if (mode_ != Mode::Chart) choose(c); });
    }
    auto *replayKey = new QShortcut(QKeySequence(Qt::Key_R), frame_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(replayKey, &QShortcut::activated, this, [this] { if (mode_ != Mode::Chart) replay(); });
    connect(typed_, &QLineEdit::returnPressed, this, [this] { session().answered() ? next() : answerTyped(); });
    connect(answer_, &CommandLabel::clicked, this, &QuizPanel::answerTyped);
    connect(replay_, &CommandLabel::clicked, this, &QuizPanel::replay);
    connect(mineCommand_, &CommandLabel::clicked, this, &QuizPanel::playMine);
    connect(next_, &CommandLabel::clicked, this, &QuizPanel::next);
    connect(reset_, &CommandLabel::clicked, this, &QuizPanel::resetClick);
}

void QuizPanel::nameControls()
{
    modes_[0]->setAccessibleName(tr("Chart entries"));
    modes_[0]->setToolTip(tr("Type a charted light and watch it at chart rates"));
    modes_[1]->setAccessibleName(tr("Quiz: rhythms"));
    modes_[2]->setAccessibleName(tr("Quiz: marks"));
    modes_[3]->setAccessibleName(tr("Quiz: real lights"));
    setAccessibleRole(*lamp_->parentWidget(), QAccessible::Graphic);
    lamp_->parentWidget()->setAccessibleName(tr("Chart lamp"));
    entry_->setAccessibleName(tr("Chart entry"));
    entry_->setPlaceholderText(QStringLiteral("Fl(2+1)G.10s"));
    // A frame's controls would otherwise be read out by the frame's caption.
    play_->setAccessibleName(tr("Play"));
    stopCommand_->setAccessibleName(tr("Stop"));
    answer_->setAccessibleName(tr("Answer"));
    replay_->setAccessibleName(tr("Replay"));
    mineCommand_->setAccessibleName(tr("Play mine"));
    next_->setAccessibleName(tr("Next question"));
    reset_->setAccessibleName(tr("Reset the deck"));
    play_->setToolTip(tr("Plays the entry at chart rates (Enter)"));
    stopCommand_->setToolTip(tr("Stops the light (Escape)"));
    chartStrip_->setAccessibleName(tr("One period to scale"));
    rightStrip_->setAccessibleName(tr("The right light, one period"));
    mineStrip_->setAccessibleName(tr("The light you named, one period"));
    for (int c = 0; c < 4; ++c)
        choices_[size_t(c)]->setToolTip(tr("Answer %1 (key %1)").arg(c + 1));
    typed_->setAccessibleName(tr("Your answer"));
    typed_->setPlaceholderText(tr("or type it, e.g. Fl(2)R.10s"));
    answer_->setToolTip(tr("Judges the typed answer (Enter)"));
    replay_->setToolTip(tr("Plays the light again from its first phase (R)"));
    mineCommand_->setToolTip(tr("Plays once the light you named"));
    next_->setToolTip(tr("The next question (Enter)"));
    reset_->setToolTip(tr("Forgets the progress of this deck"));
    for (PhaseStrip *strip : {chartStrip_, rightStrip_, mineStrip_})
        setAccessibleRole(*strip, QAccessible::Graphic);
}

QList<QWidget *> QuizPanel::focusStops() const
{
    QList<QWidget *> stops(modes_.begin(), modes_.end());
    stops << entry_ << play_ << stopCommand_;
    stops += QList<QWidget *>(choices_.begin(), choices_.end());
    stops << typed_ << answer_ << replay_ << mineCommand_ << next_ << reset_;
    return stops;
}

QuizSession &QuizPanel::session()
{
    if (!session_) {
        store_ = std::make_unique<ProgressStore>(progressFile_);
        session_ = std::make_unique<QuizSession>(*store_, standardDecks(), quint32(clock_.now()) ^ 0x5eed);
    }
    return *session_;
}

void QuizPanel::setMode(Mode mode)
{
    if (playsHere())
        trainer_.endLight();
    mode_ = mode;
    confirmingReset_ = false;
    if (mode != Mode::Chart)
        session().chooseDeck(int(mode) - 1);
    showMode();
    // The keys of the mode work at once, after a click as after a Tab.
    if (mode != Mode::Chart) {
        showQuestion();
        showNotice();
        choices_[0]->setFocus();
    } else {
        entry_->setFocus();
    }
}

void QuizPanel::showMode()
{
    const bool chart = mode_ == Mode::Chart;
    for (int m = 0; m < 4; ++m)
        modes_[size_t(m)]->setBorder(m != int(mode_));
    for (QWidget *w : std::initializer_list<QWidget *>{entry_, play_, stopCommand_, form_, reading_, phasesText_, chartStrip_})
        w->setVisible(chart);
    for (QWidget *w : std::initializer_list<QWidget *>{prompt_, score_, replay_, next_, reset_})
        w->setVisible(!chart);
    if (chart) {
        for (QWidget *w : std::initializer_list<QWidget *>{typed_, answer_, result_, mineLabel_, mineCommand_, rightStrip_, mineStrip_})
            w->hide();
        for (CommandLabel *choice : choices_)
            choice->hide();
    }
}

// ---- Chart entries ------------------------------------------------------------------------------------

void QuizPanel::playEntry()
{
    const chart::ReadResult read = chart::readChartEntry(entry_->text());
    if (!read.ok()) {
        trainer_.endLight();
        form_->clear();
        reading_->setText(read.refusal ? read.refusal->message : tr("Type a charted light, such as Fl(2+1)G.10s."));
        phasesText_->clear();
        chartStrip_->setPhases({});
        return;
    }
    const chart::ChartEntry &entry = *read.entry;
    form_->setText(chart::int1Form(entry));
    reading_->setText(chart::readingInWords(entry));
    if (entry.racon) {
        trainer_.endLight();
        phasesText_->setText(tr("A racon answers on a radar screen; it shows no light."));
        chartStrip_->setPhases({});
        return;
    }
    const QList<chart::Phase> phases = chart::phasesOfOnePeriod(entry);
    lamp_->setLamps(entry.lampCount, entry.arrangement);
    const std::optional<int> period = chart::playedPeriodMs(entry);
    QString words = period ? tr("One period, %1: %2").arg(seconds(*period), chart::phasesInWords(phases))
                           : tr("A steady light: it has no period.");
    if (entry.sectorLight())
        words += u'\n' + tr("A sector light: each colour is seen from its own bearings; the lamp shows the first.");
    phasesText_->setText(words);
    chartStrip_->setPhases(phases);
    playOnLamp(phases, chartStrip_, EndlessPlays);
}

void QuizPanel::stopEntry()
{
    if (playsHere())
        trainer_.endLight();
}

// ---- The quiz -----------------------------------------------------------------------------------------

void QuizPanel::showQuestion()
{
    const Question &q = session().question();
    confirmingReset_ = false;
    reset_->setText(tr("Reset"));
    prompt_->setText(q.prompt);
    for (int c = 0; c < 4; ++c) {
        CommandLabel *choice = choices_[size_t(c)];
        choice->setText(QStringLiteral("%1  %2").arg(c + 1).arg(c < q.choices.size() ? q.choices.at(c).text : QString()));
        choice->setAccessibleName(c < q.choices.size() ? q.choices.at(c).text : QString());
        choice->show();
    }
    typed_->clear();
    typed_->show();
    answer_->show();
    for (QWidget *w : std::initializer_list<QWidget *>{result_, mineLabel_, mineCommand_, rightStrip_, mineStrip_})
        w->hide();
    next_->setEnabled(false);
    showScore();
    replay();
}

void QuizPanel::showScore()
{
    const QuizSession::Score &s = session().score();
    QString text = tr("Right %1, wrong %2, streak %3").arg(s.right).arg(s.wrong).arg(s.streak);
    if (const auto share = session().deckShareRight())
        text += u'\n' + tr("%1: %2 % right lately").arg(session().deck(session().currentDeck()).title()).arg(qRound(*share * 100));
    score_->setText(text);
}

void QuizPanel::showNotice()
{
    // A save that failed is told at once in place of the prompt, until one succeeds.
    if (const QString problem = session().saveProblem(); !problem.isEmpty())
        prompt_->setText(problem);
    const auto notice = session().takeNotice();
    if (!notice)
        return;
    QString text;
    switch (notice->kind) {
    case ProgressStore::Notice::Damaged:
        text = tr("Saved progress could not be read: kept as %1; a fresh record starts.");
        break;
    case ProgressStore::Notice::Newer:
        text = tr("Saved progress is from a newer Vardelume: kept as %1; a fresh record starts.");
        break;
    case ProgressStore::Notice::NotKeptAside:
        text = tr("Saved progress could not be read nor kept aside%1; this run's answers are not saved.");
        break;
    }
    // Told once, in place of the first question's prompt; the whole path in the tooltip.
    prompt_->setText(text.arg(QFileInfo(notice->keptAs).fileName()));
    prompt_->setToolTip(text.arg(notice->keptAs));
}

void QuizPanel::choose(int choice)
{
    if (mode_ == Mode::Chart || session().answered())
        return;
    typedLast_ = false;
    const QuizSession::Outcome outcome = session().answerChoice(choice);
    if (outcome.judged)
        showOutcome(outcome.right, outcome.learnerText, outcome.learnerLight);
}

void QuizPanel::answerTyped()
{
    if (mode_ == Mode::Chart || session().answered())
        return;
    typedLast_ = true;
    const QuizSession::Outcome outcome = session().answerTyped(typed_->text());
    if (outcome.judged)
        showOutcome(outcome.right, outcome.learnerText, outcome.learnerLight);
    else if (!outcome.message.isEmpty())
        prompt_->setText(session().question().prompt + u'\n' + outcome.message);
}

void QuizPanel::showOutcome(bool right, const QString &learnerText, std::optional<chart::ChartEntry> learnerLight)
{
    const Question &q = session().question();
    if (playsHere())
        trainer_.endLight();
    for (CommandLabel *choice : choices_)
        choice->hide();
    typed_->hide();
    answer_->hide();
    const QString answer = q.choices.at(q.answer).text;
    QString text = right ? tr("Right: %1.").arg(answer) : tr("Not %1: it is %2.").arg(learnerText, answer);
    text += u'\n' + chart::readingInWords(q.light) + u'\n' + q.details;
    result_->setText(text);
    result_->show();
    rightStrip_->setPhases(chart::phasesOfOnePeriod(q.light, q.sector));
    rightStrip_->show();
    mine_ = right ? std::nullopt : learnerLight;
    mineStrip_->setVisible(mine_.has_value());
    mineLabel_->setVisible(mine_.has_value());
    mineCommand_->setVisible(mine_.has_value());
    if (mine_) {
        mineStrip_->setPhases(chart::phasesOfOnePeriod(*mine_, sectorFacing(*mine_, q.light, q.sector)));
        mineLabel_->setText(tr("Above: the right light. Below: yours, %1 (Mine plays it once).").arg(chart::int1Form(withoutDetails(*mine_))));
    }
    next_->setEnabled(true);
    next_->setFocus();
    showScore();
    showNotice();
}

void QuizPanel::replay()
{
    if (mode_ == Mode::Chart)
        return;
    const Question &q = session().question();
    lamp_->setLamps(q.light.lampCount, q.light.arrangement);
    playOnLamp(chart::phasesOfOnePeriod(q.light, q.sector), session().answered() ? rightStrip_ : nullptr,
               session().answered() ? 1 : EndlessPlays);
}

void QuizPanel::playMine()
{
    if (mine_) {
        lamp_->setLamps(mine_->lampCount, mine_->arrangement);
        playOnLamp(chart::phasesOfOnePeriod(*mine_, sectorFacing(*mine_, session().question().light, session().question().sector)), mineStrip_, 1);
    }
}

void QuizPanel::next()
{
    if (mode_ == Mode::Chart || !session().answered())
        return;
    session().next();
    showQuestion();
    // The learner answers the next one the way they answered this one.
    if (typedLast_)
        typed_->setFocus();
    else
        choices_[0]->setFocus();
}

void QuizPanel::resetClick()
{
    if (mode_ == Mode::Chart)
        return;
    // A reset forgets what cannot be had back: it asks first, by a second press.
    if (!confirmingReset_) {
        confirmingReset_ = true;
        reset_->setText(tr("Sure?"));
        score_->setText(tr("Forget all progress of %1? Press Sure? to forget it; anything else keeps it.")
                            .arg(session().deck(session().currentDeck()).title()));
        return;
    }
    confirmingReset_ = false;
    reset_->setText(tr("Reset"));
    session().resetCurrentDeck();
    showScore();
}

void QuizPanel::stop()
{
    frameTimer_->stop();
    session_.reset();
    store_.reset();
}

// ---- The lamp -----------------------------------------------------------------------------------------

bool QuizPanel::playsHere() const
{
    return lightOn_;
}

void QuizPanel::playOnLamp(QList<chart::Phase> phases, PhaseStrip *strip, int plays)
{
    trainer_.endLight();
    if (phases.isEmpty())
        return;
    playing_ = std::move(phases);
    phaseStart_.clear();
    qint64 start = 0;
    for (const chart::Phase &phase : std::as_const(playing_)) {
        phaseStart_ << start;
        start += phase.ms;
    }
    followed_ = strip;
    lightOn_ = true;
    trainer_.startLight(plays, [this] {
        trainer_.playPhases(lengths(playing_), [this](int phase) {
            phase_ = phase;
            phaseOnset_ = trainer_.stepClock().stepStart();
            lamp_->showPhase(playing_.at(phase));
            if (followed_)
                followed_->setPlayhead(phaseStart_.at(phase));
            armFrame();
        });
    }, [this] {
        lightOn_ = false;
        frameTimer_->stop();
        lamp_->showDark();
        if (followed_)
            followed_->setPlayhead(std::nullopt);
        followed_ = nullptr;
        phase_ = -1;
    });
}

void QuizPanel::armFrame()
{
    if (followed_ && frame_->isVisible())
        frameTimer_->start(clock_.now() + FrameMs, [this] { frameTick(); });
}

void QuizPanel::frameTick()
{
    if (!lightOn_ || !followed_ || phase_ < 0)
        return;
    const qint64 into = std::clamp<qint64>(clock_.now() - phaseOnset_, 0, playing_.at(phase_).ms);
    followed_->setPlayhead(phaseStart_.at(phase_) + into);
    armFrame();
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/quiz_view.h"

#include "engine/clock.h"
#include "quiz/judging.h"
#include "quiz/outcome_words.h"
#include "quiz/quiz_session.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/command_label.h"
#include "ui/controls/control_table.h"
#include "ui/controls/text_box.h"
#include "ui/controls/twips.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/quiz/chart_light_player.h"
#include "ui/quiz/phase_strip.h"
#include "ui/quiz/quiz_panel_layout.h"
#include "ui/quiz/quiz_texts.h"

#include <QFileInfo>
#include <QLabel>
#include <QShortcut>

namespace vardelume {

namespace {

int deckIndex(const QuizSession &session, const QString &id)
{
    for (int d = 0; d < session.deckCount(); ++d)
        if (session.deck(d).id() == id)
            return d;
    return -1;
}

} // namespace

QuizView::QuizView(const Controls &controls, ChartLampView &lamp, ChartLightPlayer &player, Clock &clock,
                   QString progressFile)
    : lamp_(lamp), player_(player), clock_(clock), progressFile_(std::move(progressFile)),
      prompt_(&controls.get<QLabel>("QuizPrompt")), score_(&controls.get<QLabel>("QuizScore")),
      typed_(&controls.get<TextBox>("QuizTyped")), answer_(&controls.get<CommandLabel>("QuizAnswer")),
      result_(&controls.get<QLabel>("QuizResult")), mineLabel_(&controls.get<QLabel>("QuizMineLabel")),
      replay_(&controls.get<CommandLabel>("QuizReplay")), mineCommand_(&controls.get<CommandLabel>("QuizMine")),
      next_(&controls.get<CommandLabel>("QuizNext")), reset_(&controls.get<CommandLabel>("QuizReset"))
{
    for (const char *name : {"QuizChoice1", "QuizChoice2", "QuizChoice3", "QuizChoice4"})
        choices_.push_back(&controls.get<CommandLabel>(name));
    using P = QuizPanelPlaces;
    auto &frame = controls.get<QWidget>("QuizFrame");
    rightStrip_ = placedIn<PhaseStrip>(frame, "QuizStrip", twipsRect(P::StripLeft, P::RightStripTop, P::StripWidth, P::AnswerStripHeight));
    mineStrip_ = placedIn<PhaseStrip>(frame, "QuizMineStrip", twipsRect(P::StripLeft, P::MineStripTop, P::StripWidth, P::AnswerStripHeight));
    for (QLabel *label : {result_, prompt_, score_, mineLabel_})
        label->setTextFormat(Qt::PlainText);
    connectCommands(frame);
    nameControls();
}

QuizView::~QuizView() = default;

void QuizView::connectCommands(QWidget &frame)
{
    for (size_t c = 0; c < choices_.size(); ++c) {
        connect(choices_[c], &CommandLabel::clicked, this, [this, c] { choose(int(c)); });
        // 1, 2, ... choose while the quiz shows; a field that is typed into keeps its digits.
        auto *key = new QShortcut(QKeySequence(Qt::Key_1 + int(c)), &frame, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, c] { if (shown_) choose(int(c)); });
    }
    auto *replayKey = new QShortcut(QKeySequence(Qt::Key_R), &frame, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(replayKey, &QShortcut::activated, this, [this] { if (shown_) playQuestion(); });
    connect(typed_, &QLineEdit::returnPressed, this, [this] { session().answered() ? next() : answerTyped(); });
    connect(answer_, &CommandLabel::clicked, this, &QuizView::answerTyped);
    connect(replay_, &CommandLabel::clicked, this, &QuizView::playQuestion);
    connect(mineCommand_, &CommandLabel::clicked, this, &QuizView::playMine);
    connect(next_, &CommandLabel::clicked, this, &QuizView::next);
    connect(reset_, &CommandLabel::clicked, this, &QuizView::resetClick);
}

void QuizView::nameControls()
{
    // A frame's controls would otherwise be read out by the frame's caption.
    answer_->setAccessibleName(tr("Answer"));
    replay_->setAccessibleName(tr("Replay"));
    mineCommand_->setAccessibleName(tr("Play mine"));
    next_->setAccessibleName(tr("Next question"));
    reset_->setAccessibleName(tr("Reset the deck"));
    rightStrip_->setAccessibleName(tr("The right light, one period"));
    mineStrip_->setAccessibleName(tr("The light you named, one period"));
    for (size_t c = 0; c < choices_.size(); ++c)
        choices_[c]->setToolTip(tr("Answer %1 (key %1)").arg(c + 1));
    typed_->setAccessibleName(tr("Your answer"));
    typed_->setPlaceholderText(tr("or type it, e.g. Fl(2)R.10s"));
    answer_->setToolTip(tr("Judges the typed answer (Enter)"));
    replay_->setToolTip(tr("Plays the light again from its first phase (R)"));
    mineCommand_->setToolTip(tr("Plays once the light you named"));
    next_->setToolTip(tr("The next question (Enter)"));
    reset_->setToolTip(tr("Forgets the progress of this deck"));
    for (PhaseStrip *strip : {rightStrip_, mineStrip_})
        setAccessibleRole(*strip, QAccessible::Graphic);
}

QList<QWidget *> QuizView::focusStops() const
{
    QList<QWidget *> stops(choices_.begin(), choices_.end());
    stops << typed_ << answer_ << replay_ << mineCommand_ << next_ << reset_;
    return stops;
}

QuizSession &QuizView::session()
{
    if (!session_) {
        store_ = std::make_unique<ProgressStore>(progressFile_);
        session_ = std::make_unique<QuizSession>(*store_, standardDecks(MarkAsking::ByNight), quint32(clock_.now()) ^ 0x5eed);
    }
    return *session_;
}

void QuizView::setShown(bool shown)
{
    shown_ = shown;
    for (QWidget *w : std::initializer_list<QWidget *>{prompt_, score_, replay_, next_, reset_})
        w->setVisible(shown);
    if (shown)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{typed_, answer_, result_, mineLabel_, mineCommand_, rightStrip_, mineStrip_})
        w->hide();
    for (CommandLabel *choice : choices_)
        choice->hide();
}

void QuizView::open(const QString &deckId)
{
    confirmingReset_ = false;
    session().chooseDeck(deckIndex(session(), deckId));
    setShown(true);
    showQuestion();
    showNotice();
    // The keys of the deck work at once, after a click as after a Tab.
    choices_.front()->setFocus();
}

void QuizView::showQuestion()
{
    const Question &q = session().question();
    confirmingReset_ = false;
    reset_->setText(tr("Reset"));
    prompt_->setText(q.prompt);
    for (qsizetype c = 0; c < qsizetype(choices_.size()); ++c) {
        CommandLabel *choice = choices_[size_t(c)];
        const QString text = c < q.choices.size() ? q.choices.at(c).text : QString();
        choice->setText(QStringLiteral("%1  %2").arg(c + 1).arg(text));
        choice->setAccessibleName(text);
        choice->show();
    }
    typed_->clear();
    typed_->show();
    answer_->show();
    for (QWidget *w : std::initializer_list<QWidget *>{result_, mineLabel_, mineCommand_, rightStrip_, mineStrip_})
        w->hide();
    next_->setEnabled(false);
    showScore();
    playQuestion();
}

void QuizView::showScore()
{
    QString text = runScoreInWords(session().score());
    if (const QString share = shareRightInWords(session()); !share.isEmpty())
        text += u'\n' + share;
    score_->setText(text);
}

void QuizView::showNotice()
{
    // A save that failed is told at once in place of the prompt, until one succeeds.
    if (const QString problem = session().saveProblem(); !problem.isEmpty())
        prompt_->setText(problem);
    const auto notice = session().takeNotice();
    if (!notice)
        return;
    // Told once, in place of the first question's prompt; the whole path in the tooltip.
    prompt_->setText(noticeInWords(*notice, QFileInfo(notice->keptAs).fileName()));
    prompt_->setToolTip(noticeInWords(*notice, notice->keptAs));
}

void QuizView::choose(int choice)
{
    if (!shown_ || session().answered())
        return;
    typedLast_ = false;
    const QuizSession::Outcome outcome = session().answerChoice(choice);
    if (outcome.judged)
        showOutcome(outcome.right, outcome.learnerText, outcome.learnerLight);
}

void QuizView::answerTyped()
{
    if (!shown_ || session().answered())
        return;
    typedLast_ = true;
    const QuizSession::Outcome outcome = session().answerTyped(typed_->text());
    if (outcome.judged)
        showOutcome(outcome.right, outcome.learnerText, outcome.learnerLight);
    else if (!outcome.message.isEmpty())
        prompt_->setText(session().question().prompt + u'\n' + outcome.message);
}

void QuizView::showOutcome(bool right, const QString &learnerText, std::optional<chart::ChartEntry> learnerLight)
{
    const Question &q = session().question();
    player_.stop();
    for (CommandLabel *choice : choices_)
        choice->hide();
    typed_->hide();
    answer_->hide();
    const OutcomeWords words = outcomeWords(q, right, learnerText, learnerLight);
    QStringList lines{words.verdict};
    if (!words.mistake.isEmpty())
        lines << words.mistake;
    result_->setText((lines + words.lines).join(u'\n'));
    result_->show();
    rightStrip_->setPhases(chart::phasesOfOnePeriod(q.light, q.sector));
    rightStrip_->show();
    mine_ = right ? std::nullopt : learnerLight;
    mineStrip_->setVisible(mine_.has_value());
    mineLabel_->setVisible(mine_.has_value());
    mineCommand_->setVisible(mine_.has_value());
    if (mine_) {
        mineStrip_->setPhases(chart::phasesOfOnePeriod(*mine_, mineSector()));
        mineLabel_->setText(tr("Above: the right light. Below: yours, %1 (Mine plays it once).").arg(chart::int1Form(withoutDetails(*mine_))));
    }
    next_->setEnabled(true);
    next_->setFocus();
    showScore();
    showNotice();
}

void QuizView::playQuestion()
{
    if (!shown_)
        return;
    const bool answered = session().answered();
    playOnLamp(session().question().light, session().question().sector, answered ? rightStrip_ : nullptr,
               answered ? 1 : ChartLightPlayer::Endless);
}

void QuizView::playMine()
{
    if (mine_)
        playOnLamp(*mine_, mineSector(), mineStrip_, 1);
}

void QuizView::playOnLamp(const chart::ChartEntry &light, int sector, PhaseStrip *strip, int periods)
{
    lamp_.setLamps(light);
    player_.play(chart::phasesOfOnePeriod(light, sector), strip, periods);
}

int QuizView::mineSector()
{
    // The learner's light is seen from where the question stands: its sector of the same colour.
    const Question &q = session().question();
    return mine_ ? sectorFacing(*mine_, q.light, q.sector) : 0;
}

void QuizView::next()
{
    if (!shown_ || !session().answered())
        return;
    session().next();
    showQuestion();
    // The learner answers the next one the way they answered this one.
    if (typedLast_)
        typed_->setFocus();
    else
        choices_.front()->setFocus();
}

void QuizView::resetClick()
{
    if (!shown_)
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

void QuizView::stop()
{
    session_.reset();
    store_.reset();
}

} // namespace vardelume

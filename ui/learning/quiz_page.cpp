// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/quiz_page.h"

#include "chart/entry_speech.h"
#include "quiz/judging.h"
#include "quiz/leitner.h"
#include "quiz/night_passage_deck.h"
#include "quiz/outcome_words.h"
#include "ui/learning/answer_views.h"
#include "ui/learning/outcome_view.h"
#include "ui/learning/quiz_page_look.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/quiz/chart_light_player.h"
#include "ui/quiz/phase_strip.h"
#include "ui/quiz/quiz_texts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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

// A line of the page's words: wrapped, plain text, named for the tests and the screen reader.
QLabel *label(QWidget *page, const char *name)
{
    auto *l = new QLabel(page);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace


namespace {

// The lamp asks questions of choices and of finding; a picture or words ask the others, whose light
// would give the answer away until it is given.
bool lampAsks(const Question &q)
{
    return q.mode == AnswerMode::Choices || q.mode == AnswerMode::FindOnChart;
}

// The rhythm as seen from the question's place, in white: what the lamp plays while its colour is asked.
chart::ChartEntry inWhite(const Question &q)
{
    chart::ChartEntry white = seenInSector(q.light, q.sector);
    white.colours = {chart::Colour::White};
    white.alternating = false;
    return white;
}

} // namespace

QuizPage::QuizPage(QuizSession &session, ChartLightPlayer &player, ChartLampView &lamp, QWidget *parent)
    : QWidget(parent), session_(session), player_(player), lamp_(lamp)
{
    setObjectName(QStringLiteral("QuizPage"));
    // On a screen the learner sees the question before an answer counts.
    session_.setAnswersAfterShowing(true);
    player_.setPeriodObserver([this] {
        if (playingQuestion_ && !session_.answered()) {
            session_.questionShown();
            showLampState();
        }
    });
    buildControls();
    buildKeys();
    nameControls();
    applyQuizPageLook(*this);
    decks_->button(session_.currentDeck())->setChecked(true);
    // Toggled, not clicked: a screen reader chooses a checkable button by its toggle action, which clicks nothing.
    connect(decks_, &QButtonGroup::idToggled, this, [this](int d, bool on) {
        if (on && !(opened_ && session_.currentDeck() == d))
            openDeck(session_.deck(d).id());
    });
    // The deck chosen already, pressed, asks again: its light plays and the focus is on its question.
    connect(decks_, &QButtonGroup::idClicked, this, [this](int d) {
        if (session_.currentDeck() == d)
            openDeck(session_.deck(d).id());
    });
    showQuestion();
}

QuizPage::~QuizPage()
{
    player_.setPeriodObserver({});
}

// As narrow as the widest row of commands, never narrower: the text wraps, the page scrolls down.
QSize QuizPage::minimumSizeHint() const
{
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    return QSize(scroll_->widget()->minimumSizeHint().width() + bar, 160);
}

void QuizPage::buildControls()
{
    // The page scrolls rather than clip what a small window cannot hold.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);
    auto *content = new QWidget(scroll_);
    content->setObjectName(QStringLiteral("QuizContent"));
    scroll_->setWidget(content);
    auto *page = new QVBoxLayout(content);
    page->addLayout(buildDeckRow());
    buildWords(*page);
    page->addLayout(buildBody());
    page->addLayout(buildCommandRow());
    page->addStretch(1);
}

// The decks, chosen by id, and Reset.
QLayout *QuizPage::buildDeckRow()
{
    auto *deckRow = new QHBoxLayout;
    decks_ = new QButtonGroup(this);
    for (int d = 0; d < session_.deckCount(); ++d) {
        auto *command = new QPushButton(session_.deck(d).title(), this);
        command->setObjectName(QStringLiteral("QuizDeck-") + session_.deck(d).id());
        command->setCheckable(true);
        decks_->addButton(command, d);
        deckRow->addWidget(command);
    }
    deckRow->addStretch();
    reset_ = new QPushButton(tr("Reset"), this);
    reset_->setObjectName(QStringLiteral("QuizReset"));
    connect(reset_, &QPushButton::clicked, this, &QuizPage::resetClick);
    deckRow->addWidget(reset_);
    return deckRow;
}

// The score, the summary of a deck left, the notices of the progress file and the question.
void QuizPage::buildWords(QVBoxLayout &page)
{
    score_ = label(this, "QuizScore");
    summary_ = label(this, "QuizSummary");
    notice_ = label(this, "QuizNotice");
    prompt_ = label(this, "QuizPrompt");
    prompt_->setFocusPolicy(Qt::StrongFocus);
    QFont big = prompt_->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    prompt_->setFont(big);
    for (QLabel *l : {score_, summary_, notice_, prompt_})
        page.addWidget(l);
}

// The views of answering beside the mark's picture, and the outcome under them.
QLayout *QuizPage::buildBody()
{
    picture_ = new PictureView(this);
    answers_ = new QWidget(this);
    answers_->setObjectName(QStringLiteral("QuizAnswers"));
    auto *column = new QVBoxLayout(answers_);
    column->setContentsMargins(0, 0, 0, 0);
    choices_ = new ChoicesView(*prompt_, answers_);
    typed_ = new TypedView(answers_);
    find_ = new FindView(answers_);
    for (QWidget *view : {static_cast<QWidget *>(choices_), static_cast<QWidget *>(typed_), static_cast<QWidget *>(find_)})
        column->addWidget(view);
    views_ = {picture_, choices_, typed_, find_};
    connect(choices_, &ChoicesView::chosen, this, &QuizPage::choose);
    connect(typed_, &TypedView::answerRequested, this, &QuizPage::answerTyped);
    connect(typed_, &TypedView::enterPressed, this, &QuizPage::enterPressed);
    connect(find_, &FindView::answerRequested, this, &QuizPage::selectedLightRequested);
    outcome_ = new OutcomeView(this);
    connect(outcome_, &OutcomeView::helpTopicRequested, this, &QuizPage::helpTopicRequested);
    // The picture stands beside the choices while asked, beside the light's words once answered.
    auto *body = new QHBoxLayout;
    body->addWidget(picture_, 0, Qt::AlignTop);
    auto *answerColumn = new QVBoxLayout;
    answerColumn->addWidget(answers_);
    answerColumn->addWidget(outcome_);
    body->addLayout(answerColumn, 1);
    return body;
}

// Replay, Play mine, Next, Show on the night chart, and what the lamp does.
QLayout *QuizPage::buildCommandRow()
{
    auto *commandRow = new QHBoxLayout;
    replay_ = new QPushButton(tr("Replay"), this);
    replay_->setObjectName(QStringLiteral("QuizReplay"));
    mineCommand_ = new QPushButton(tr("Play mine"), this);
    mineCommand_->setObjectName(QStringLiteral("QuizMine"));
    next_ = new QPushButton(tr("Next"), this);
    next_->setObjectName(QStringLiteral("QuizNext"));
    showOnChart_ = new QPushButton(tr("Show on the night chart"), this);
    showOnChart_->setObjectName(QStringLiteral("QuizShowOnChart"));
    connect(showOnChart_, &QPushButton::clicked, this, &QuizPage::chartRequested);
    connect(replay_, &QPushButton::clicked, this, &QuizPage::playQuestion);
    connect(mineCommand_, &QPushButton::clicked, this, &QuizPage::playMine);
    connect(next_, &QPushButton::clicked, this, &QuizPage::next);
    lampState_ = label(this, "QuizLampState");
    for (QWidget *command : {replay_, mineCommand_, next_, showOnChart_})
        commandRow->addWidget(command);
    commandRow->addWidget(lampState_, 1);
    return commandRow;
}

void QuizPage::buildKeys()
{
    // Keys of the whole page. In the answer field digits and letters are typed, so there the same
    // commands take Alt (choices) and Ctrl (replay).
    const auto key = [this](QKeySequence sequence, auto action) {
        auto *shortcut = new QShortcut(sequence, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    for (int c = 0; c < 4; ++c) {
        key(QKeySequence(Qt::Key_1 + c), [this, c] { choose(c); });
        key(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + c)), [this, c] { choose(c); });
    }
    key(QKeySequence(Qt::Key_R), &QuizPage::playQuestion);
    key(QKeySequence(Qt::CTRL | Qt::Key_R), &QuizPage::playQuestion);
    key(QKeySequence(Qt::Key_Return), &QuizPage::enterPressed);
    key(QKeySequence(Qt::Key_Enter), &QuizPage::enterPressed);
    key(QKeySequence(Qt::Key_Escape), &QuizPage::stopLamp);
    key(QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        if (session_.question().vessel)
            emit chartRequested();
    });
}

void QuizPage::nameControls()
{
    for (QAbstractButton *deck : decks_->buttons())
        deck->setToolTip(tr("Asks from the deck %1").arg(deck->text()));
    replay_->setToolTip(tr("Plays the light again from its first phase (R; Ctrl+R in the answer field)"));
    mineCommand_->setToolTip(tr("Plays once the light you named"));
    next_->setToolTip(tr("The next question (Enter)"));
    showOnChart_->setToolTip(tr("Shows the vessel and the light asked on the night chart (Ctrl+G)"));
    reset_->setToolTip(tr("Forgets the progress of this deck; asks first"));
    score_->setToolTip(tr("Right lately: the share of the last %1 answers in this deck that were right, saved "
                          "between runs. Right, wrong and streak count this run only.").arg(LeitnerDeck::HistoryLength));
    endResetQuestion();
}

void QuizPage::start()
{
    openDeck(session_.deck(session_.currentDeck()).id());
}

void QuizPage::ask(const QString &card)
{
    if (!opened_)
        start();
    endResetQuestion();
    session_.ask(card);
    showQuestion();
    focusOn(prompt_);
}

void QuizPage::openDeck(const QString &deckId)
{
    const int index = deckIndex(session_, deckId);
    if (index < 0)
        return;
    const int left = session_.currentDeck();
    if (opened_ && left != index)
        showMissedSummary(left);
    else
        summary_->hide();
    endResetQuestion();
    // The question asked stands as it is: its light plays again from the start.
    if (opened_ && left == index && !session_.answered()) {
        playQuestion();
        focusOn(prompt_);
        return;
    }
    opened_ = true;
    session_.chooseDeck(index);
    decks_->button(index)->setChecked(true);
    session_.open();
    showQuestion();
    showNotice();
    focusOn(prompt_);
}

void QuizPage::focusOn(QWidget *widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    scroll_->ensureWidgetVisible(widget);
}

void QuizPage::showMissedSummary(int deck)
{
    const QString text = missedSummary(session_.deck(deck).title(), session_.missedCards(deck));
    summary_->setText(text);
    summary_->setVisible(!text.isEmpty());
}

void QuizPage::showQuestion()
{
    const Question &q = session_.question();
    // The last answer's light ends with its question.
    player_.stop();
    playingQuestion_ = false;
    prompt_->setText(q.prompt);
    prompt_->setAccessibleName(q.prompt);
    prompt_->setAccessibleDescription(howToAnswer(q));
    for (AnswerView *view : views_)
        view->ask(q);
    answers_->show();
    outcome_->clear();
    mineCommand_->hide();
    next_->setEnabled(false);
    replay_->setEnabled(lampAsks(q));
    showOnChart_->setVisible(q.vessel.has_value());
    showScore();
    // A picture or words (a light to find is named) are shown as they stand; a light, once it has played
    // a whole period.
    if (opened_ && q.mode != AnswerMode::Choices)
        session_.questionShown();
    playQuestion();
    showLampState();
}

// What the lamp keeps back and what an answer waits for, beside the commands.
void QuizPage::showLampState()
{
    const Question &q = session_.question();
    QStringList told;
    if (opened_ && q.colourAsked && !session_.answered())
        told << tr("Colour hidden: the lamp plays the rhythm in white.");
    if (opened_ && session_.waitsToBeShown())
        told << tr("Answers count after one whole period.");
    lampState_->setText(told.join(u' '));
    lampState_->setAccessibleName(lampState_->text());
}

void QuizPage::showScore()
{
    const int deck = session_.currentDeck();
    const QuizSession::Score inDeck = session_.deckScore(deck);
    QStringList parts{tr("This run: %1").arg(runScoreInWords(session_.score())),
                      tr("%1: right %2, wrong %3").arg(session_.deck(deck).title()).arg(inDeck.right).arg(inDeck.wrong)};
    if (const QString share = shareRightInWords(session_); !share.isEmpty())
        parts << share;
    // Spacing by days: what the deck holds for today, and how far the learner has come through it.
    const LeitnerDeck::Counts counts = session_.deckCounts(deck);
    parts << tr("%1 due today, %2 new, %3 learning, %4 known")
                 .arg(counts.dueToday)
                 .arg(counts.fresh)
                 .arg(counts.learning)
                 .arg(counts.known);
    score_->setText(parts.join(QStringLiteral(" \u00b7 ")));
}

void QuizPage::showNotice()
{
    QStringList told;
    // A save that failed is told at once, until one succeeds.
    if (const QString problem = session_.saveProblem(); !problem.isEmpty())
        told << problem;
    if (const auto notice = session_.takeNotice()) {
        told << noticeInWords(*notice, QFileInfo(notice->keptAs).fileName());
        notice_->setToolTip(noticeInWords(*notice, notice->keptAs));
    }
    notice_->setText(told.join(u'\n'));
    notice_->setVisible(!told.isEmpty());
}

void QuizPage::tell(const QString &told)
{
    notice_->setText(told);
    notice_->show();
}

void QuizPage::choose(int choice)
{
    // A light to find is answered by selecting it, not by a number.
    if (session_.question().mode != AnswerMode::FindOnChart)
        answerWith(choice);
}

QString QuizPage::answerWithLight(int deckLight)
{
    const Question &q = session_.question();
    if (session_.answered() || q.mode != AnswerMode::FindOnChart)
        return {};
    const int choice = deckLight < 0 ? -1 : choiceOfLight(q, deckLight);
    if (choice < 0) {
        const QString told = deckLight == NoLight
            ? tr("No light is selected: select the light on the night chart or in its list.")
            : tr("That light is not in view from the vessel: select one of the lights in view. Nothing was scored.");
        tell(told);
        return told;
    }
    answerWith(choice);
    return {};
}

void QuizPage::answerWith(int choice)
{
    if (session_.answered())
        return;
    endResetQuestion();
    typedLast_ = false;
    judged(session_.answerChoice(choice));
}

void QuizPage::answerTyped()
{
    if (session_.answered())
        return;
    endResetQuestion();
    typedLast_ = true;
    judged(session_.answerTyped(typed_->text()));
}

void QuizPage::judged(const QuizSession::Outcome &outcome)
{
    if (outcome.judged)
        showOutcome(outcome.right, outcome.learnerText, outcome.learnerLight);
    else if (!outcome.message.isEmpty())
        tell(outcome.message);
}

void QuizPage::enterPressed()
{
    if (session_.answered()) {
        next();
        return;
    }
    if (session_.question().mode == AnswerMode::FindOnChart) {
        emit selectedLightRequested();
        return;
    }
    if (!typed_->text().trimmed().isEmpty()) {
        answerTyped();
        return;
    }
    // Enter on a choice answers with it.
    if (const int focused = choices_->focusedChoice(); focused >= 0)
        choose(focused);
}

void QuizPage::showOutcome(bool right, const QString &learnerText, const std::optional<chart::ChartEntry> &learnerLight)
{
    const Question &q = session_.question();
    player_.stop();
    playingQuestion_ = false;
    answers_->hide();
    showScore();
    outcome_->show(q, right, learnerText, learnerLight, score_->text());
    // After the answer the mark's picture stands beside its light, named, by night as by day.
    picture_->answered();
    mineCommand_->setVisible(outcome_->mine().has_value());
    next_->setEnabled(true);
    replay_->setEnabled(true);
    showNotice();
    showLampState();
    // What the lamp kept back plays now, once: a mark's light beside its picture, a colour in its colour.
    if (!lampAsks(q) || q.colourAsked)
        playQuestion();
    focusOn(&outcome_->result());
}

void QuizPage::playQuestion()
{
    const Question &q = session_.question();
    const bool answered = session_.answered();
    // Nothing plays before a deck is opened: the page is made with its window, and one light at a time
    // would end the main window's.
    if (!opened_ || (!answered && !lampAsks(q)))
        return;
    const chart::ChartEntry light = q.colourAsked && !answered ? inWhite(q) : q.light;
    const int sector = q.colourAsked && !answered ? 0 : q.sector;
    lamp_.setLamps(light);
    player_.playLamps(phasesOfLamps(light, sector), answered ? &outcome_->rightStrip() : nullptr,
                      answered ? 1 : ChartLightPlayer::Endless);
    playingQuestion_ = !answered;
    showLampState();
}

void QuizPage::playMine()
{
    if (!outcome_->mine())
        return;
    playingQuestion_ = false;
    lamp_.setLamps(*outcome_->mine());
    player_.playLamps(phasesOfLamps(*outcome_->mine(), outcome_->mineSector()), &outcome_->mineStrip(), 1);
}

void QuizPage::stopLamp()
{
    player_.stop();
    playingQuestion_ = false;
    const QString told = tr("The lamp stopped. R plays the light again.");
    lampState_->setText(told);
    lampState_->setAccessibleName(told);
}

void QuizPage::next()
{
    if (!session_.answered())
        return;
    endResetQuestion();
    session_.next();
    showQuestion();
    // The learner answers the next one the way they answered this one.
    focusOn(typedLast_ ? static_cast<QWidget *>(&typed_->field()) : prompt_);
}

void QuizPage::resetClick()
{
    // A reset forgets what cannot be had back: it asks first, by a second press.
    const QString deck = session_.deck(session_.currentDeck()).title();
    if (!confirmingReset_) {
        confirmingReset_ = true;
        reset_->setText(tr("Sure?"));
        reset_->setAccessibleName(tr("Sure? Press again to forget all progress of %1").arg(deck));
        return;
    }
    session_.resetCurrentDeck();
    endResetQuestion();
    showScore();
    showNotice();
}

void QuizPage::endResetQuestion()
{
    confirmingReset_ = false;
    reset_->setText(tr("Reset"));
    reset_->setAccessibleName(tr("Reset the deck (asks Sure? first)"));
}

} // namespace vardelume

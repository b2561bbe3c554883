// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/quiz_page.h"

#include "chart/entry_speech.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/entry_lamps.h"
#include "chart/timing_rules.h"
#include "quiz/judging.h"
#include "quiz/leitner.h"
#include "quiz/night_passage_deck.h"
#include "quiz/outcome_words.h"
#include "ui/learning/answer_views.h"
#include "ui/learning/outcome_view.h"
#include "ui/learning/quiz_page_look.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"
#include "ui/chart_lamp/phase_strip.h"
#include "ui/learning/quiz_texts.h"
#include "ui/learning/weak_spots_view.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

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
    // The player may outlive the page, or the page the player: the page is asked only while it is there.
    player_.setPeriodObserver([page = QPointer<QuizPage>(this)] {
        if (page)
            page->periodPlayed();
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

QuizPage::~QuizPage() = default;

void QuizPage::decksReplaced(const QList<int> &decks)
{
    for (const int d : decks) {
        QAbstractButton *command = decks_->button(d);
        command->setText(session_.deck(d).title());
        command->setObjectName(QStringLiteral("QuizDeck-") + session_.deck(d).id());
    }
    if (decks.contains(session_.currentDeck()))
        showQuestion();
}

void QuizPage::periodPlayed()
{
    if (playingQuestion_ && !session_.answered()) {
        session_.questionShown();
        showLampState();
    }
}

// As narrow as the widest row of commands, never narrower: the text wraps, the page scrolls down.
QSize QuizPage::minimumSizeHint() const
{
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    return QSize(scroll_->widget()->minimumSizeHint().width() + bar, 160);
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
    if (session_.drillLeft() > 0)
        parts << tr("Drill: %1 cards to go").arg(session_.drillLeft());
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

void QuizPage::showWeakSpots()
{
    player_.stop();
    playingQuestion_ = false;
    asking_->hide();
    weakSpots_->show();
    weakSpots_->showSpots(session_);
}

void QuizPage::closeWeakSpots()
{
    weakSpots_->hide();
    asking_->show();
    if (opened_)
        playQuestion();
    focusOn(prompt_);
}

void QuizPage::drill(const QList<std::pair<int, QString>> &cards)
{
    if (cards.isEmpty())
        return;
    opened_ = true;
    endResetQuestion();
    summary_->hide();
    session_.drill(cards);
    decks_->button(session_.currentDeck())->setChecked(true);
    session_.open();
    weakSpots_->hide();
    asking_->show();
    showQuestion();
    focusOn(prompt_);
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

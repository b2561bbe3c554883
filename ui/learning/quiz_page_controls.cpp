// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz page's controls, built row by row, and its keys.
#include "ui/learning/quiz_page.h"

#include "quiz/leitner.h"
#include "ui/controls/accessible_roles.h"
#include "ui/learning/answer_views.h"
#include "ui/learning/outcome_view.h"
#include "ui/learning/weak_spots_view.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>

namespace vardelume {

namespace {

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
    // The question and its answers, or in their place the weak spots.
    asking_ = new QWidget(content);
    auto *asking = new QVBoxLayout(asking_);
    asking->setContentsMargins(0, 0, 0, 0);
    asking->addWidget(prompt_);
    asking->addLayout(buildBody());
    asking->addLayout(buildCommandRow());
    page->addWidget(asking_);
    weakSpots_ = new WeakSpotsView(content);
    weakSpots_->hide();
    connect(weakSpots_, &WeakSpotsView::drillRequested, this, &QuizPage::drill);
    connect(weakSpots_, &WeakSpotsView::closed, this, &QuizPage::closeWeakSpots);
    page->addWidget(weakSpots_, 1);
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
    auto *weakSpots = new QPushButton(tr("Weak spots"), this);
    weakSpots->setObjectName(QStringLiteral("QuizWeakSpots"));
    weakSpots->setToolTip(tr("The cards most missed across the decks, by what was mistaken, to drill"));
    connect(weakSpots, &QPushButton::clicked, this, &QuizPage::showWeakSpots);
    deckRow->addWidget(weakSpots);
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
    for (QLabel *l : {score_, summary_, notice_})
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

} // namespace vardelume

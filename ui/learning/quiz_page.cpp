// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/quiz_page.h"

#include "chart/entry_speech.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/judging.h"
#include "quiz/learner_light.h"
#include "quiz/leitner.h"
#include "quiz/night_passage_deck.h"
#include "quiz/outcome_words.h"
#include "quiz/quiz_session.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/mark_picture_view.h"
#include "ui/learning/quiz_page_look.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/quiz/chart_light_player.h"
#include "ui/quiz/phase_strip.h"
#include "ui/quiz/quiz_texts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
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

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// How a choice is heard: a chart entry spelt out, a mark's name as it is. A class and group names no
// colour (INT 1 reads a light without one as white), but for an alternating light, whose colours are its class.
QString choiceForSpeech(const Choice &choice, AnswerDepth depth)
{
    const chart::ReadResult read = chart::readChartEntry(choice.text);
    if (!read.ok())
        return {};
    chart::ChartEntry entry = *read.entry;
    if (depth == AnswerDepth::ClassAndGroup && !entry.alternating)
        entry.colours.clear();
    return chart::entryForSpeech(entry);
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

QuizPage::QuizPage(QuizSession &session, ChartLightPlayer &player, ChartLampView &lamp, QWidget *parent)
    : QWidget(parent), session_(session), player_(player), lamp_(lamp)
{
    setObjectName(QStringLiteral("QuizPage"));
    buildControls();
    buildKeys();
    nameControls();
    applyQuizPageLook(*this);
    for (int d = 0; d < session_.deckCount(); ++d)
        if (d == session_.currentDeck())
            decks_->button(d)->setChecked(true);
    // Toggled, not clicked: a screen reader chooses a checkable button by its toggle action, which clicks nothing.
    connect(decks_, &QButtonGroup::idToggled, this, [this](int d, bool on) {
        if (on && !(opened_ && session_.currentDeck() == d))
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

// The mark's picture beside the choices, the typed answer, the result and the strips.
QLayout *QuizPage::buildBody()
{
    picture_ = new MarkPictureView(this);
    picture_->setObjectName(QStringLiteral("QuizPicture"));
    picture_->setMinimumSize(60, 80);
    picture_->setMaximumSize(130, 200);

    choiceBox_ = new QWidget(this);
    choiceBox_->setObjectName(QStringLiteral("QuizChoices"));
    auto *choiceColumn = new QVBoxLayout(choiceBox_);
    choiceColumn->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 4; ++c) {
        auto *choice = new QPushButton(choiceBox_);
        choice->setObjectName(QStringLiteral("QuizChoice%1").arg(c + 1));
        setLabelledBy(*choice, *prompt_);
        connect(choice, &QPushButton::clicked, this, [this, c] { choose(c); });
        choices_.push_back(choice);
        choiceColumn->addWidget(choice);
    }
    typedRow_ = new QWidget(choiceBox_);
    auto *typedLayout = new QHBoxLayout(typedRow_);
    typedLayout->setContentsMargins(0, 0, 0, 0);
    typed_ = new QLineEdit(typedRow_);
    typed_->setObjectName(QStringLiteral("QuizTyped"));
    typed_->installEventFilter(this);
    answer_ = new QPushButton(tr("Answer"), typedRow_);
    answer_->setObjectName(QStringLiteral("QuizAnswer"));
    connect(answer_, &QPushButton::clicked, this, &QuizPage::answerTyped);
    connect(typed_, &QLineEdit::returnPressed, this, &QuizPage::enterPressed);
    typedLayout->addWidget(typed_, 1);
    typedLayout->addWidget(answer_);
    choiceColumn->addWidget(typedRow_);
    // A light to find is selected on the night chart, not named.
    findHint_ = label(this, "QuizFindHint");
    answerSelected_ = new QPushButton(tr("Answer with the selected light"), choiceBox_);
    answerSelected_->setObjectName(QStringLiteral("QuizAnswerSelected"));
    connect(answerSelected_, &QPushButton::clicked, this, &QuizPage::selectedLightRequested);
    choiceColumn->addWidget(findHint_);
    choiceColumn->addWidget(answerSelected_, 0, Qt::AlignLeft);

    buildResult();
    buildStrips();
    // The picture stands beside the choices while asked, beside the light's words once answered.
    auto *body = new QHBoxLayout;
    body->addWidget(picture_, 0, Qt::AlignTop);
    auto *answerColumn = new QVBoxLayout;
    answerColumn->addWidget(choiceBox_);
    answerColumn->addWidget(result_);
    answerColumn->addWidget(strips_);
    body->addLayout(answerColumn, 1);
    return body;
}

void QuizPage::buildResult()
{
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("QuizResult"));
    result_->setWordWrap(true);
    result_->setTextFormat(Qt::RichText);
    result_->setFocusPolicy(Qt::StrongFocus);
    result_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(result_, &QLabel::linkActivated, this, [this](const QString &link) {
        emit helpTopicRequested(link.mid(link.indexOf(u':') + 1));
    });
}

// The right light's strip and the learner's, on one time axis, each under its caption.
void QuizPage::buildStrips()
{
    strips_ = new QWidget(this);
    auto *stripColumn = new QVBoxLayout(strips_);
    stripColumn->setContentsMargins(0, 0, 0, 0);
    rightCaption_ = label(this, "QuizStripCaption");
    rightStrip_ = new PhaseStrip(strips_);
    rightStrip_->setObjectName(QStringLiteral("QuizStrip"));
    mineCaption_ = label(this, "QuizMineLabel");
    mineStrip_ = new PhaseStrip(strips_);
    mineStrip_->setObjectName(QStringLiteral("QuizMineStrip"));
    for (PhaseStrip *strip : {rightStrip_, mineStrip_}) {
        strip->setMinimumHeight(18);
        strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleRole(*strip, QAccessible::Graphic);
    }
    stripColumn->addWidget(rightCaption_);
    stripColumn->addWidget(rightStrip_);
    stripColumn->addWidget(mineCaption_);
    stripColumn->addWidget(mineStrip_);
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
    commandRow->addWidget(replay_);
    commandRow->addWidget(mineCommand_);
    commandRow->addWidget(next_);
    commandRow->addWidget(showOnChart_);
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

bool QuizPage::eventFilter(QObject *watched, QEvent *event)
{
    // The field keeps its digits and letters; Return and Escape still reach the page's keys.
    if (watched == typed_ && event->type() == QEvent::ShortcutOverride) {
        const auto *press = static_cast<QKeyEvent *>(event);
        if (press->key() == Qt::Key_Escape || press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuizPage::nameControls()
{
    for (QAbstractButton *deck : decks_->buttons())
        deck->setToolTip(tr("Asks from the deck %1").arg(deck->text()));
    typed_->setAccessibleName(tr("Your answer"));
    answer_->setToolTip(tr("Judges the typed answer (Enter)"));
    replay_->setToolTip(tr("Plays the light again from its first phase (R; Ctrl+R in the answer field)"));
    mineCommand_->setToolTip(tr("Plays once the light you named"));
    next_->setToolTip(tr("The next question (Enter)"));
    showOnChart_->setToolTip(tr("Shows the vessel and the light asked on the night chart (Ctrl+G)"));
    answerSelected_->setToolTip(tr("Answers with the light selected on the night chart or in its list (Enter)"));
    reset_->setToolTip(tr("Forgets the progress of this deck; asks first"));
    score_->setToolTip(tr("Right lately: the share of the last %1 answers in this deck that were right, saved "
                          "between runs. Right, wrong and streak count this run only.").arg(LeitnerDeck::HistoryLength));
    rightStrip_->setAccessibleName(tr("The right light, one period"));
    mineStrip_->setAccessibleName(tr("The light you named, one period, on the same time axis"));
    choiceBox_->setAccessibleName(tr("Answers"));
    setAccessibleRole(*choiceBox_, QAccessible::Grouping);
    endResetQuestion();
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
    opened_ = true;
    endResetQuestion();
    session_.chooseDeck(index);
    decks_->button(index)->setChecked(true);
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
    mine_.reset();
    prompt_->setText(q.prompt);
    prompt_->setAccessibleName(q.prompt);
    const QString findHint = tr("Select the light on the night chart or in its list of lights in view, and press Enter.");
    prompt_->setAccessibleDescription(q.bySelection ? findHint : q.byDay ? tr("A mark's picture is shown. Answer with keys 1 to 4, or type the answer and press Enter.")
                                              : tr("The lamp plays the light. Answer with keys 1 to 4, or type the answer and press Enter; R plays it again."));
    choiceBox_->setAccessibleName(q.prompt);
    picture_->setPicture(q.picture);
    picture_->setVisible(q.byDay && picture_->hasPicture());
    for (size_t c = 0; c < choices_.size(); ++c) {
        QPushButton *choice = choices_[c];
        const bool offered = qsizetype(c) < q.choices.size();
        const QString text = offered ? q.choices.at(qsizetype(c)).text : QString();
        choice->setText(QStringLiteral("[%1]  %2").arg(c + 1).arg(text));
        choice->setAccessibleName(text);
        const QString spoken = offered ? choiceForSpeech(q.choices.at(qsizetype(c)), q.depth) : QString();
        choice->setAccessibleDescription(spoken.isEmpty() ? tr("Key %1.").arg(c + 1) : tr("%1. Key %2.").arg(spoken).arg(c + 1));
        choice->setVisible(offered && !q.bySelection);
    }
    typedRow_->setVisible(!q.bySelection);
    findHint_->setText(findHint);
    findHint_->setVisible(q.bySelection);
    answerSelected_->setVisible(q.bySelection);
    showOnChart_->setVisible(q.vessel.has_value());
    typed_->clear();
    // The hint stays short enough for the field beside a picture; the example is in its tooltip.
    typed_->setPlaceholderText(tr("or type it"));
    typed_->setToolTip(q.namedByMark ? tr("Type the mark's name, e.g. north cardinal, and press Enter")
                                     : tr("Type the light as a chart writes it, e.g. Fl(2)R.10s, and press Enter"));
    typed_->setAccessibleDescription(typed_->toolTip());
    choiceBox_->show();
    result_->hide();
    strips_->hide();
    mineCommand_->hide();
    next_->setEnabled(false);
    replay_->setEnabled(!q.byDay);
    showScore();
    playQuestion();
    showPassageOnChart(q);
}

// Only once a deck is opened: the page is made with its window, and the chart is the learner's until then.
void QuizPage::showPassageOnChart(const Question &q)
{
    if (q.vessel && opened_)
        emit passageAsked(q);
    else
        emit passageLeft();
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

void QuizPage::choose(int choice)
{
    // A light to find is answered by selecting it, not by a number.
    if (!session_.question().bySelection)
        answerWith(choice);
}

QString QuizPage::answerWithLight(int deckLight)
{
    const Question &q = session_.question();
    if (session_.answered() || !q.bySelection)
        return {};
    const int choice = deckLight < 0 ? -1 : choiceOfLight(q, deckLight);
    if (choice < 0) {
        const QString told = deckLight == NoLight
            ? tr("No light is selected: select the light on the night chart or in its list.")
            : tr("That light is not in view from the vessel: select one of the lights in view. Nothing was scored.");
        notice_->setText(told);
        notice_->show();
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
    const QuizSession::Outcome outcome = session_.answerChoice(choice);
    if (outcome.judged)
        showOutcome(outcome.right, outcome.learnerText, outcome.learnerLight);
}

void QuizPage::answerTyped()
{
    if (session_.answered())
        return;
    endResetQuestion();
    typedLast_ = true;
    const QuizSession::Outcome outcome = session_.answerTyped(typed_->text());
    if (outcome.judged)
        showOutcome(outcome.right, outcome.learnerText, outcome.learnerLight);
    else if (!outcome.message.isEmpty()) {
        notice_->setText(outcome.message);
        notice_->show();
    }
}

void QuizPage::enterPressed()
{
    if (session_.answered()) {
        next();
        return;
    }
    if (session_.question().bySelection) {
        emit selectedLightRequested();
        return;
    }
    if (!typed_->text().trimmed().isEmpty()) {
        answerTyped();
        return;
    }
    // Enter on a choice answers with it.
    for (size_t c = 0; c < choices_.size(); ++c)
        if (choices_[c]->hasFocus())
            choose(int(c));
}

QString QuizPage::resultLines(bool right, const QString &learnerText, const std::optional<chart::ChartEntry> &learnerLight) const
{
    const Question &q = session_.question();
    const OutcomeWords words = outcomeWords(q, right, learnerText, learnerLight);
    QString html = QStringLiteral("<p style=\"color:%1\"><b>%2</b>").arg(resultColour(right).name(), escaped(words.verdict));
    if (!words.mistake.isEmpty())
        html += QStringLiteral("<br>") + escaped(words.mistake);
    html += QStringLiteral("</p>");
    for (const QString &line : words.lines)
        html += QStringLiteral("<p>%1</p>").arg(escaped(line));
    html += QStringLiteral("<p><a href=\"help:%1\">%2</a></p>")
                .arg(words.helpTopic, escaped(tr("Help: %1").arg(chart::classForm(q.light))));
    return html;
}

void QuizPage::showOutcome(bool right, const QString &learnerText, const std::optional<chart::ChartEntry> &learnerLight)
{
    const Question &q = session_.question();
    player_.stop();
    choiceBox_->hide();
    const OutcomeWords words = outcomeWords(q, right, learnerText, learnerLight);
    result_->setText(resultLines(right, learnerText, learnerLight));
    showScore();
    QStringList heard{words.verdict};
    if (!words.mistake.isEmpty())
        heard << words.mistake;
    heard << score_->text();
    result_->setAccessibleName(heard.join(u' '));
    result_->setAccessibleDescription(words.lines.join(u' '));
    result_->show();
    // After the answer the mark's picture stands beside its light, by night as by day.
    picture_->setVisible(picture_->hasPicture());
    showStrips(right ? std::nullopt : learnerLight, learnerText);
    next_->setEnabled(true);
    replay_->setEnabled(true);
    showNotice();
    lampState_->clear();
    if (q.vessel)
        emit passageAnswered();
    // A mark asked by day shows its light now, once, beside its picture.
    if (q.byDay)
        playQuestion();
    focusOn(result_);
}

void QuizPage::showStrips(const std::optional<chart::ChartEntry> &learnerLight, const QString &learnerText)
{
    const Question &q = session_.question();
    // The learner's light drawn and played so that only what was mistaken differs from the right one.
    mine_.reset();
    if (learnerLight)
        mine_ = asTheLearnerNamedIt(q.light, q.sector, *learnerLight, namesColours(learnerText, *learnerLight));
    const QList<chart::Phase> rightPhases = chart::phasesOfOnePeriod(q.light, q.sector);
    const QList<chart::Phase> minePhases = mine_ ? chart::phasesOfOnePeriod(*mine_, mineSector()) : QList<chart::Phase>{};
    // Both on one time axis, the longer period's, so a quick light looks quicker than a very quick one.
    const qint64 span = std::max(chart::lengthMs(rightPhases), chart::lengthMs(minePhases));
    rightStrip_->setPhases(rightPhases);
    rightStrip_->setTimeScale(span);
    rightCaption_->setText(tr("The right light, %1: %2").arg(chart::int1Form(withoutDetails(q.light)), periodWords(q.light, q.sector)));
    mineStrip_->setPhases(minePhases);
    mineStrip_->setTimeScale(span);
    mineStrip_->setVisible(mine_.has_value());
    mineCaption_->setVisible(mine_.has_value());
    mineCommand_->setVisible(mine_.has_value());
    if (mine_)
        mineCaption_->setText(tr("Yours, %1: %2 (Play mine plays it once)")
                                  .arg(learnerText.trimmed().isEmpty() ? chart::int1Form(withoutDetails(*learnerLight)) : learnerText.trimmed(),
                                       periodWords(*mine_, mineSector())));
    strips_->setVisible(!rightPhases.isEmpty());
}

void QuizPage::playQuestion()
{
    const Question &q = session_.question();
    const bool answered = session_.answered();
    // Nothing plays before a deck is opened: the page is made with its window, and one light at a time
    // would end the main window's. By day the picture is the question: its light would give it away.
    if (!opened_ || (q.byDay && !answered))
        return;
    lampState_->clear();
    lamp_.setLamps(q.light);
    player_.playLamps(phasesOfLamps(q.light, q.sector), answered ? rightStrip_ : nullptr,
                 answered ? 1 : ChartLightPlayer::Endless);
}

void QuizPage::playMine()
{
    if (!mine_)
        return;
    lamp_.setLamps(*mine_);
    player_.playLamps(phasesOfLamps(*mine_, mineSector()), mineStrip_, 1);
}

void QuizPage::stopLamp()
{
    player_.stop();
    const QString told = tr("The lamp stopped. R plays the light again.");
    lampState_->setText(told);
    lampState_->setAccessibleName(told);
}

int QuizPage::mineSector() const
{
    // The learner's light is seen from where the question stands: its sector of the same colour.
    const Question &q = session_.question();
    return mine_ ? sectorFacing(*mine_, q.light, q.sector) : 0;
}

void QuizPage::next()
{
    if (!session_.answered())
        return;
    endResetQuestion();
    session_.next();
    showQuestion();
    // The learner answers the next one the way they answered this one.
    focusOn(typedLast_ ? static_cast<QWidget *>(typed_) : prompt_);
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

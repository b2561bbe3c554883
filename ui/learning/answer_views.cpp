// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/answer_views.h"

#include "chart/entry_reader.h"
#include "chart/entry_speech.h"
#include "quiz/question.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/mark_picture_view.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vardelume {

namespace {

// The words of the quiz page, translated as the page's.
struct Page
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::QuizPage)
};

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

} // namespace

QString howToAnswer(const Question &question)
{
    switch (question.mode) {
    case AnswerMode::FindOnChart:
        return Page::tr("Select the light on the night chart or in its list of lights in view, and press Enter.");
    case AnswerMode::Picture:
        return Page::tr("A mark's picture is shown. Answer with keys 1 to 4, or type the answer and press Enter.");
    case AnswerMode::Typed:
        return Page::tr("Type the answer and press Enter, or answer with Alt and keys 1 to 4.");
    case AnswerMode::Choices:
        break;
    }
    return Page::tr("The lamp plays the light. Answer with keys 1 to 4 once it has shown one whole period, "
                          "or type the answer and press Enter; R plays it again.");
}

ChoicesView::ChoicesView(QWidget &prompt, QWidget *parent) : AnswerView(parent)
{
    setObjectName(QStringLiteral("QuizChoices"));
    setAccessibleRole(*this, QAccessible::Grouping);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 4; ++c) {
        auto *choice = new QPushButton(this);
        choice->setObjectName(QStringLiteral("QuizChoice%1").arg(c + 1));
        setLabelledBy(*choice, prompt);
        connect(choice, &QPushButton::clicked, this, [this, c] { emit chosen(c); });
        choices_.push_back(choice);
        column->addWidget(choice);
    }
}

void ChoicesView::ask(const Question &q)
{
    setAccessibleName(q.prompt);
    for (size_t c = 0; c < choices_.size(); ++c) {
        QPushButton *choice = choices_[c];
        const bool offered = qsizetype(c) < q.choices.size();
        const QString text = offered ? q.choices.at(qsizetype(c)).text : QString();
        choice->setText(QStringLiteral("[%1]  %2").arg(c + 1).arg(text));
        choice->setAccessibleName(text);
        const QString spoken = offered ? choiceForSpeech(q.choices.at(qsizetype(c)), q.depth) : QString();
        choice->setAccessibleDescription(spoken.isEmpty() ? Page::tr("Key %1.").arg(c + 1) : Page::tr("%1. Key %2.").arg(spoken).arg(c + 1));
        choice->setVisible(offered);
    }
    setVisible(q.mode != AnswerMode::FindOnChart);
}

int ChoicesView::focusedChoice() const
{
    for (size_t c = 0; c < choices_.size(); ++c)
        if (choices_[c]->hasFocus())
            return int(c);
    return -1;
}

TypedView::TypedView(QWidget *parent) : AnswerView(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("QuizTyped"));
    field_->setAccessibleName(Page::tr("Your answer"));
    // The hint stays short enough for the field beside a picture; the example is in its tooltip.
    field_->setPlaceholderText(Page::tr("or type it"));
    field_->installEventFilter(this);
    answer_ = new QPushButton(Page::tr("Answer"), this);
    answer_->setObjectName(QStringLiteral("QuizAnswer"));
    answer_->setToolTip(Page::tr("Judges the typed answer (Enter)"));
    connect(answer_, &QPushButton::clicked, this, &TypedView::answerRequested);
    connect(field_, &QLineEdit::returnPressed, this, &TypedView::enterPressed);
    row->addWidget(field_, 1);
    row->addWidget(answer_);
}

void TypedView::ask(const Question &q)
{
    field_->clear();
    field_->setToolTip(q.names == AnswerNames::Mark ? Page::tr("Type the mark's name, e.g. north cardinal, and press Enter")
                                                    : Page::tr("Type the light as a chart writes it, e.g. Fl(2)R.10s, and press Enter"));
    field_->setAccessibleDescription(field_->toolTip());
    setVisible(q.mode != AnswerMode::FindOnChart);
}

QString TypedView::text() const
{
    return field_->text();
}

bool TypedView::eventFilter(QObject *watched, QEvent *event)
{
    // The field keeps its digits and letters; Return and Escape still reach the page's keys.
    if (watched == field_ && event->type() == QEvent::ShortcutOverride) {
        const auto *press = static_cast<QKeyEvent *>(event);
        if (press->key() == Qt::Key_Escape || press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
            return true;
    }
    return AnswerView::eventFilter(watched, event);
}

PictureView::PictureView(QWidget *parent) : AnswerView(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    picture_ = new MarkPictureView(this);
    picture_->setObjectName(QStringLiteral("QuizPicture"));
    picture_->setMinimumSize(60, 80);
    picture_->setMaximumSize(130, 200);
    box->addWidget(picture_);
}

void PictureView::ask(const Question &q)
{
    picture_->setNameHidden(true);
    picture_->setPicture(q.picture);
    setVisible(q.mode == AnswerMode::Picture && picture_->hasPicture());
}

void PictureView::answered()
{
    picture_->setNameHidden(false);
    setVisible(picture_->hasPicture());
}

FindView::FindView(QWidget *parent) : AnswerView(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("QuizFindHint"));
    hint_->setWordWrap(true);
    hint_->setTextFormat(Qt::PlainText);
    answer_ = new QPushButton(Page::tr("Answer with the selected light"), this);
    answer_->setObjectName(QStringLiteral("QuizAnswerSelected"));
    answer_->setToolTip(Page::tr("Answers with the light selected on the night chart or in its list (Enter)"));
    connect(answer_, &QPushButton::clicked, this, &FindView::answerRequested);
    column->addWidget(hint_);
    column->addWidget(answer_, 0, Qt::AlignLeft);
}

void FindView::ask(const Question &q)
{
    hint_->setText(howToAnswer(q));
    setVisible(q.mode == AnswerMode::FindOnChart);
}

} // namespace vardelume

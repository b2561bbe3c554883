// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vardelume {

class MarkPictureView;
struct Question;

// The views of the quiz page, one for each way of answering. Each is shown for the answer modes it
// serves and hides itself for the others; the page sets every one of them to the question asked.
class AnswerView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Shows the question in this view, or hides the view when the question is answered another way.
    virtual void ask(const Question &question) = 0;
};

// Four choices, keys 1 to 4.
class ChoicesView : public AnswerView
{
    Q_OBJECT

public:
    // The choices are labelled by the question's words, `prompt`.
    ChoicesView(QWidget &prompt, QWidget *parent);
    void ask(const Question &question) override;
    // The choice that has the keyboard's focus; -1: none.
    int focusedChoice() const;

signals:
    void chosen(int choice);

private:
    std::vector<QPushButton *> choices_;
};

// The answer typed: a light as a chart writes it, or a mark's name.
class TypedView : public AnswerView
{
    Q_OBJECT

public:
    explicit TypedView(QWidget *parent);
    void ask(const Question &question) override;
    QString text() const;
    QLineEdit &field() { return *field_; }

signals:
    void answerRequested();
    void enterPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *field_;
    QPushButton *answer_;
};

// A mark's picture: the question itself by day, heard as "the mark to name" and described by what the eye
// sees; once answered it stands beside the mark's light, by night as by day, named.
class PictureView : public AnswerView
{
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent);
    void ask(const Question &question) override;
    void answered();
    MarkPictureView &picture() { return *picture_; }

private:
    MarkPictureView *picture_;
};

// A light to find: selected on the night chart or in its list, and Enter.
class FindView : public AnswerView
{
    Q_OBJECT

public:
    explicit FindView(QWidget *parent);
    void ask(const Question &question) override;

signals:
    void answerRequested();

private:
    QLabel *hint_;
    QPushButton *answer_;
};

// How the question of this mode is answered, for a screen reader.
QString howToAnswer(const Question &question);

} // namespace vardelume

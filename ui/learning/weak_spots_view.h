// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/weak_spots.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace vardelume {

class QuizSession;

// The weak spots of every deck: the cards most missed, grouped by what was mistaken, each with its
// question, the right answer and the learner's; Drill asks them in turn.
class WeakSpotsView : public QWidget
{
    Q_OBJECT

public:
    explicit WeakSpotsView(QWidget *parent = nullptr);

    // Shows the weak spots of the session as they stand now.
    void showSpots(const QuizSession &session);
    QTreeView &tree() { return *tree_; }

signals:
    // The cards to drill: a deck's index and a card of it, the most missed first.
    void drillRequested(const QList<std::pair<int, QString>> &cards);
    void closed();

private:
    QLabel *heading_;
    QTreeView *tree_;
    QStandardItemModel *model_;
    QPushButton *drill_;
    QPushButton *back_;
    QList<std::pair<int, QString>> cards_;
};

} // namespace vardelume

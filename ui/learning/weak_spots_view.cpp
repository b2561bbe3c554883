// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/weak_spots_view.h"

#include "quiz/quiz_session.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace vardelume {

namespace {

QList<QStandardItem *> row(const QStringList &texts)
{
    QList<QStandardItem *> items;
    for (const QString &text : texts) {
        auto *item = new QStandardItem(text);
        item->setEditable(false);
        item->setToolTip(text);
        items << item;
    }
    return items;
}

} // namespace

WeakSpotsView::WeakSpotsView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QuizWeakSpotsView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("QuizWeakSpotsHeading"));
    heading_->setWordWrap(true);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("QuizWeakSpotsList"));
    tree_->setAccessibleName(tr("Weak spots, by what was mistaken"));
    model_ = new QStandardItemModel(this);
    model_->setHorizontalHeaderLabels({tr("Card"), tr("Deck"), tr("Right answer"), tr("You said"), tr("Missed")});
    tree_->setModel(model_);
    tree_->setAlternatingRowColors(true);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->setMinimumHeight(160);
    drill_ = new QPushButton(tr("Drill these"), this);
    drill_->setObjectName(QStringLiteral("QuizDrill"));
    drill_->setToolTip(tr("Asks these cards one after another, the most missed first"));
    back_ = new QPushButton(tr("Back to the quiz"), this);
    back_->setObjectName(QStringLiteral("QuizWeakSpotsBack"));
    connect(drill_, &QPushButton::clicked, this, [this] { emit drillRequested(cards_); });
    connect(back_, &QPushButton::clicked, this, &WeakSpotsView::closed);
    auto *commands = new QHBoxLayout;
    commands->addWidget(drill_);
    commands->addWidget(back_);
    commands->addStretch();
    column->addWidget(heading_);
    column->addWidget(tree_, 1);
    column->addLayout(commands);
}

void WeakSpotsView::showSpots(const QuizSession &session)
{
    model_->removeRows(0, model_->rowCount());
    cards_.clear();
    const QList<WeakSpotGroup> groups = weakSpots(session);
    for (const WeakSpotGroup &group : groups) {
        int misses = 0;
        for (const WeakSpot &spot : group.spots)
            misses += spot.misses;
        const QList<QStandardItem *> head =
            row({tr("%1, cards: %2").arg(mistakeKindName(group.kind)).arg(group.spots.size()), {}, {}, {},
                 QString::number(misses)});
        for (const WeakSpot &spot : group.spots) {
            head.first()->appendRow(row({spot.prompt.isEmpty() ? spot.card : spot.prompt, session.deck(spot.deck).title(),
                                         spot.rightAnswer, spot.learnerAnswer, QString::number(spot.misses)}));
            cards_ << std::pair(spot.deck, spot.card);
        }
        model_->appendRow(head);
    }
    tree_->expandAll();
    heading_->setText(cards_.isEmpty() ? tr("No weak spots: nothing is missed in this run or left wrong from an earlier one.")
                                       : tr("The cards most missed across the decks, by what was mistaken."));
    drill_->setEnabled(!cards_.isEmpty());
    tree_->setFocus(Qt::OtherFocusReason);
    if (model_->rowCount() > 0)
        tree_->setCurrentIndex(model_->index(0, 0));
}

} // namespace vardelume

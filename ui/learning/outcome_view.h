// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace vardelume {

class PhaseStrip;
struct Question;

// What the quiz page shows once a question is answered: the verdict, what was mistaken and the light in
// words with a link to its help, and the right light's strip beside the learner's on one time axis.
class OutcomeView : public QWidget
{
    Q_OBJECT

public:
    explicit OutcomeView(QWidget *parent);

    // `heardAfter`: what a screen reader hears after the verdict (the score).
    void show(const Question &question, bool right, const QString &learnerText,
              const std::optional<chart::ChartEntry> &learnerLight, const QString &heardAfter);
    void clear();

    QLabel &result() { return *result_; }
    PhaseStrip &rightStrip() { return *rightStrip_; }
    PhaseStrip &mineStrip() { return *mineStrip_; }
    // The learner's light as they named it, drawn and played so that only what was mistaken differs.
    const std::optional<chart::ChartEntry> &mine() const { return mine_; }
    int mineSector() const { return mineSector_; }

signals:
    void helpTopicRequested(const QString &topic);

private:
    void showStrips(const Question &question, const std::optional<chart::ChartEntry> &learnerLight,
                    const QString &learnerText);

    QLabel *result_;
    QWidget *strips_;
    QLabel *rightCaption_;
    PhaseStrip *rightStrip_;
    QLabel *mineCaption_;
    PhaseStrip *mineStrip_;
    std::optional<chart::ChartEntry> mine_;
    int mineSector_ = 0;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QWidget>

#include <optional>

class QPainter;

namespace vardelume {

// Draws one period to scale into `area`: each phase in its colour, dark as the lamp box's navy, and the
// play head at `playheadMs` into the period when there is one.
void paintPhaseStrip(QPainter &painter, const QRectF &area, const QList<chart::Phase> &phases,
                     std::optional<qint64> playheadMs);

// The strip of the chart panel: one period of the light that is shown, with a cursor that moves with
// the lamp.
class PhaseStrip : public QWidget
{
    Q_OBJECT

public:
    explicit PhaseStrip(QWidget *parent = nullptr);

    void setPhases(QList<chart::Phase> phases);
    const QList<chart::Phase> &phases() const { return phases_; }
    void setPlayhead(std::optional<qint64> msIntoPeriod);
    std::optional<qint64> playhead() const { return playhead_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<chart::Phase> phases_;
    std::optional<qint64> playhead_;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QWidget>

#include <algorithm>
#include <optional>

class QPainter;

namespace vardelume {

// Draws one period to scale into `area`, which stands for `scaleMs` (at least the period): each phase in
// its colour, a brighter flash at the strip's full height and other light below it, dark as the lamp
// box's navy, a tick at every second, and the play head at `playheadMs` into the period when there is one.
void paintPhaseStrip(QPainter &painter, const QRectF &area, const QList<chart::Phase> &phases,
                     std::optional<qint64> playheadMs, qint64 scaleMs = 0);
// Where the play head at `playheadMs` into a period of `periodMs` stands within `area`.
QRectF playheadPlace(const QRectF &area, qint64 periodMs, qint64 playheadMs);

// The strip of the chart panel: one period of the light that is shown, with a cursor that moves with
// the lamp.
class PhaseStrip : public QWidget
{
    Q_OBJECT

public:
    explicit PhaseStrip(QWidget *parent = nullptr);

    void setPhases(QList<chart::Phase> phases);
    const QList<chart::Phase> &phases() const { return phases_; }
    // The time the strip's width stands for, so that strips side by side share one scale; a period longer
    // than it widens it to that period. 0: each strip to its own period.
    void setTimeScale(qint64 ms);
    qint64 timeScale() const { return scaleMs_; }
    // The time the width stands for now: the time scale, or the period when that is longer.
    qint64 shownMs() const { return std::max(scaleMs_, periodMs_); }
    // Moves the play head, repainting only where it stood and where it stands: with the next paint of the
    // window, or at once when nothing else is to be painted (an update would wake the loop again).
    enum class Paint { WithWindow, AtOnce };
    void setPlayhead(std::optional<qint64> msIntoPeriod, Paint paint = Paint::WithWindow);
    std::optional<qint64> playhead() const { return playhead_; }
    // The first time into the period after `msIntoPeriod` at which the play head stands on another column
    // of device pixels; none without phases.
    std::optional<qint64> nextColumnMs(qint64 msIntoPeriod) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect playheadArea(qint64 msIntoPeriod) const;
    qint64 column(qint64 msIntoPeriod) const;

    QList<chart::Phase> phases_;
    qint64 periodMs_ = 0;
    qint64 scaleMs_ = 0;
    std::optional<qint64> playhead_;
};

} // namespace vardelume

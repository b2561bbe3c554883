// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/phase_strip.h"

#include "ui/quiz/chart_lamp.h"

#include <QPainter>

namespace vardelume {

namespace {

const QColor Dark(0, 0, 128);

} // namespace

void paintPhaseStrip(QPainter &painter, const QRectF &area, const QList<chart::Phase> &phases,
                     std::optional<qint64> playheadMs)
{
    painter.save();
    painter.fillRect(area, Dark);
    qint64 total = 0;
    for (const chart::Phase &phase : phases)
        total += phase.ms;
    if (total > 0) {
        const qreal scale = area.width() / qreal(total);
        qint64 start = 0;
        for (const chart::Phase &phase : phases) {
            if (phase.colour) {
                const QRectF piece(area.left() + start * scale, area.top(), phase.ms * scale, area.height());
                painter.fillRect(piece, lampColour(*phase.colour));
            }
            start += phase.ms;
        }
        if (playheadMs) {
            const qreal x = area.left() + qBound<qint64>(0, *playheadMs, total) * scale;
            const qreal width = std::max<qreal>(2.0, area.height() / 8);
            painter.fillRect(QRectF(x - width / 2, area.top(), width, area.height()), QColor(255, 0, 255));
        }
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(area.adjusted(0, 0, -1.0 / painter.device()->devicePixelRatioF(), -1.0 / painter.device()->devicePixelRatioF()));
    painter.restore();
}

PhaseStrip::PhaseStrip(QWidget *parent) : QWidget(parent) {}

void PhaseStrip::setPhases(QList<chart::Phase> phases)
{
    phases_ = std::move(phases);
    playhead_.reset();
    update();
}

void PhaseStrip::setPlayhead(std::optional<qint64> msIntoPeriod)
{
    if (playhead_ == msIntoPeriod)
        return;
    playhead_ = msIntoPeriod;
    update();
}

void PhaseStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPhaseStrip(painter, rect(), phases_, playhead_);
}

} // namespace vardelume

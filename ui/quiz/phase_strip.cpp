// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/phase_strip.h"

#include "ui/quiz/chart_lamp.h"

#include <QPainter>

#include <cmath>

namespace vardelume {

namespace {

const QColor Dark(0, 0, 128);

} // namespace

void paintPhaseStrip(QPainter &painter, const QRectF &area, const QList<chart::Phase> &phases,
                     std::optional<qint64> playheadMs, qint64 spanMs)
{
    painter.save();
    const qint64 total = chart::lengthMs(phases);
    const qint64 span = std::max(total, spanMs);
    const QRectF period = span > 0 ? QRectF(area.topLeft(), QSizeF(area.width() * qreal(total) / qreal(span), area.height())) : area;
    if (period.width() < area.width())
        painter.fillRect(area, QColor(200, 200, 200));
    painter.fillRect(period, Dark);
    if (total > 0) {
        const qreal scale = area.width() / qreal(span);
        qint64 start = 0;
        for (const chart::Phase &phase : phases) {
            if (phase.colour) {
                const QRectF piece(area.left() + start * scale, area.top(), phase.ms * scale, area.height());
                painter.fillRect(piece, colourOnScreen(*phase.colour));
            }
            start += phase.ms;
        }
        if (spanMs > 0) {
            // Second ticks along the top edge, so two strips on one axis read alike.
            for (qint64 ms = 1000; ms < span; ms += 1000)
                painter.fillRect(QRectF(area.left() + ms * scale, area.top(), 1, area.height() / 4), QColor(150, 150, 150));
        }
        if (playheadMs)
            painter.fillRect(playheadPlace(area, span, *playheadMs), QColor(255, 0, 255));
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(area.adjusted(0, 0, -1.0 / painter.device()->devicePixelRatioF(), -1.0 / painter.device()->devicePixelRatioF()));
    painter.restore();
}

QRectF playheadPlace(const QRectF &area, qint64 periodMs, qint64 playheadMs)
{
    const qreal scale = area.width() / qreal(periodMs);
    const qreal x = area.left() + qBound<qint64>(0, playheadMs, periodMs) * scale;
    const qreal width = std::max<qreal>(2.0, area.height() / 8);
    return QRectF(x - width / 2, area.top(), width, area.height());
}

// The strip paints every pixel of itself, so what lies beneath it is never painted first.
PhaseStrip::PhaseStrip(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhaseStrip::setPhases(QList<chart::Phase> phases)
{
    phases_ = std::move(phases);
    periodMs_ = chart::lengthMs(phases_);
    playhead_.reset();
    update();
}

void PhaseStrip::setTimeScale(qint64 spanMs)
{
    timeScale_ = spanMs;
    update();
}

void PhaseStrip::setPlayhead(std::optional<qint64> msIntoPeriod, Paint paint)
{
    if (playhead_ == msIntoPeriod)
        return;
    QRegion changed;
    if (playhead_)
        changed += playheadArea(*playhead_);
    playhead_ = msIntoPeriod;
    if (playhead_)
        changed += playheadArea(*playhead_);
    if (paint == Paint::AtOnce)
        repaint(changed);
    else
        update(changed);
}

// A pixel more on each side: the play head's edges fall between pixels.
QRect PhaseStrip::playheadArea(qint64 msIntoPeriod) const
{
    if (periodMs_ <= 0)
        return {};
    return playheadPlace(rect(), timeScale(), msIntoPeriod).toAlignedRect().adjusted(-1, 0, 1, 0);
}

qint64 PhaseStrip::column(qint64 msIntoPeriod) const
{
    return qint64(std::floor(double(msIntoPeriod) * width() * devicePixelRatioF() / double(timeScale())));
}

std::optional<qint64> PhaseStrip::nextColumnMs(qint64 msIntoPeriod) const
{
    const double columns = width() * devicePixelRatioF();
    if (periodMs_ <= 0 || columns <= 0)
        return std::nullopt;
    const qint64 now = column(msIntoPeriod);
    qint64 next = std::max(msIntoPeriod + 1, qint64(std::ceil(double(now + 1) * double(timeScale()) / columns)));
    while (column(next) <= now) // a rounding short of the edge
        ++next;
    return next;
}

void PhaseStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPhaseStrip(painter, rect(), phases_, playhead_, timeScale_);
}

} // namespace vardelume

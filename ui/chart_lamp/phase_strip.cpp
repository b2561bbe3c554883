// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_lamp/phase_strip.h"

#include "ui/chart_lamp/chart_lamp.h"

#include <QPainter>

#include <cmath>

namespace vardelume {

namespace {

const QColor Dark(0, 0, 128);

// A light that is not the brighter flash stands this much of the strip's height.
constexpr qreal PlainLightHeight = 0.7;

void paintSecondTicks(QPainter &painter, const QRectF &area, qint64 scaleMs)
{
    const qreal perSecond = area.width() * 1000.0 / qreal(scaleMs);
    if (perSecond < 4) // ticks closer than this read as a grey bar
        return;
    const qreal tick = std::max<qreal>(3.0, area.height() / 5);
    for (qint64 s = 1000; s < scaleMs; s += 1000) {
        const qreal x = area.left() + s * perSecond / 1000.0;
        painter.fillRect(QRectF(x - 0.5, area.bottom() - tick, 1.0, tick), QColor(255, 255, 255, 150));
    }
}

} // namespace

void paintPhaseStrip(QPainter &painter, const QRectF &area, const QList<chart::Phase> &phases,
                     std::optional<qint64> playheadMs, qint64 scaleMs)
{
    painter.save();
    painter.fillRect(area, Dark);
    const qint64 total = chart::lengthMs(phases);
    scaleMs = std::max(scaleMs, total);
    if (total > 0) {
        const qreal scale = area.width() / qreal(scaleMs);
        qint64 start = 0;
        for (const chart::Phase &phase : phases) {
            if (phase.colour) {
                const qreal height = area.height() * (phase.brighter ? 1.0 : PlainLightHeight);
                const QRectF piece(area.left() + start * scale, area.bottom() - height, phase.ms * scale, height);
                painter.fillRect(piece, colourOnScreen(*phase.colour));
            }
            start += phase.ms;
        }
        // Beyond this light's period, on a scale shared with a longer light, the strip is greyed.
        if (total < scaleMs)
            painter.fillRect(QRectF(area.left() + total * scale, area.top(), (scaleMs - total) * scale, area.height()),
                             QColor(40, 40, 60));
        paintSecondTicks(painter, area, scaleMs);
        if (playheadMs)
            painter.fillRect(playheadPlace(area, scaleMs, *playheadMs), QColor(255, 0, 255));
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

void PhaseStrip::setTimeScale(qint64 ms)
{
    scaleMs_ = std::max<qint64>(0, ms);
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
    return playheadPlace(rect(), shownMs(), msIntoPeriod).toAlignedRect().adjusted(-1, 0, 1, 0);
}

qint64 PhaseStrip::column(qint64 msIntoPeriod) const
{
    return qint64(std::floor(double(msIntoPeriod) * width() * devicePixelRatioF() / double(shownMs())));
}

std::optional<qint64> PhaseStrip::nextColumnMs(qint64 msIntoPeriod) const
{
    const double columns = width() * devicePixelRatioF();
    if (periodMs_ <= 0 || columns <= 0)
        return std::nullopt;
    const qint64 now = column(msIntoPeriod);
    qint64 next = std::max(msIntoPeriod + 1, qint64(std::ceil(double(now + 1) * double(shownMs()) / columns)));
    while (column(next) <= now) // a rounding short of the edge
        ++next;
    return next;
}

void PhaseStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPhaseStrip(painter, rect(), phases_, playhead_, scaleMs_);
}

} // namespace vardelume

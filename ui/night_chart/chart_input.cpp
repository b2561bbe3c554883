// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/chart_input.h"

#include "ui/night_chart/chart_drawing.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/chart_viewport.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace vardelume::night {

void ChartInput::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    from_ = event->position();
    dragged_ = false;
    NightChart &chart = view_.inputChart();
    const ChartViewport &viewport = view_.inputViewport();
    if (event->modifiers() & Qt::ShiftModifier) {
        chart.setVessel(viewport.positionAt(event->position()));
        drag_ = Drag::OfVessel;
        return;
    }
    const auto vessel = chart.vessel();
    const bool onVessel = vessel && vesselArea(viewport.screenOf(*vessel)).contains(event->position());
    drag_ = onVessel ? Drag::OfVessel : Drag::Chart;
}

void ChartInput::move(QMouseEvent *event)
{
    view_.pointerMovedTo(view_.inputViewport().toChart(event->position()));
    if (drag_ == Drag::None)
        return;
    const QPointF delta = event->position() - from_;
    if (!dragged_ && std::hypot(delta.x(), delta.y()) < 3)
        return;
    dragged_ = true;
    if (drag_ == Drag::OfVessel) {
        view_.inputChart().setVessel(view_.inputViewport().positionAt(event->position()));
        return;
    }
    view_.dragging(true);
    from_ = event->position();
    view_.pan(delta);
}

void ChartInput::release(QMouseEvent *event)
{
    if (drag_ == Drag::Chart && !dragged_)
        view_.inputChart().select(view_.lightUnder(event->position()));
    drag_ = Drag::None;
    view_.dragging(false);
}

void ChartInput::wheel(QWheelEvent *event)
{
    view_.zoom(event->position(), std::pow(2.0, event->angleDelta().y() / 480.0));
}

bool ChartInput::key(QKeyEvent *event)
{
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && control) {
        view_.leaveChart(key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (key == Qt::Key_Escape || key == Qt::Key_F6) {
        view_.leaveChart(!(event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    const QPointF pointer = view_.inputWidget().mapFromGlobal(QCursor::pos());
    const QPointF middle(view_.inputWidget().width() / 2.0, view_.inputWidget().height() / 2.0);
    const QPointF around = view_.inputWidget().rect().contains(pointer.toPoint()) ? pointer : middle;
    const double step = std::min(view_.inputWidget().width(), view_.inputWidget().height()) / 8.0;
    switch (key) {
    case Qt::Key_Left: view_.pan({step, 0}); break;
    case Qt::Key_Right: view_.pan({-step, 0}); break;
    case Qt::Key_Up: view_.pan({0, step}); break;
    case Qt::Key_Down: view_.pan({0, -step}); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: view_.zoom(around, std::sqrt(2.0)); return true;
    case Qt::Key_Minus: view_.zoom(around, 1 / std::sqrt(2.0)); return true;
    default: return false;
    }
    view_.announcePlace();
    return true;
}

} // namespace vardelume::night

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace vardelume {

class ChartViewport;
class NightChart;

namespace night {

// What the chart's input acts on: the view, by this interface alone, so that the handler and the view do
// not include each other.
class ChartInputTarget
{
public:
    virtual ~ChartInputTarget() = default;
    virtual NightChart &inputChart() = 0;
    virtual const ChartViewport &inputViewport() const = 0;
    virtual QWidget &inputWidget() = 0;
    virtual void pointerMovedTo(QPointF chartPoint) = 0;
    virtual void dragging(bool on) = 0;
    virtual void pan(QPointF delta) = 0;
    virtual int lightUnder(QPointF point) const = 0;
    virtual void zoom(QPointF around, double factor) = 0;
    virtual void leaveChart(bool forward) = 0;
    virtual void announcePlace() = 0;
};

// What the pointer, the wheel and the keys do on the night chart: a drag pans it (or moves the vessel when
// it starts on the vessel, or with Shift), a click selects, the wheel and + and - zoom, the arrows pan,
// Escape and F6 leave it as Ctrl+Tab does.
class ChartInput
{
public:
    explicit ChartInput(ChartInputTarget &view) : view_(view) {}

    void press(QMouseEvent *event);
    void move(QMouseEvent *event);
    void release(QMouseEvent *event);
    void wheel(QWheelEvent *event);
    // False when the key is not the chart's.
    bool key(QKeyEvent *event);

private:
    ChartInputTarget &view_;
    enum class Drag { None, Chart, OfVessel } drag_ = Drag::None;
    QPointF from_;
    bool dragged_ = false;
};

} // namespace night
} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace vardelume {

class NightChartView;

namespace night {

// What the pointer, the wheel and the keys do on the night chart: a drag pans it (or moves the vessel when
// it starts on the vessel, or with Shift), a click selects, the wheel and + and - zoom, the arrows pan,
// Escape and F6 leave it as Ctrl+Tab does.
class ChartInput
{
public:
    explicit ChartInput(NightChartView &view) : view_(view) {}

    void press(QMouseEvent *event);
    void move(QMouseEvent *event);
    void release(QMouseEvent *event);
    void wheel(QWheelEvent *event);
    // False when the key is not the chart's.
    bool key(QKeyEvent *event);

private:
    NightChartView &view_;
    enum class Drag { None, Chart, OfVessel } drag_ = Drag::None;
    QPointF from_;
    bool dragged_ = false;
};

} // namespace night
} // namespace vardelume

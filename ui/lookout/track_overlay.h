// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace vardelume {

class NightChart;
class NightChartView;

// The vessel's track drawn over the night chart, a see-through layer as large as the chart view that lets
// every click through to it: drawn again when the track grows or the chart moves.
class TrackOverlay : public QWidget
{
    Q_OBJECT

public:
    TrackOverlay(NightChart &chart, NightChartView &view);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect trackArea() const;

    NightChart &chart_;
    NightChartView &view_;
    QRect drawn_; // the area the track took when last drawn
};

} // namespace vardelume

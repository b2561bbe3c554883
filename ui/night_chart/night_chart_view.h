// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/night_chart/chart_viewport.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace vardelume {

class NightChart;

// The night chart drawn: the coast as a picture kept until the view moves, and over it every light
// flashing as its scene says, drawn again alone when it changes.
class NightChartView : public QWidget
{
    Q_OBJECT

public:
    explicit NightChartView(NightChart &chart, QWidget *parent = nullptr);

    const ChartViewport &viewport() const { return viewport_; }
    void setViewport(const ChartViewport &viewport);
    // Centres the view on a light, keeping the scale.
    void centreOn(int light);
    void centreOn(QPointF chartPoint); // on the Mercator plane
    // Centres the view on a point, at a scale that shows the points given around it (no closer than a
    // harbour's approaches).
    void showAround(QPointF chartPoint, const QList<QPointF> &around);
    // Shows the whole list of lights.
    void showAllLights();
    void setRangesShown(bool on);
    bool rangesShown() const { return ranges_; }
    // The light under a point of the view, nearest first; -1 when none is within reach.
    int lightAt(QPointF point) const;
    // The most a light takes in the view, lit: all that is drawn again when it changes.
    QRect lightRect(int light) const;
    // Selects the next light in view, nearest first (to the vessel, else the view's centre).
    void selectNext(bool backwards = false);

signals:
    void viewportChanged();
    void pointerAt(QPointF chartPoint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void lightsChanged(const QList<int> &lights);
    void viewMoved();
    void placeLights();
    QList<int> lightsTouching(const QRect &area) const;
    void ensureBackground();
    void drawBackground(const QRegion &area);
    void paintLight(QPainter &painter, int light, qreal ratio) const;
    void panBy(QPointF delta);
    void zoomBy(QPointF around, double factor);

    NightChart &chart_;
    ChartViewport viewport_;
    QPixmap background_; // sea, land, grid lines, arcs and rings of the view it was drawn for
    ChartViewport drawnFor_;
    // The lights in view by square cells of the screen, so a small repaint looks at the few lights near it.
    static constexpr int CellSize = 64;
    int cellColumns_ = 0, cellRows_ = 0;
    std::vector<QList<int>> cells_;
    std::vector<QPointF> onScreen_; // where each light in view stands in the view, by its index in the chart
    bool backgroundStale_ = true; // it shows what has changed since: scrolling it will not do
    bool ranges_ = false;
    enum class Drag { None, Chart, Vessel } drag_ = Drag::None;
    QPointF dragFrom_;
    bool dragged_ = false;
    bool fitPending_ = true; // the whole list is shown once the view has its size, unless a view is set
};

} // namespace vardelume

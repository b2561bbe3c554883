// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/night_chart/chart_input.h"
#include "ui/night_chart/chart_viewport.h"
#include "ui/night_chart/coast_layer.h"
#include "ui/night_chart/lights_layer.h"
#include "ui/night_chart/overlay_layers.h"

#include <QWidget>

namespace vardelume {

class NightChart;

// The night chart drawn as layers, bottom up: the coast and grid (tiles kept for each scale), the arcs and
// range rings, the edge labels, the lights flashing as their scene says, and the markers (selection, the
// ring of a question, the vessel). A change repaints only the areas it touches: a flash its light, a
// vessel moved the vessel and the lights whose look changed, a selection its rings and arcs.
class NightChartView : public QWidget, private night::ChartInputTarget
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
    bool rangesShown() const { return arcs_.rangesShown(); }
    // The light under a point of the view, nearest first; -1 when none is within reach.
    int lightAt(QPointF point) const;
    // The most a light takes in the view, lit: all that is drawn again when it changes.
    QRect lightRect(int light) const;
    // Selects the next light in view, nearest first (to the vessel, else the view's centre).
    void selectNext(bool backwards = false);
    // What a screen reader hears of the light selected, before how the chart is used and left.
    void setSelectionWords(const QString &words);
    // Where the view stands, in words: "centre 50°15'N 4°10'W, 12 lights in view".
    QString whereInWords() const;
    // How to leave the chart by keyboard, in words.
    static QString leavingWords();

signals:
    void viewportChanged();
    void pointerAt(QPointF chartPoint);
    // A line for the status bar (how to leave the chart, as the focus comes to it).
    void hint(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override { input_.press(event); }
    void mouseMoveEvent(QMouseEvent *event) override { input_.move(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { input_.release(event); }
    void wheelEvent(QWheelEvent *event) override { input_.wheel(event); }
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // What the input handler acts on.
    NightChart &inputChart() override { return chart_; }
    const ChartViewport &inputViewport() const override { return viewport_; }
    QWidget &inputWidget() override { return *this; }
    void pointerMovedTo(QPointF chartPoint) override { emit pointerAt(chartPoint); }
    void dragging(bool on) override { setDragging(on); }
    void pan(QPointF delta) override { panBy(delta); }
    int lightUnder(QPointF point) const override { return lightAt(point); }
    void zoom(QPointF around, double factor) override { zoomBy(around, factor); }
    void leaveChart(bool forward) override { leave(forward); }
    void announcePlace() override { announceWhere(); }

    void lightsChanged(const QList<int> &lights);
    void vesselMoved(const QList<int> &changed);
    void selectionChanged(int light);
    void askedChanged(int light);
    void viewMoved();
    void placeLights();
    void paintArea(QPainter &painter, const QRect &area, int gridMinutes, bool everyLight);
    QRect deviceRect(const QRect &area) const;
    void panBy(QPointF delta);
    void zoomBy(QPointF around, double factor);
    void setDragging(bool on);
    void leave(bool forward);
    void announceWhere();
    void describe();

    NightChart &chart_;
    ChartViewport viewport_;
    night::CoastLayer coast_;
    night::ArcsLayer arcs_;
    night::LightsLayer lights_;
    night::MarkerLayer markers_;
    night::ChartInput input_;
    double placedRatio_ = 0; // the pixel ratio the lights were placed for
    int shownSelection_ = -1;
    int shownAsked_ = -1;
    QRect shownVessel_;
    QString selectionWords_, whereWords_;
    QList<QRect> changedAreas_; // of the wake being painted, when its changes are many
    QRegion changedRegion_;
    bool fitPending_ = true; // the whole list is shown once the view has its size, unless a view is set
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/horizon.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace vardelume {

class NightChart;

// The horizon around the vessel's heading as the lookout sees it at night: a bearing scale over a night sky
// and sea, and on the horizon each light seen at its bearing, as large and bright as it reaches the eye,
// flashing on the night chart's scene, or the loom of a light still below the horizon. The sky and sea are
// a picture kept until the size or the heading changes; a light that changes is drawn again alone.
class Panorama : public QWidget
{
    Q_OBJECT

public:
    explicit Panorama(NightChart &chart, QWidget *parent = nullptr);

    // What is seen now: the vessel's heading and the lights of the horizon (chart::Horizon::from).
    void show(double headingDegrees, const QList<chart::HorizonLight> &lights, const chart::Conditions &night);
    // The field of view around the heading, in degrees: 90, 180 or 360.
    void setField(int degrees);
    int field() const { return field_; }
    double headingDegrees() const { return heading_; }

    // Where a bearing stands across the view; NaN outside the field.
    double xOf(double bearing) const;
    double horizonY() const;
    // The lights drawn on the panorama (seen or looming), by bearing, as their indexes on the chart.
    QList<int> lightsShown() const;
    const chart::HorizonLight *shown(int light) const;
    // The light under a point, the nearest; -1 when none is within reach.
    int lightAt(QPointF point) const;
    // All a light takes in the view, lit: what is drawn again when it changes.
    QRect lightRect(int light) const;
    int selected() const { return selected_; }
    void setSelected(int light);
    // The light a question asks about, marked on the horizon whether lit or dark; -1: none.
    int marked() const { return marked_; }
    void setMarked(int light);

signals:
    void lightChosen(int light); // a click or Enter on a light
    void selectionMoved(int light); // the arrow keys went to another light

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Item
    {
        int light = -1;
        QPointF at;          // the lamp's place (the lowest lamp), or the loom's foot on the horizon
        double radius = 1;
        double strength = 0; // 0 to 1: how bright it shows
        bool loom = false;
        QRect area;
    };
    void lightsChanged(const QList<int> &lights);
    void place();
    Item itemFor(const chart::HorizonLight &light) const;
    void ensureBackground();
    void paintBackground(QPainter &painter) const;
    void paintScale(QPainter &painter) const;
    void paintItem(QPainter &painter, const Item &item) const;
    void paintMarks(QPainter &painter) const;
    double pixelsPerDegree() const;

    NightChart &chart_;
    QList<chart::HorizonLight> lights_;
    chart::Conditions night_;
    std::vector<Item> items_;
    std::vector<int> itemOf_; // by the light's index on the chart; -1: not drawn
    double heading_ = 0;
    int field_ = 180;
    int selected_ = -1;
    int marked_ = -1;
    QPixmap background_;
    bool backgroundStale_ = true;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QColor>
#include <QWidget>

#include <optional>

class QPainter;

namespace vardelume {

// The colour a charted light shows on the screen.
QColor colourOnScreen(chart::Colour colour);

// What one lamp shows: its light's colour (none: dark), and whether it is the brighter flash of a
// fixed-and-flashing light.
struct LampLight
{
    std::optional<QColor> colour;
    bool brighter = false;
    bool operator==(const LampLight &) const = default;
};
LampLight lampLight(const chart::Phase &phase);

// Draws a lamp at night into `area`: a glowing core and a soft halo in the light's colour, stronger and
// wider for a brighter flash, or unlit dark glass when there is no colour.
void paintLamp(QPainter &painter, const QRectF &area, LampLight light);

// The lamp of the chart panel, drawn at any device pixel ratio. Its accessible description says what it
// shows ("white", "dark"), so that a screen reader follows the light.
class ChartLampView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartLampView(QWidget *parent = nullptr);

    // Every lamp shows this phase.
    void showPhase(const chart::Phase &phase);
    // Lamp k shows phase k (the last phase for lamps beyond the list): lamps of several colours.
    void showPhases(const QList<chart::Phase> &perLamp);
    void showDark();
    std::optional<QColor> light() const { return lights_.value(0).colour; }
    // What lamp k shows.
    LampLight lampShows(int k) const { return lights_.value(std::min<qsizetype>(k, lights_.size() - 1)); }
    // Several lamps that show the same light, as "2 F.R (vert)" charts them: one above the other, side by
    // side, or in a triangle.
    void setLamps(int count, chart::Arrangement arrangement);
    // The lamps that `entry` charts.
    void setLamps(const chart::ChartEntry &entry);
    // Where each lamp stands within `area`.
    static QList<QRectF> lampPlaces(const QRectF &area, int count, chart::Arrangement arrangement);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe(const QList<chart::Phase> &perLamp);

    QList<LampLight> lights_{LampLight{}};
    int count_ = 1;
    chart::Arrangement arrangement_ = chart::Arrangement::Unstated;
};

} // namespace vardelume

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

// Draws a lamp at night into `area`: a glowing core and a soft halo in the light's colour, or unlit dark
// glass when there is no colour.
void paintLamp(QPainter &painter, const QRectF &area, std::optional<QColor> light);

// The lamp of the chart panel, drawn at any device pixel ratio. Its accessible description says what it
// shows ("white", "dark"), so that a screen reader follows the light.
class ChartLampView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartLampView(QWidget *parent = nullptr);

    void showPhase(const chart::Phase &phase);
    void showDark();
    std::optional<QColor> light() const { return light_; }
    // Several lamps that show the same light, as "2 F.R (vert)" charts them: one above the other, side by
    // side, or in a triangle.
    void setLamps(int count, chart::Arrangement arrangement);
    // The lamps that `entry` charts; lamps of several colours ("F.GR(vert)") each show their own colour
    // while the light is lit.
    void setLamps(const chart::ChartEntry &entry);
    // Where each lamp stands within `area`.
    static QList<QRectF> lampPlaces(const QRectF &area, int count, chart::Arrangement arrangement);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe(const chart::Phase &phase);

    std::optional<QColor> light_;
    QList<chart::Colour> lampColours_; // one a lamp, top to bottom; empty: every lamp shows the phase's colour
    int count_ = 1;
    chart::Arrangement arrangement_ = chart::Arrangement::Unstated;
};

} // namespace vardelume

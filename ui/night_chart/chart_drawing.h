// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/coast.h"
#include "chart/light_sectors.h"
#include "ui/night_chart/chart_viewport.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

namespace vardelume::night {

// The night chart's colours: a dark sea, dim land, and the lights bright over both.
inline const QColor Sea(8, 14, 28);
inline const QColor Land(38, 36, 30);
inline const QColor Shore(92, 86, 66);
inline const QColor Grid(60, 80, 110);
inline const QColor Ink(150, 165, 190); // words and the scale bar
inline const QColor Vessel(230, 200, 80);
inline const QColor Selection(250, 250, 255);

// Sector arcs stand this far from their light on the screen, at every zoom.
constexpr double SectorRadius = 34;

// The area of the picture a light's flare is drawn in, around its place.
QRectF flareArea(QPointF place);
// What the flare touches of it: lit, its glow (all that is drawn again when the light changes); dark, only
// its outline, so that a dark light beside one that changes need not be drawn again.
QRectF flareReach(QPointF place, bool lit);
// The light's flare as charts draw it (INT 1 P 1): a teardrop from the light's place, in its colour.
// Lit, it glows; dark, it is an outline of its colour, dimmed.
void paintFlare(QPainter &painter, QPointF place, QColor colour, bool lit, bool brighter = false);
// A ring around the light selected.
void paintSelection(QPainter &painter, QPointF place);
// A wider ring, broken, around the light a question asks about; and the area it takes.
void paintAskedRing(QPainter &painter, QPointF place);
QRectF askedRingArea(QPointF place);

// Sea, land and shoreline of `area` of the view; the level of simplification suits the scale.
// Unsmoothed while the chart is dragged.
void paintCoast(QPainter &painter, const ChartViewport &view, const chart::Coast &coast, const QRectF &area,
                bool smooth = true);
// An ENC cell's land areas and coastline (finer than the stored coast), over it.
void paintCellLand(QPainter &painter, const ChartViewport &view, const QList<chart::CoastRing> &land,
                   const QList<QList<QPointF>> &coastline, const QRectF &area);
// Parallels and meridians `spacingMinutes` apart; they move with the chart. The spacing that suits a view,
// chosen where its parallels stand closest.
void paintGridLines(QPainter &painter, const ChartViewport &view, int spacingMinutes, bool smooth = true);
int gridSpacingFor(const ChartViewport &view);
// Their labels at the left and bottom edges, which stay at the edges; and the areas they take.
void paintGridLabels(QPainter &painter, const ChartViewport &view);
QList<QRectF> gridLabelAreas(const ChartViewport &view);
constexpr double GridLabelWidth = 64;
constexpr double GridLabelHeight = 18;
// A bar of a round length in nautical miles or cables at the view's middle latitude, and its area.
void paintScaleBar(QPainter &painter, const ChartViewport &view);
QRectF scaleBarArea(const ChartViewport &view);
// The sectors and arcs of a light at SectorRadius around `place`, their limits dashed.
void paintArcs(QPainter &painter, QPointF place, const QList<chart::LightArc> &arcs);
// A circle of `miles` around the light at `place` (a range).
void paintRangeRing(QPainter &painter, const ChartViewport &view, QPointF place, double latitude,
                    double miles, QColor colour);
// The vessel's symbol at `place`.
void paintVessel(QPainter &painter, QPointF place);
QRectF vesselArea(QPointF place);

// A round length for a bar about `pixelsPerMile` × length ≤ `widest` pixels: {miles, words}.
struct ScaleLength
{
    double miles = 1;
    QString words; // "5 M", "2 cables"
};
ScaleLength scaleLengthFor(double pixelsPerMile, double widest);
// The spacing of grid lines, in minutes of arc, for at least `least` pixels between lines.
int gridSpacingMinutes(double pixelsPerDegree, double least);
// Pixels a nautical mile at `latitude` (a minute of latitude, stretched as Mercator stretches it).
double pixelsPerMile(const ChartViewport &view, double latitude);

} // namespace vardelume::night

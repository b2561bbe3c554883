// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/chart_drawing.h"

#include "chart/mercator.h"
#include "ui/chart_lamp/chart_lamp.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace vardelume::night {

namespace {

// The flare points up and to the right of the light, as charts set it by default.
constexpr double FlareLength = 20;
constexpr double FlareWidth = 7;
constexpr double FlareAngle = 30; // degrees clockwise from straight up

QPointF along(QPointF from, double bearing, double distance)
{
    const double a = bearing * std::numbers::pi / 180.0;
    return from + QPointF(std::sin(a) * distance, -std::cos(a) * distance);
}

QPainterPath flarePath(QPointF place)
{
    const QPointF bulge = along(place, FlareAngle, FlareLength - FlareWidth / 2);
    QPainterPath path(place);
    path.cubicTo(along(place, FlareAngle - 12, FlareLength * 0.55), along(bulge, FlareAngle - 90, FlareWidth / 2),
                 along(bulge, FlareAngle - 90, FlareWidth / 2));
    path.arcTo(QRectF(bulge - QPointF(FlareWidth / 2, FlareWidth / 2), QSizeF(FlareWidth, FlareWidth)),
               -FlareAngle + 180, -180);
    path.cubicTo(along(bulge, FlareAngle + 90, FlareWidth / 2), along(place, FlareAngle + 12, FlareLength * 0.55),
                 place);
    return path;
}

// A polygon cut to a rectangle (Sutherland and Hodgman), its cut edges running along the rectangle: what
// lies inside fills as before, and the painter is given only the edges that matter.
QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &box)
{
    QPolygonF in = polygon, out;
    const auto clipEdge = [&](auto inside, auto cross) {
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i], b = in[(i + 1) % in.size()];
            if (inside(b)) {
                if (!inside(a))
                    out.append(cross(a, b));
                out.append(b);
            } else if (inside(a)) {
                out.append(cross(a, b));
            }
        }
        std::swap(in, out);
    };
    const auto atX = [](double x) {
        return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    const auto atY = [](double y) {
        return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    clipEdge([&](QPointF p) { return p.x() >= box.left(); }, atX(box.left()));
    clipEdge([&](QPointF p) { return p.x() <= box.right(); }, atX(box.right()));
    clipEdge([&](QPointF p) { return p.y() >= box.top(); }, atY(box.top()));
    clipEdge([&](QPointF p) { return p.y() <= box.bottom(); }, atY(box.bottom()));
    return in;
}

QString minutesText(int minutes, bool latitude, int value)
{
    const int degrees = std::abs(value) / 60;
    const int rest = std::abs(value) % 60;
    const QChar hemisphere = latitude ? (value >= 0 ? u'N' : u'S') : (value >= 0 ? u'E' : u'W');
    if (minutes % 60 == 0)
        return QStringLiteral("%1°%2").arg(degrees).arg(hemisphere);
    return QStringLiteral("%1°%2′%3").arg(degrees).arg(rest, 2, 10, QChar(u'0')).arg(hemisphere);
}

} // namespace

QRectF flareArea(QPointF place)
{
    return QRectF(place - QPointF(14, 30), QSizeF(34, 40));
}

QRectF flareReach(QPointF place, bool lit)
{
    // The glow is a disc of 16 around the flare's heart; the outline ends at the tip, 20 out at 30°. Even
    // figures, so that at a pixel ratio of 1.5 too the picture keeps to whole pixels.
    if (lit)
        return QRectF(place - QPointF(12, 28), QSizeF(32, 36)); // within flareArea: the glow ends there
    return QRectF(place - QPointF(4, 22), QSizeF(18, 26));
}

void paintFlare(QPainter &painter, QPointF place, QColor colour, bool lit, bool brighter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath flare = flarePath(place);
    if (lit) {
        const QPointF heart = along(place, FlareAngle, FlareLength * 0.6);
        QRadialGradient glow(heart, brighter ? 16 : 13);
        QColor halo = colour;
        halo.setAlpha(brighter ? 150 : 110);
        glow.setColorAt(0, halo);
        halo.setAlpha(0);
        glow.setColorAt(1, halo);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(heart, 16, 16);
        painter.setBrush(colour);
        painter.setPen(QPen(colour.lighter(130), 1));
        painter.drawPath(flare);
    } else {
        QColor dim = colour;
        dim.setAlpha(110);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(dim, 1));
        painter.drawPath(flare);
    }
    // The light's place: the dot of its position, as a chart marks it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? colour : QColor(170, 170, 170));
    painter.drawEllipse(place, 1.8, 1.8);
    painter.restore();
}

namespace {

void paintRing(QPainter &painter, QPointF place, qreal radius, const QPen &pen)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(place, radius, radius);
    painter.restore();
}

} // namespace

void paintSelection(QPainter &painter, QPointF place)
{
    paintRing(painter, place, 9, QPen(Selection, 1.5, Qt::SolidLine));
}

void paintAskedRing(QPainter &painter, QPointF place)
{
    paintRing(painter, place, 15, QPen(Selection, 2.5, Qt::DashLine));
}

QRectF askedRingArea(QPointF place)
{
    return QRectF(place - QPointF(18, 18), QSizeF(36, 36));
}

namespace {

// The shore of a ring as the pen draws it: the edges of its polygon on the screen, less those along its
// cell's edge, which only close the ring.
void addShore(QPainterPath &shore, const QPolygonF &polygon, const QRectF &cellOnScreen)
{
    const auto alongCell = [&cellOnScreen](QPointF a, QPointF b) {
        return (a.x() == b.x() && (a.x() == cellOnScreen.left() || a.x() == cellOnScreen.right()))
            || (a.y() == b.y() && (a.y() == cellOnScreen.top() || a.y() == cellOnScreen.bottom()));
    };
    bool drawing = false;
    for (qsizetype i = 1; i < polygon.size(); ++i) {
        const QPointF a = polygon[i - 1], b = polygon[i];
        const bool drawn = cellOnScreen.isEmpty() || !alongCell(a, b);
        if (drawn) {
            if (!drawing)
                shore.moveTo(a);
            shore.lineTo(b);
        }
        drawing = drawn;
    }
}

} // namespace

void paintCoast(QPainter &painter, const ChartViewport &view, const chart::Coast &coast, const QRectF &area, bool smooth)
{
    painter.fillRect(area, Sea);
    // A ring that reaches beyond the area is cut to it, with a margin for the shoreline's pen and for the
    // land of the next cell, whose edge may share a pixel with the area.
    const QRectF box = area.adjusted(-2, -2, 2, 2);
    const QPointF corner = view.toChart(box.topLeft()), opposite = view.toChart(box.bottomRight());
    const QRectF visible = QRectF(corner, opposite).normalized();
    QPainterPath land, shore;
    land.setFillRule(Qt::WindingFill);
    for (const chart::CoastRing *ring : coast.ringsTouching(chart::Coast::levelFor(view.pixelsPerDegree()), visible)) {
        QPolygonF polygon;
        polygon.reserve(ring->points.size() + 1);
        for (const QPointF &p : ring->points)
            polygon.append(view.toScreen(p));
        if (!box.contains(polygon.boundingRect()))
            polygon = clippedTo(polygon, box);
        if (polygon.size() < 3)
            continue;
        polygon.append(polygon.first());
        land.addPolygon(polygon);
        const QRectF cell = ring->cell.isEmpty()
                                ? QRectF()
                                : QRectF(view.toScreen(ring->cell.topLeft()), view.toScreen(ring->cell.bottomRight())).normalized();
        addShore(shore, polygon, cell);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Land);
    painter.drawPath(land);
    painter.setPen(QPen(Shore, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shore);
    painter.restore();
}

void paintCellLand(QPainter &painter, const ChartViewport &view, const QList<chart::CoastRing> &land,
                   const QList<QList<QPointF>> &coastline, const QRectF &area)
{
    const QRectF visible = QRectF(view.toChart(area.topLeft()), view.toChart(area.bottomRight())).normalized();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const chart::CoastRing &ring : land) {
        if (!ring.bounds.intersects(visible))
            continue;
        QPolygonF polygon;
        for (const QPointF &p : ring.points)
            polygon.append(view.toScreen(p));
        const QRectF box = area.adjusted(-2, -2, 2, 2);
        if (!box.contains(polygon.boundingRect()))
            polygon = clippedTo(polygon, box);
        if (polygon.size() < 3)
            continue;
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Land);
    painter.setPen(QPen(Shore, 1));
    for (const QList<QPointF> &line : coastline) {
        QPolygonF polyline;
        for (const QPointF &p : line)
            polyline.append(view.toScreen(p));
        if (polyline.boundingRect().intersects(area))
            painter.drawPolyline(polyline);
    }
    painter.restore();
}

int gridSpacingMinutes(double pixelsPerDegree, double least)
{
    static constexpr std::array spacings{1, 2, 5, 10, 15, 30, 60, 120, 300, 600};
    for (int minutes : spacings)
        if (minutes / 60.0 * pixelsPerDegree >= least)
            return minutes;
    return spacings.back();
}

namespace {

// The grid's lines at a spacing that suits the view: meridians and parallels share one spacing in minutes,
// chosen where parallels stand closest.
struct GridLines
{
    int spacing = 60;
    QList<std::pair<int, double>> meridians; // minutes of longitude, screen x
    QList<std::pair<int, double>> parallels; // minutes of latitude, screen y
};

GridLines gridLines(const ChartViewport &view, int spacing)
{
    const QRectF visible = view.visibleChart();
    const double south = chart::latitudeOfMercatorY(visible.top());
    const double north = chart::latitudeOfMercatorY(visible.bottom());
    GridLines grid;
    grid.spacing = spacing;
    for (int m = int(std::ceil(visible.left() * 60 / grid.spacing)) * grid.spacing; m <= visible.right() * 60;
         m += grid.spacing)
        grid.meridians.append({m, view.toScreen({m / 60.0, 0}).x()});
    for (int m = int(std::ceil(south * 60 / grid.spacing)) * grid.spacing; m <= north * 60; m += grid.spacing)
        grid.parallels.append({m, view.toScreen(chart::mercator(0, m / 60.0)).y()});
    return grid;
}

} // namespace

int gridSpacingFor(const ChartViewport &view)
{
    const QRectF visible = view.visibleChart();
    const double middle = (chart::latitudeOfMercatorY(visible.top()) + chart::latitudeOfMercatorY(visible.bottom())) / 2;
    return gridSpacingMinutes(view.pixelsPerDegree() / std::cos(middle * std::numbers::pi / 180), 90);
}

void paintGridLines(QPainter &painter, const ChartViewport &view, int spacingMinutes, bool smooth)
{
    const GridLines grid = gridLines(view, spacingMinutes);
    painter.save();
    // Solid: a dotted line's dots would not meet where one tile meets the next.
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    QColor faint = Grid;
    faint.setAlpha(120);
    painter.setPen(QPen(faint, 0.8));
    const double width = view.size().width(), height = view.size().height();
    for (const auto &[minutes, x] : grid.meridians)
        painter.drawLine(QPointF(x, 0), QPointF(x, height));
    for (const auto &[minutes, y] : grid.parallels)
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    painter.restore();
}

QList<QRectF> gridLabelAreas(const ChartViewport &view)
{
    const double width = view.size().width(), height = view.size().height();
    return {QRectF(0, 0, GridLabelWidth, height), QRectF(0, height - GridLabelHeight, width, GridLabelHeight)};
}

void paintGridLabels(QPainter &painter, const ChartViewport &view)
{
    const GridLines grid = gridLines(view, gridSpacingFor(view));
    painter.save();
    painter.setPen(Ink);
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    const double height = view.size().height();
    for (const auto &[minutes, x] : grid.meridians)
        painter.drawText(QPointF(x + 3, height - 4), minutesText(grid.spacing, false, minutes));
    for (const auto &[minutes, y] : grid.parallels)
        painter.drawText(QPointF(3, y - 3), minutesText(grid.spacing, true, minutes));
    painter.restore();
}

double pixelsPerMile(const ChartViewport &view, double latitude)
{
    // A nautical mile is a minute of latitude; Mercator stretches it by 1/cos(latitude).
    return view.pixelsPerDegree() / 60.0 / std::cos(latitude * std::numbers::pi / 180.0);
}

ScaleLength scaleLengthFor(double pixelsPerMile, double widest)
{
    struct Choice
    {
        double miles;
        const char *words;
    };
    static constexpr std::array choices{
        Choice{100, "100 M"}, Choice{50, "50 M"}, Choice{20, "20 M"}, Choice{10, "10 M"}, Choice{5, "5 M"},
        Choice{2, "2 M"},     Choice{1, "1 M"},   Choice{0.5, "5 cables"}, Choice{0.2, "2 cables"},
        Choice{0.1, "1 cable"}};
    for (const Choice &choice : choices)
        if (choice.miles * pixelsPerMile <= widest)
            return {choice.miles, QString::fromLatin1(choice.words)};
    return {choices.back().miles, QString::fromLatin1(choices.back().words)};
}

// Above the band of the meridians' labels, so that its words never stand on theirs.
QRectF scaleBarArea(const ChartViewport &view)
{
    return QRectF(view.size().width() - 220, view.size().height() - GridLabelHeight - 36, 220, 36);
}

void paintScaleBar(QPainter &painter, const ChartViewport &view)
{
    const QRectF visible = view.visibleChart();
    const double latitude = chart::latitudeOfMercatorY(visible.center().y());
    const double perMile = pixelsPerMile(view, latitude);
    const ScaleLength length = scaleLengthFor(perMile, 180);
    const double barWidth = length.miles * perMile;
    const QPointF start(view.size().width() - barWidth - 20, view.size().height() - GridLabelHeight - 20);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.5));
    painter.drawLine(start, start + QPointF(barWidth, 0));
    for (int tick = 0; tick <= 10; ++tick) {
        const double x = start.x() + barWidth * tick / 10;
        const double tall = tick == 0 || tick == 10 ? 6 : (tick == 5 ? 4 : 2);
        painter.drawLine(QPointF(x, start.y()), QPointF(x, start.y() - tall));
    }
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.drawText(QRectF(start.x(), start.y() + 2, barWidth, 14), Qt::AlignCenter, length.words);
    painter.restore();
}

void paintArcs(QPainter &painter, QPointF place, const QList<chart::LightArc> &arcs)
{
    if (arcs.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(place - QPointF(SectorRadius, SectorRadius), QSizeF(2 * SectorRadius, 2 * SectorRadius));
    for (const chart::LightArc &arc : arcs) {
        // Bearings are of the light from seaward: the arc lies on the far side, toward the vessel.
        const double from = arc.arc.from + 180, width = arc.arc.width();
        const int start = int(std::lround((90 - from) * 16));
        const int span = int(std::lround(-width * 16));
        QColor colour = Ink;
        double thickness = 2;
        Qt::PenStyle style = Qt::SolidLine;
        switch (arc.kind) {
        case chart::ArcKind::Sector:
            colour = arc.colours.isEmpty() ? Ink : colourOnScreen(arc.colours.first());
            colour.setAlpha(200);
            thickness = 3;
            break;
        case chart::ArcKind::Visible: colour.setAlpha(140); break;
        case chart::ArcKind::Obscured: colour = QColor(120, 120, 120, 160); style = Qt::DotLine; break;
        case chart::ArcKind::Intensified: colour.setAlpha(200); thickness = 4.5; break;
        case chart::ArcKind::Unintensified: colour.setAlpha(110); thickness = 1; break;
        }
        painter.setPen(QPen(colour, thickness, style, Qt::FlatCap));
        painter.drawArc(circle, start, span);
        if (arc.kind == chart::ArcKind::Sector && arc.colours.size() > 1) { // alternating: the next colour beside
            QColor second = colourOnScreen(arc.colours[1]);
            second.setAlpha(200);
            painter.setPen(QPen(second, thickness, Qt::DashLine, Qt::FlatCap));
            painter.drawArc(circle, start, span);
        }
        painter.setPen(QPen(QColor(200, 200, 210, 150), 0.8, Qt::DashLine));
        for (double limit : {from, from + width})
            if (arc.kind != chart::ArcKind::Intensified && arc.kind != chart::ArcKind::Unintensified)
                painter.drawLine(place, along(place, limit, SectorRadius + 10));
    }
    painter.restore();
}

void paintRangeRing(QPainter &painter, const ChartViewport &view, QPointF place, double latitude,
                    double miles, QColor colour)
{
    const double radius = miles * pixelsPerMile(view, latitude);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    colour.setAlpha(90);
    painter.setPen(QPen(colour, 1, Qt::DashDotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(place, radius, radius);
    painter.restore();
}

QRectF vesselArea(QPointF place)
{
    return QRectF(place - QPointF(12, 12), QSizeF(24, 24));
}

void paintVessel(QPainter &painter, QPointF place)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hull;
    hull.moveTo(place + QPointF(0, -10));
    hull.cubicTo(place + QPointF(5, -5), place + QPointF(5, 4), place + QPointF(4, 8));
    hull.lineTo(place + QPointF(-4, 8));
    hull.cubicTo(place + QPointF(-5, 4), place + QPointF(-5, -5), place + QPointF(0, -10));
    painter.setPen(QPen(Vessel.darker(160), 1));
    painter.setBrush(Vessel);
    painter.drawPath(hull);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Vessel, 1));
    painter.drawEllipse(place, 11, 11);
    painter.restore();
}

} // namespace vardelume::night

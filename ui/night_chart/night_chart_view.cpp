// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/night_chart_view.h"

#include "chart/mercator.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/night_chart/chart_drawing.h"
#include "ui/night_chart/night_chart.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShowEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vardelume {

using namespace chart;

namespace {

// Sector arcs are drawn for every light once the chart is this close; at smaller scales only the
// selected light's, so a whole coast is not buried under arcs.
constexpr double ArcsForAllFrom = 600;
constexpr double ClickReach = 12;

// Rectangles that overlap or nearly touch become their bounding rectangle, where that adds little: a region
// of a few plain rectangles costs less to draw and to send to the screen than one cut into many bands.
QRegion mergedArea(QList<QRect> areas)
{
    const auto size = [](const QRect &r) { return qint64(r.width()) * r.height(); };
    for (qsizetype i = 0; i < areas.size(); ++i) {
        for (qsizetype j = i + 1; j < areas.size(); ++j) {
            const QRect both = areas[i] | areas[j];
            if (size(both) * 2 > (size(areas[i]) + size(areas[j])) * 3)
                continue;
            areas[i] = both; // grown, it may now take in one passed over
            areas.removeAt(j);
            j = i;
        }
    }
    QRegion region;
    for (const QRect &area : std::as_const(areas))
        region += area;
    return region;
}

GeoPosition geoOf(QPointF chartPoint)
{
    const QPointF g = geographic(chartPoint);
    return {g.y(), g.x()};
}

} // namespace

NightChartView::NightChartView(NightChart &chart, QWidget *parent) : QWidget(parent), chart_(chart)
{
    setObjectName(QStringLiteral("NightChartView"));
    setAccessibleName(tr("Night chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    chart_.setInView({}); // until it is shown
    connect(&chart_, &NightChart::lightsChanged, this, &NightChartView::lightsChanged);
    connect(&chart_, &NightChart::sightChanged, this, [this] {
        placeLights(); // the lights may be others than those placed
        backgroundStale_ = true;
        update();
    });
    connect(&chart_, &NightChart::askedChanged, this, qOverload<>(&QWidget::update));
    connect(&chart_, &NightChart::selectionChanged, this, [this] {
        backgroundStale_ = true; // the selected light's arcs
        update();
    });
}

void NightChartView::setViewport(const ChartViewport &viewport)
{
    viewport_ = viewport;
    viewport_.setSize(size());
    fitPending_ = false;
    viewMoved();
}

void NightChartView::centreOn(int light)
{
    centreOn(chart_.place(light));
}

void NightChartView::showAround(QPointF chartPoint, const QList<QPointF> &around)
{
    double reach = 0.05; // degrees of the plane either side of the centre, at the least
    for (const QPointF &point : around)
        reach = std::max({reach, std::abs(point.x() - chartPoint.x()), std::abs(point.y() - chartPoint.y())});
    const double side = std::max(1.0, std::min(double(width()), double(height())));
    viewport_.setPixelsPerDegree(side * 0.4 / reach); // the farthest point within the inner four fifths
    centreOn(chartPoint);
}

void NightChartView::centreOn(QPointF chartPoint)
{
    viewport_.setCentre(chartPoint);
    fitPending_ = false;
    viewMoved();
}

void NightChartView::showAllLights()
{
    fitPending_ = true; // until the user moves the view, it keeps the whole list as the window's size changes
    if (chart_.count() == 0)
        return;
    // Bounds by hand: a rectangle of no size counts for nothing when rectangles are united.
    QPointF low = chart_.place(0), high = low;
    for (int i = 1; i < chart_.count(); ++i) {
        const QPointF p = chart_.place(i);
        low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
    }
    const QRectF all(low, high);
    viewport_.setSize(size());
    viewport_.setCentre(all.center());
    const double scale = std::min(width() / std::max(all.width(), 1e-6), height() / std::max(all.height(), 1e-6));
    viewport_.setPixelsPerDegree(scale * 0.92);
    viewMoved();
}

void NightChartView::setRangesShown(bool on)
{
    ranges_ = on;
    backgroundStale_ = true;
    update();
}

QRect NightChartView::lightRect(int light) const
{
    return night::flareReach(viewport_.toScreen(chart_.place(light)), true).toAlignedRect();
}

int NightChartView::lightAt(QPointF point) const
{
    int best = -1;
    double nearest = ClickReach;
    for (int light : chart_.inView()) {
        if (!chart_.drawn(light))
            continue;
        const QPointF d = viewport_.toScreen(chart_.place(light)) - point;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= nearest) {
            nearest = distance;
            best = light;
        }
    }
    return best;
}

void NightChartView::selectNext(bool backwards)
{
    const QRectF visible = viewport_.visibleChart();
    QList<int> visibleLights;
    for (int light : chart_.inView())
        if (visible.contains(chart_.place(light)))
            visibleLights.append(light);
    const GeoPosition from = chart_.vessel().value_or(geoOf(viewport_.centre()));
    const QList<int> order = chart_.nearestFirst(visibleLights, from);
    if (order.isEmpty())
        return;
    const qsizetype at = order.indexOf(chart_.selected());
    qsizetype next = 0;
    if (at >= 0)
        next = (at + (backwards ? order.size() - 1 : 1)) % order.size();
    else if (backwards)
        next = order.size() - 1;
    chart_.select(order[next]);
}

// Only the lights that changed are drawn again, in one region for the wake, painted at once: the change
// is due now, and a paint left to the event loop would cost it another turn.
void NightChartView::lightsChanged(const QList<int> &lights)
{
    QList<QRect> areas;
    for (int light : lights)
        if (const QRect area = lightRect(light) & rect(); chart_.drawn(light) && !area.isEmpty())
            areas.append(area);
    const QRegion region = mergedArea(std::move(areas));
    if (region.isEmpty())
        return;
    if (isVisible() && updatesEnabled())
        repaint(region);
    else
        update(region);
}

void NightChartView::viewMoved()
{
    const QRectF visible = viewport_.visibleChart();
    // A light just outside the view still reaches into it with its flare.
    const double margin = 40 / viewport_.pixelsPerDegree();
    // A chart nobody sees times no light (behind another view of the learning window).
    chart_.setInView(isVisible() ? chart_.lightsIn(visible.adjusted(-margin, -margin, margin, margin)) : QList<int>{});
    placeLights();
    update();
    emit viewportChanged();
}

void NightChartView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewMoved();
}

void NightChartView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    chart_.setInView({});
}

void NightChartView::placeLights()
{
    // One cell more on every side: a light's flare reaches in from just outside the view.
    cellColumns_ = width() / CellSize + 3;
    cellRows_ = height() / CellSize + 3;
    cells_.assign(size_t(cellColumns_) * size_t(cellRows_), {});
    onScreen_.resize(size_t(chart_.count()));
    for (int light : chart_.inView()) {
        onScreen_[size_t(light)] = viewport_.toScreen(chart_.place(light));
        const QRect area = night::flareReach(onScreen_[size_t(light)], true).toAlignedRect();
        const int left = std::clamp(area.left() / CellSize + 1, 0, cellColumns_ - 1);
        const int right = std::clamp(area.right() / CellSize + 1, 0, cellColumns_ - 1);
        const int top = std::clamp(area.top() / CellSize + 1, 0, cellRows_ - 1);
        const int bottom = std::clamp(area.bottom() / CellSize + 1, 0, cellRows_ - 1);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                cells_[size_t(row * cellColumns_ + column)].append(light);
    }
}

// The lights whose flare, as it shows now, touches the area, in the chart's order, so overlapping flares
// always stack alike.
QList<int> NightChartView::lightsTouching(const QRect &area) const
{
    QList<int> found;
    const auto touches = [&](int light) {
        return chart_.drawn(light)
               && night::flareReach(onScreen_[size_t(light)], chart_.scene().phaseNow(light) != nullptr).intersects(area);
    };
    if (area.contains(rect())) { // the whole view: every light in view, already in order
        for (int light : chart_.inView())
            if (touches(light))
                found.append(light);
        return found;
    }
    const int left = std::clamp(area.left() / CellSize + 1, 0, cellColumns_ - 1);
    const int right = std::clamp(area.right() / CellSize + 1, 0, cellColumns_ - 1);
    const int top = std::clamp(area.top() / CellSize + 1, 0, cellRows_ - 1);
    const int bottom = std::clamp(area.bottom() / CellSize + 1, 0, cellRows_ - 1);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (int light : cells_[size_t(row * cellColumns_ + column)])
                if (touches(light))
                    found.append(light);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The picture of the coast is kept until the view moves. Dragged at one scale, it is scrolled and only
// the strips that come into view are drawn; anything else draws it whole.
void NightChartView::ensureBackground()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const QPointF shift = viewport_.toScreen(drawnFor_.centre()) - QPointF(width() / 2.0, height() / 2.0);
    const QPoint whole(int(std::lround(shift.x())), int(std::lround(shift.y())));
    const bool scrolls = !backgroundStale_ && background_.size() == pixels
                         && background_.devicePixelRatio() == ratio && ratio == std::round(ratio)
                         && drawnFor_.pixelsPerDegree() == viewport_.pixelsPerDegree()
                         && drawnFor_.size() == viewport_.size() && std::abs(shift.x() - whole.x()) < 1e-6
                         && std::abs(shift.y() - whole.y()) < 1e-6 && std::abs(whole.x()) < width()
                         && std::abs(whole.y()) < height();
    if (scrolls && whole.isNull())
        return;
    if (!scrolls) {
        if (background_.size() != pixels || background_.devicePixelRatio() != ratio) {
            background_ = QPixmap(pixels);
            background_.setDevicePixelRatio(ratio);
        }
        drawnFor_ = viewport_;
        drawBackground(QRegion(rect()));
        backgroundStale_ = false;
        return;
    }
    background_.scroll(whole.x() * int(ratio), whole.y() * int(ratio), background_.rect());
    QRegion exposed(rect());
    exposed -= QRegion(rect().translated(whole));
    drawnFor_ = viewport_;
    drawBackground(exposed);
}

void NightChartView::drawBackground(const QRegion &area)
{
    QPainter painter(&background_);
    for (const QRect &part : area) {
        painter.setClipRect(part);
        night::paintCoast(painter, viewport_, Coast::stored(), part);
        night::paintCellLand(painter, viewport_, chart_.cellLand(), chart_.cellCoastline(), part);
    }
    painter.setClipRegion(area);
    night::paintGridLines(painter, viewport_);
    const bool allArcs = viewport_.pixelsPerDegree() >= ArcsForAllFrom;
    const QRect bounds = area.boundingRect();
    for (int light : chart_.inView()) {
        if (!chart_.drawn(light))
            continue;
        const ChartedLight &charted = chart_.light(light);
        const QPointF place = viewport_.toScreen(chart_.place(light));
        const double arcReach = night::SectorRadius + 12;
        if ((allArcs || light == chart_.selected()) && !charted.arcs.isEmpty()
            && bounds.intersects(QRectF(place - QPointF(arcReach, arcReach), QSizeF(2 * arcReach, 2 * arcReach)).toAlignedRect()))
            night::paintArcs(painter, place, charted.arcs);
        if (ranges_) {
            const QColor first = colourOnScreen(charted.entry.colours.value(0, Colour::White));
            if (charted.ranges.isEmpty())
                night::paintRangeRing(painter, viewport_, place, charted.position.latitude, AssumedRangeMiles,
                                      QColor(150, 150, 150));
            for (const ListedRange &range : charted.ranges)
                night::paintRangeRing(painter, viewport_, place, charted.position.latitude, range.miles,
                                      range.colour ? colourOnScreen(*range.colour) : first);
        }
    }
}

void NightChartView::paintLight(QPainter &painter, int light, qreal ratio) const
{
    const ChartedLight &charted = chart_.light(light);
    const QPointF place = onScreen_[size_t(light)];
    const Phase *phase = chart_.scene().phaseNow(light);
    if (phase) {
        night::drawFlare(painter, place, colourOnScreen(*phase->colour), true, phase->brighter, ratio);
        return;
    }
    // Dark: the colour it shows from here, else its first.
    Colour colour = charted.entry.colours.value(0, Colour::White);
    if (const Sighting *seen = chart_.sighting(light); seen && chart_.fromVessel()) {
        if (!seen->seen()) {
            night::drawFlare(painter, place, QColor(110, 110, 110), false, false, ratio);
            return;
        }
        colour = seen->colours.value(0, colour);
    }
    night::drawFlare(painter, place, colourOnScreen(colour), false, false, ratio);
}

// Each rectangle of the region is drawn under a clip of its own: a clip of one rectangle is a fast path of
// the painter, where a region of many makes it cut every span of every picture against all of them.
void NightChartView::paintEvent(QPaintEvent *event)
{
    ensureBackground();
    QPainter painter(this);
    const qreal ratio = background_.devicePixelRatio();
    const QList<QRectF> labelAreas = night::gridLabelAreas(viewport_);
    const QRectF scaleBar = night::scaleBarArea(viewport_);
    const int selected = chart_.selected() >= 0 && chart_.drawn(chart_.selected()) ? chart_.selected() : -1;
    const QPointF selectedAt = selected >= 0 ? viewport_.toScreen(chart_.place(selected)) : QPointF();
    const QRectF selectionArea(selectedAt - QPointF(11, 11), QSizeF(22, 22));
    const int asked = chart_.asked() >= 0 && chart_.drawn(chart_.asked()) ? chart_.asked() : -1;
    const QPointF askedAt = asked >= 0 ? viewport_.toScreen(chart_.place(asked)) : QPointF();
    const auto vessel = chart_.vessel();
    const QPointF vesselAt = vessel ? viewport_.toScreen(mercator(vessel->longitude, vessel->latitude)) : QPointF();
    for (const QRect &area : event->region()) {
        painter.setClipRect(area);
        painter.drawPixmap(area, background_,
                           QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
        // What stays at the view's edges is drawn over the moving chart where it is touched.
        if (std::any_of(labelAreas.begin(), labelAreas.end(), [&](const QRectF &a) { return a.intersects(area); }))
            night::paintGridLabels(painter, viewport_);
        if (scaleBar.intersects(area))
            night::paintScaleBar(painter, viewport_);
        for (int light : lightsTouching(area))
            paintLight(painter, light, ratio);
        if (selected >= 0 && selectionArea.intersects(area))
            night::paintSelection(painter, selectedAt);
        if (asked >= 0 && night::askedRingArea(askedAt).intersects(area))
            night::paintAskedRing(painter, askedAt);
        if (vessel && night::vesselArea(vesselAt).intersects(area))
            night::paintVessel(painter, vesselAt);
    }
}

void NightChartView::resizeEvent(QResizeEvent *)
{
    viewport_.setSize(size());
    if (fitPending_)
        showAllLights();
    else
        viewMoved();
}

void NightChartView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragFrom_ = event->position();
    dragged_ = false;
    const auto vessel = chart_.vessel();
    const bool onVessel =
        vessel && night::vesselArea(viewport_.toScreen(mercator(vessel->longitude, vessel->latitude)))
                      .contains(event->position());
    if (event->modifiers() & Qt::ShiftModifier) {
        chart_.setVessel(geoOf(viewport_.toChart(event->position())));
        drag_ = Drag::Vessel;
    } else {
        drag_ = onVessel ? Drag::Vessel : Drag::Chart;
    }
}

void NightChartView::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerAt(viewport_.toChart(event->position()));
    if (drag_ == Drag::None)
        return;
    const QPointF delta = event->position() - dragFrom_;
    if (!dragged_ && std::hypot(delta.x(), delta.y()) < 3)
        return;
    dragged_ = true;
    if (drag_ == Drag::Vessel) {
        chart_.setVessel(geoOf(viewport_.toChart(event->position())));
        update();
        return;
    }
    dragFrom_ = event->position();
    panBy(delta);
}

void NightChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (drag_ == Drag::Chart && !dragged_)
        chart_.select(lightAt(event->position()));
    drag_ = Drag::None;
}

void NightChartView::panBy(QPointF delta)
{
    viewport_.panBy(delta);
    fitPending_ = false;
    viewMoved();
}

void NightChartView::zoomBy(QPointF around, double factor)
{
    viewport_.zoomAround(around, factor);
    fitPending_ = false;
    viewMoved();
}

void NightChartView::wheelEvent(QWheelEvent *event)
{
    zoomBy(event->position(), std::pow(2.0, event->angleDelta().y() / 480.0));
}

void NightChartView::keyPressEvent(QKeyEvent *event)
{
    const QPointF pointer = mapFromGlobal(QCursor::pos());
    const QPointF around = rect().contains(pointer.toPoint()) ? pointer : QPointF(width() / 2.0, height() / 2.0);
    const double step = std::min(width(), height()) / 8.0;
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: panBy({step, 0}); break;
    case Qt::Key_Right: panBy({-step, 0}); break;
    case Qt::Key_Up: panBy({0, step}); break;
    case Qt::Key_Down: panBy({0, -step}); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomBy(around, std::sqrt(2.0)); break;
    case Qt::Key_Minus: zoomBy(around, 1 / std::sqrt(2.0)); break;
    case Qt::Key_Escape: chart_.select(-1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// Tab walks the lights in view, nearest first; Ctrl+Tab leaves the chart.
bool NightChartView::focusNextPrevChild(bool next)
{
    selectNext(!next);
    return true;
}

} // namespace vardelume

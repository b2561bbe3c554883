// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/night_chart_view.h"

#include "chart/light_places.h"
#include "ui/night_chart/chart_drawing.h"
#include "ui/night_chart/night_chart.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vardelume {

using namespace chart;

namespace {

constexpr double ClickReach = 12;
// Changes in one wake from which each light's rectangle is drawn by itself.
constexpr qsizetype ManyChanges = 8;

// Rectangles that overlap or nearly touch become their bounding rectangle, where that adds little: a region
// of a few plain rectangles costs less to draw and to send to the screen than one cut into many bands.
QList<QRect> merged(QList<QRect> areas, int growth)
{
    const auto size = [](const QRect &r) { return qint64(r.width()) * r.height(); };
    for (qsizetype i = 0; i < areas.size(); ++i) {
        for (qsizetype j = i + 1; j < areas.size(); ++j) {
            const QRect both = areas[i] | areas[j];
            if (size(both) * 100 > (size(areas[i]) + size(areas[j])) * growth)
                continue;
            areas[i] = both; // grown, it may now take in one passed over
            areas.removeAt(j);
            j = i;
        }
    }
    return areas;
}

QRegion mergedArea(QList<QRect> areas)
{
    areas = merged(std::move(areas), 100);
    QRegion region;
    for (const QRect &area : std::as_const(areas))
        region += area;
    return region;
}

} // namespace

NightChartView::NightChartView(NightChart &chart, QWidget *parent)
    : QWidget(parent), chart_(chart), arcs_(chart), lights_(chart), markers_(chart), input_(*this)
{
    setObjectName(QStringLiteral("NightChartView"));
    setAccessibleName(tr("Night chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    chart_.setInView({}); // until it is shown
    connect(&chart_, &NightChart::lightsChanged, this, &NightChartView::lightsChanged);
    connect(&chart_, &NightChart::vesselMoved, this, &NightChartView::vesselMoved);
    connect(&chart_, &NightChart::shownChanged, this, [this] {
        lights_.forgetLooks();
        placeLights(); // the lights may be others than those placed
        update();
    });
    connect(&chart_, &NightChart::selectionChanged, this, &NightChartView::selectionChanged);
    coast_.setCellLand(&chart_.cellLand(), &chart_.cellCoastline());
    connect(&chart_, &NightChart::cellLandChanged, this, [this] {
        coast_.clear();
        update();
    });
    connect(&chart_, &NightChart::askedChanged, this, &NightChartView::askedChanged);
    describe();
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
    arcs_.setRangesShown(on);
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
        if (!chart_.isDrawn(light))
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
    const GeoPosition from = chart_.vessel().value_or(ChartViewport::positionOf(viewport_.centre()));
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

// Only the lights that changed are drawn again, in one region for the wake and one paint, sent to the
// screen once: the change is due now, and a paint left to the event loop would cost it another turn.
// Where many change at once (lights crowded at a small scale), each light's rectangle is drawn whole by
// itself: the region's bands would cut them into many more pieces, each drawing every flare it meets.
void NightChartView::lightsChanged(const QList<int> &lights)
{
    QList<QRect> areas;
    areas.reserve(lights.size());
    for (int light : lights)
        if (const QRect area = lightRect(light) & rect(); chart_.isDrawn(light) && !area.isEmpty())
            areas.append(area);
    if (areas.isEmpty())
        return;
    const bool many = areas.size() >= ManyChanges;
    QRegion region;
    if (many) {
        changedAreas_ = merged(std::move(areas), 80); // where they overlap much: drawn once
        for (const QRect &area : std::as_const(changedAreas_))
            region += area;
        changedRegion_ = region;
    } else {
        region = mergedArea(std::move(areas));
    }
    if (isVisible() && updatesEnabled())
        repaint(region);
    else
        update(region);
    changedAreas_.clear();
    changedRegion_ = QRegion();
}

// The vessel where it was and where it is, and the lights whose look it changed (and their arcs, when it
// brought them into range or out of it).
void NightChartView::vesselMoved(const QList<int> &changed)
{
    if (!changed.isEmpty())
        lights_.forgetLooks();
    QRegion region(shownVessel_);
    shownVessel_ = markers_.vesselArea(viewport_);
    region += shownVessel_;
    const bool allArcs = viewport_.pixelsPerDegree() >= night::ArcsLayer::ArcsForAllFrom;
    for (int light : changed) {
        region += lightRect(light);
        if (chart_.fromVessel() && (allArcs || light == chart_.selected()))
            region += arcs_.arcsArea(viewport_, light);
    }
    update(region & rect());
}

void NightChartView::selectionChanged(int light)
{
    QRegion region;
    for (int one : {shownSelection_, light}) {
        region += markers_.selectionArea(viewport_, one);
        region += arcs_.arcsArea(viewport_, one); // shown for the selected light alone at most scales
    }
    shownSelection_ = light;
    update(region & rect());
}

void NightChartView::askedChanged(int light)
{
    update((QRegion(markers_.askedArea(viewport_, shownAsked_)) + markers_.askedArea(viewport_, light)) & rect());
    shownAsked_ = light;
}

void NightChartView::viewMoved()
{
    const QRectF visible = viewport_.visibleChart();
    // A light just outside the view still reaches into it with its flare.
    const double margin = 40 / viewport_.pixelsPerDegree();
    // A chart nobody sees times no light (behind another view of the learning window).
    chart_.setInView(isVisible() ? chart_.lightsIn(visible.adjusted(-margin, -margin, margin, margin)) : QList<int>{});
    placeLights();
    shownVessel_ = markers_.vesselArea(viewport_);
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
    placedRatio_ = devicePixelRatioF();
    lights_.place(viewport_, placedRatio_);
}

// The device pixels that an area of the view covers, whole.
QRect NightChartView::deviceRect(const QRect &area) const
{
    const double ratio = placedRatio_;
    const int left = int(std::floor(area.left() * ratio)), top = int(std::floor(area.top() * ratio));
    const int right = int(std::ceil((area.right() + 1) * ratio)), bottom = int(std::ceil((area.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The coast and the lights are copied in device pixels, the painter's scale undone: a picture copied
// unscaled is a plain copy at any pixel ratio. Each area is drawn under a clip of one rectangle, the
// painter's fast path; the layers drawn in pixels of the view come in only where they have something.
void NightChartView::paintArea(QPainter &painter, const QRect &area, int gridMinutes, bool everyLight)
{
    const double ratio = placedRatio_;
    const QTransform inDevicePixels = QTransform::fromScale(1 / ratio, 1 / ratio);
    const QRect device = deviceRect(area);
    painter.setWorldTransform(inDevicePixels);
    painter.setClipRect(device);
    coast_.paint(painter, viewport_, ratio, gridMinutes, device);
    const bool arcs = arcs_.rangesShown() || viewport_.pixelsPerDegree() >= night::ArcsLayer::ArcsForAllFrom
                      || arcs_.arcsArea(viewport_, chart_.selected()).intersects(area);
    const QList<QRect> labels = night::EdgeLabels::areas(viewport_);
    const bool labelled = std::any_of(labels.begin(), labels.end(), [&](const QRect &a) { return a.intersects(area); });
    if (arcs || labelled) {
        painter.resetTransform();
        painter.setClipRect(area);
        arcs_.paint(painter, viewport_, area);
        night::EdgeLabels::paint(painter, viewport_, area);
        painter.setWorldTransform(inDevicePixels);
        painter.setClipRect(device);
    }
    lights_.paint(painter, device, everyLight);
    if (markers_.touches(viewport_, area)) {
        painter.resetTransform();
        painter.setClipRect(area);
        markers_.paint(painter, viewport_, area);
    }
}

void NightChartView::paintEvent(QPaintEvent *event)
{
    if (devicePixelRatioF() != placedRatio_) { // shown on another screen, or the scale changed
        placeLights();
        lights_.clearSprites();
        coast_.clear();
    }
    QPainter painter(this);
    const int gridMinutes = night::gridSpacingFor(viewport_);
    const QRegion &region = event->region();
    const bool whole = region.rectCount() == 1 && region.boundingRect().contains(rect());
    // The wake's many changes, and nothing else to paint with them.
    if (!changedAreas_.isEmpty() && region.rectCount() > changedAreas_.size() && region == changedRegion_) {
        for (const QRect &area : std::as_const(changedAreas_))
            paintArea(painter, area, gridMinutes, false);
        return;
    }
    for (const QRect &area : region)
        paintArea(painter, area, gridMinutes, whole);
}

void NightChartView::resizeEvent(QResizeEvent *)
{
    viewport_.setSize(size());
    if (fitPending_)
        showAllLights();
    else
        viewMoved();
}

void NightChartView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit hint(leavingWords());
}

void NightChartView::keyPressEvent(QKeyEvent *event)
{
    if (input_.key(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// Tab walks the lights in view, nearest first; Ctrl+Tab, Escape and F6 leave the chart.
bool NightChartView::focusNextPrevChild(bool next)
{
    selectNext(!next);
    return true;
}

void NightChartView::leave(bool forward)
{
    QWidget::focusNextPrevChild(forward);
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

void NightChartView::setDragging(bool on)
{
    coast_.setRough(on); // tiles new to the view while it moves are drawn quickly, then again once it rests
    if (!on && coast_.refine())
        update();
}

void NightChartView::setSelectionWords(const QString &words)
{
    selectionWords_ = words;
    describe();
}

QString NightChartView::whereInWords() const
{
    const QRectF visible = viewport_.visibleChart();
    int count = 0;
    for (int light : chart_.inView())
        count += chart_.isDrawn(light) && visible.contains(chart_.place(light));
    return tr("centre %1, %n lights in view", nullptr, count).arg(positionText(ChartViewport::positionOf(viewport_.centre())));
}

QString NightChartView::leavingWords()
{
    return tr("Tab walks the lights in view, the arrows pan, + and - zoom; Escape, F6 or Ctrl+Tab leave the chart.");
}

// A pan by keys says where the view now stands, to a screen reader and in the status bar.
void NightChartView::announceWhere()
{
    whereWords_ = whereInWords();
    describe();
    emit hint(whereWords_);
}

void NightChartView::describe()
{
    QStringList parts;
    if (!selectionWords_.isEmpty())
        parts << (selectionWords_.endsWith(u'.') ? selectionWords_ : selectionWords_ + u'.');
    if (!whereWords_.isEmpty())
        parts << whereWords_ + u'.';
    parts << leavingWords();
    setAccessibleDescription(parts.join(u' '));
}

} // namespace vardelume

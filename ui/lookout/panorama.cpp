// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lookout/panorama.h"

#include "ui/night_chart/night_chart.h"
#include "ui/chart_lamp/chart_lamp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardelume {

using namespace chart;

namespace {

constexpr int ScaleHeight = 30;
constexpr double HorizonAt = 0.62; // of the height under the scale
constexpr double ClickReach = 14;
const QColor SkyHigh(2, 4, 12);
const QColor SkyLow(14, 22, 44);
const QColor SeaNear(2, 5, 10);
const QColor SeaFar(8, 14, 26);
const QColor HorizonLine(40, 56, 84);
const QColor ScaleInk(150, 165, 190);

// Degrees from the heading to a bearing, in (-180, 180].
double offBow(double bearing, double heading)
{
    double off = std::fmod(bearing - heading, 360.0);
    if (off <= -180)
        off += 360;
    else if (off > 180)
        off -= 360;
    return off;
}

// How much brighter than the threshold the light reaches the eye, as a share of a bright near light
// (a thousand times the threshold and more): the eye judges brightness by its logarithm.
double strengthOf(double ratio)
{
    return std::clamp(std::log10(std::max(ratio, 1.0)) / 3.0, 0.0, 1.0);
}

int lampsOf(const ChartEntry &entry)
{
    return entry.arrangement == Arrangement::Vertical ? std::clamp(entry.lampCount, 1, 4) : 1;
}

} // namespace

Panorama::Panorama(NightChart &chart, QWidget *parent) : QWidget(parent), chart_(chart)
{
    setObjectName(QStringLiteral("LookoutPanorama"));
    setAccessibleName(tr("Horizon"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 160);
    connect(&chart_, &NightChart::lightsChanged, this, &Panorama::lightsChanged);
}

void Panorama::show(double headingDegrees, const QList<HorizonLight> &lights, const Conditions &night)
{
    if (headingDegrees != heading_) {
        heading_ = headingDegrees;
        backgroundStale_ = true;
    }
    lights_ = lights;
    night_ = night;
    const std::vector<Item> before = std::move(items_);
    place();
    if (backgroundStale_) {
        update();
        return;
    }
    // Only where a light stood or stands now, and only where it moved or changed.
    QRegion changed;
    const auto sameAs = [](const Item &a, const Item &b) {
        return a.light == b.light && a.area == b.area && a.loom == b.loom && std::abs(a.strength - b.strength) < 0.02;
    };
    for (const Item &old : before) {
        const int now = old.light < int(itemOf_.size()) ? itemOf_[size_t(old.light)] : -1;
        if (now < 0 || !sameAs(old, items_[size_t(now)]))
            changed += old.area;
    }
    for (const Item &item : items_)
        if (std::none_of(before.begin(), before.end(), [&](const Item &old) { return sameAs(old, item); }))
            changed += item.area;
    if (!changed.isEmpty())
        update(changed);
}

void Panorama::setField(int degrees)
{
    degrees = degrees <= 90 ? 90 : degrees <= 180 ? 180 : 360;
    if (degrees == field_)
        return;
    field_ = degrees;
    backgroundStale_ = true;
    place();
    update();
}

double Panorama::pixelsPerDegree() const
{
    return width() / double(field_);
}

double Panorama::xOf(double bearing) const
{
    const double off = offBow(bearing, heading_);
    if (std::abs(off) > field_ / 2.0)
        return std::numeric_limits<double>::quiet_NaN();
    return width() / 2.0 + off * pixelsPerDegree();
}

double Panorama::horizonY() const
{
    return std::round(ScaleHeight + (height() - ScaleHeight) * HorizonAt) + 0.5;
}

Panorama::Item Panorama::itemFor(const HorizonLight &light) const
{
    const LookoutSighting &seen = light.seen;
    Item item;
    item.light = light.light;
    item.strength = strengthOf(seen.illuminanceRatio);
    const double x = xOf(seen.sighting.bearing);
    if (seen.seeing == Seeing::BelowHorizon) {
        item.loom = true;
        item.at = {x, horizonY()};
        item.radius = 18 + 16 * item.strength;
        item.area = QRectF(x - item.radius, horizonY() - item.radius * 0.7, 2 * item.radius, item.radius * 0.7 + 2)
                        .toAlignedRect();
        return item;
    }
    const ChartedLight &charted = chart_.light(light.light);
    // Its true angle over the horizon at the scale of bearings, kept within the sky.
    const double up = charted.entry.elevationMetres
                          ? degreesAboveHorizon(*charted.entry.elevationMetres, night_.eyeMetres, seen.sighting.distanceMiles)
                          : 0.0;
    const double y = std::max(horizonY() - std::max(up, 0.0) * pixelsPerDegree() - 1.5, double(ScaleHeight + 12));
    item.at = {x, y};
    item.radius = 1.7 + 3.0 * item.strength;
    const double glow = item.radius * 3 + 2;
    const int lamps = lampsOf(charted.entry);
    const double spacing = std::max(2 * item.radius + 2, 5.0);
    item.area = QRectF(x - glow, y - glow - (lamps - 1) * spacing, 2 * glow, 2 * glow + (lamps - 1) * spacing)
                    .toAlignedRect()
                    .adjusted(-1, -1, 1, 1);
    return item;
}

void Panorama::place()
{
    items_.clear();
    itemOf_.assign(size_t(chart_.count()), -1);
    for (const HorizonLight &light : std::as_const(lights_)) {
        if (light.light < 0 || light.light >= chart_.count())
            continue;
        const bool drawn = light.seen.seeing == Seeing::Light || (light.seen.seeing == Seeing::BelowHorizon && light.seen.loom);
        if (!drawn || std::isnan(xOf(light.seen.sighting.bearing)))
            continue;
        itemOf_[size_t(light.light)] = int(items_.size());
        items_.push_back(itemFor(light));
    }
    if (selected_ >= 0 && (selected_ >= int(itemOf_.size()) || itemOf_[size_t(selected_)] < 0))
        selected_ = -1;
}

QList<int> Panorama::lightsShown() const
{
    QList<int> shown;
    for (const Item &item : items_)
        shown.append(item.light);
    return shown;
}

const HorizonLight *Panorama::shown(int light) const
{
    for (const HorizonLight &seen : lights_)
        if (seen.light == light)
            return &seen;
    return nullptr;
}

QRect Panorama::lightRect(int light) const
{
    const int at = light >= 0 && light < int(itemOf_.size()) ? itemOf_[size_t(light)] : -1;
    if (at < 0)
        return {};
    const Item &item = items_[size_t(at)];
    // The selection's mark under it on the sea, and a question's ring around it, go with it.
    return item.area | QRectF(item.at.x() - 8, horizonY() + 2, 16, 12).toAlignedRect()
           | QRectF(item.at.x() - 13, item.at.y() - 13, 26, 26).toAlignedRect();
}

int Panorama::lightAt(QPointF point) const
{
    int best = -1;
    double bestDistance = ClickReach;
    for (const Item &item : items_) {
        const double d = std::hypot(point.x() - item.at.x(), point.y() - item.at.y());
        if (d < bestDistance || (item.loom && item.area.contains(point.toPoint()) && best < 0)) {
            bestDistance = std::min(d, bestDistance);
            best = item.light;
        }
    }
    return best;
}

void Panorama::setSelected(int light)
{
    if (light == selected_)
        return;
    const QRect was = lightRect(selected_);
    selected_ = light >= 0 && light < int(itemOf_.size()) && itemOf_[size_t(light)] >= 0 ? light : -1;
    update(was | lightRect(selected_));
}

void Panorama::setMarked(int light)
{
    if (light == marked_)
        return;
    const QRect was = lightRect(marked_);
    marked_ = light;
    update(was | lightRect(marked_));
}

void Panorama::lightsChanged(const QList<int> &lights)
{
    QRegion changed;
    for (int light : lights)
        if (light >= 0 && light < int(itemOf_.size()) && itemOf_[size_t(light)] >= 0)
            changed += items_[size_t(itemOf_[size_t(light)])].area;
    if (!changed.isEmpty())
        update(changed);
}

void Panorama::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    backgroundStale_ = true;
    place();
}

void Panorama::ensureBackground()
{
    const qreal ratio = devicePixelRatioF();
    if (!backgroundStale_ && background_.size() == size() * ratio)
        return;
    background_ = QPixmap(size() * ratio);
    background_.setDevicePixelRatio(ratio);
    QPainter painter(&background_);
    paintBackground(painter);
    paintScale(painter);
    backgroundStale_ = false;
}

void Panorama::paintBackground(QPainter &painter) const
{
    const double horizon = horizonY();
    QLinearGradient sky(0, ScaleHeight, 0, horizon);
    sky.setColorAt(0, SkyHigh);
    sky.setColorAt(1, SkyLow);
    painter.fillRect(QRectF(0, 0, width(), horizon), sky);
    QLinearGradient sea(0, horizon, 0, height());
    sea.setColorAt(0, SeaFar);
    sea.setColorAt(1, SeaNear);
    painter.fillRect(QRectF(0, horizon, width(), height() - horizon), sea);
    painter.setPen(QPen(HorizonLine, 1));
    painter.drawLine(QPointF(0, horizon), QPointF(width(), horizon));
}

void Panorama::paintScale(QPainter &painter) const
{
    painter.fillRect(QRectF(0, 0, width(), ScaleHeight), QColor(0, 0, 0));
    const double perDegree = pixelsPerDegree();
    const int minor = perDegree >= 6 ? 1 : perDegree >= 1.5 ? 5 : 10;
    const int labelled = perDegree >= 3 ? 10 : perDegree >= 1.2 ? 30 : 45;
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(font);
    painter.setPen(QPen(ScaleInk, 1));
    const int from = int(std::floor(heading_ - field_ / 2.0));
    for (int b = from; b <= from + field_ + 1; ++b) {
        const int bearing = ((b % 360) + 360) % 360;
        const double x = xOf(bearing);
        if (std::isnan(x) || bearing % minor != 0)
            continue;
        const bool label = bearing % labelled == 0;
        const double tick = label ? 9 : bearing % (minor * 5) == 0 ? 6 : 3;
        painter.drawLine(QPointF(x, ScaleHeight - tick), QPointF(x, ScaleHeight));
        if (label) {
            static const QString cardinal[] = {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("W")};
            const QString text = bearing % 90 == 0 ? cardinal[bearing / 90] : QStringLiteral("%1").arg(bearing, 3, 10, QLatin1Char('0'));
            painter.drawText(QRectF(x - 20, 1, 40, ScaleHeight - 10), Qt::AlignCenter, text);
        }
    }
    // The heading: a mark on the scale at the middle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 200, 80));
    const double mid = width() / 2.0;
    painter.drawPolygon(QPolygonF{{mid - 5, ScaleHeight}, {mid + 5, ScaleHeight}, {mid, ScaleHeight - 7}});
}

void Panorama::paintItem(QPainter &painter, const Item &item) const
{
    const HorizonLight *seen = shown(item.light);
    const Phase *phase = chart_.scene().phaseNow(item.light);
    if (!seen || !phase)
        return; // dark: at night nothing shows of it
    const QList<Colour> &colours = seen->seen.sighting.colours;
    // A sector light shows its sector's colour; an alternating one the colour of the phase.
    const Colour colour = colours.size() == 1 ? colours.first() : *phase->colour;
    QColor lit = colourOnScreen(colour);
    const double strength = std::min(1.0, item.strength + (phase->brighter ? 0.25 : 0.0));
    if (item.loom) {
        QRadialGradient glow(item.at, item.radius);
        QColor core = lit;
        core.setAlphaF(0.3 + 0.4 * strength);
        QColor edge = lit;
        edge.setAlphaF(0);
        glow.setColorAt(0, core);
        glow.setColorAt(1, edge);
        painter.save();
        painter.setClipRect(QRectF(0, 0, width(), horizonY() - 0.5), Qt::IntersectClip);
        painter.translate(item.at);
        painter.scale(1, 0.7);
        painter.translate(-item.at);
        painter.fillRect(QRectF(item.at.x() - item.radius, item.at.y() - item.radius, 2 * item.radius, 2 * item.radius), glow);
        painter.restore();
        return;
    }
    const ChartEntry &entry = chart_.light(item.light).entry;
    const int lamps = lampsOf(entry);
    const double spacing = std::max(2 * item.radius + 2, 5.0);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < lamps; ++k) {
        QColor lamp = entry.lampsOfColours() && k < entry.colours.size()
                          ? colourOnScreen(entry.colours[entry.colours.size() - 1 - k]) // the list names the top first
                          : lit;
        const QPointF at(item.at.x(), item.at.y() - k * spacing);
        QRadialGradient glow(at, item.radius * 3 + 1);
        QColor halo = lamp;
        halo.setAlphaF(0.2 + 0.3 * strength);
        QColor none = lamp;
        none.setAlphaF(0);
        glow.setColorAt(0, halo);
        glow.setColorAt(1, none);
        painter.setBrush(glow);
        painter.drawEllipse(at, item.radius * 3 + 1, item.radius * 3 + 1);
        // Even a light at the edge of its range is a clear point: the eye finds it against the black.
        QColor core = lamp.lighter(115 + int(40 * strength));
        core.setAlphaF(0.75 + 0.25 * strength);
        painter.setBrush(core);
        painter.drawEllipse(at, item.radius, item.radius);
    }
}

void Panorama::paintEvent(QPaintEvent *event)
{
    ensureBackground();
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawPixmap(area, background_, QRectF(QPointF(area.topLeft()) * background_.devicePixelRatio(),
                                                 QSizeF(area.size()) * background_.devicePixelRatio()));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Item &item : items_)
        if (event->region().intersects(item.area))
            paintItem(painter, item);
    paintMarks(painter);
}

void Panorama::paintMarks(QPainter &painter) const
{
    if (selected_ >= 0) {
        const Item &item = items_[size_t(itemOf_[size_t(selected_)])];
        painter.setPen(QPen(QColor(250, 250, 255), 1.5));
        const double x = item.at.x(), y = horizonY() + 4;
        painter.drawPolyline(QPolygonF{{x - 6, y + 7}, {x, y}, {x + 6, y + 7}});
    }
    const int marked = marked_ >= 0 && marked_ < int(itemOf_.size()) ? itemOf_[size_t(marked_)] : -1;
    if (marked >= 0) { // a broken ring, as the chart rings the light asked
        const Item &item = items_[size_t(marked)];
        painter.setPen(QPen(QColor(250, 250, 255), 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(item.loom ? QPointF(item.at.x(), item.at.y() - 6) : item.at, 11, 11);
    }
}

void Panorama::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const int light = lightAt(event->position());
    if (light >= 0) {
        setSelected(light);
        emit lightChosen(light);
    }
}

void Panorama::keyPressEvent(QKeyEvent *event)
{
    const QList<int> shownNow = lightsShown();
    const qsizetype at = shownNow.indexOf(selected_);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (shownNow.isEmpty())
            break;
        const qsizetype step = event->key() == Qt::Key_Right ? 1 : -1;
        const qsizetype next = at < 0 ? (step > 0 ? 0 : shownNow.size() - 1) : (at + step + shownNow.size()) % shownNow.size();
        setSelected(shownNow[next]);
        emit selectionMoved(selected_);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected_ >= 0) {
            emit lightChosen(selected_);
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vardelume

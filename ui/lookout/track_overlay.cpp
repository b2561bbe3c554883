// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lookout/track_overlay.h"

#include "chart/mercator.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vardelume {

namespace {

const QColor Track(230, 200, 80, 170);

} // namespace

TrackOverlay::TrackOverlay(NightChart &chart, NightChartView &view) : QWidget(&view), chart_(chart), view_(view)
{
    setObjectName(QStringLiteral("VesselTrack"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view.rect());
    view.installEventFilter(this);
    const auto redraw = [this] {
        const QRect now = trackArea();
        update(drawn_ | now);
        drawn_ = now;
    };
    connect(&chart_, &NightChart::trackChanged, this, redraw);
    connect(&view_, &NightChartView::viewportChanged, this, [this] {
        drawn_ = trackArea();
        update();
    });
}

bool TrackOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &view_ && event->type() == QEvent::Resize)
        setGeometry(view_.rect());
    return QWidget::eventFilter(watched, event);
}

QRect TrackOverlay::trackArea() const
{
    QPolygonF line;
    for (const chart::GeoPosition &at : chart_.track())
        line << view_.viewport().toScreen(chart::mercator(at.longitude, at.latitude));
    return line.boundingRect().toAlignedRect().adjusted(-3, -3, 3, 3) & rect();
}

void TrackOverlay::paintEvent(QPaintEvent *event)
{
    const QList<chart::GeoPosition> &track = chart_.track();
    if (track.size() < 2)
        return;
    QPolygonF line;
    for (const chart::GeoPosition &at : track)
        line << view_.viewport().toScreen(chart::mercator(at.longitude, at.latitude));
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Track, 1.5, Qt::DashLine));
    painter.drawPolyline(line);
}

} // namespace vardelume

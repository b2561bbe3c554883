// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/chart_lamp.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace vardelume {

QColor colourOnScreen(chart::Colour colour)
{
    using chart::Colour;
    switch (colour) {
    case Colour::White: return QColor(255, 255, 240);
    case Colour::Red: return QColor(255, 40, 30);
    case Colour::Green: return QColor(40, 235, 110);
    case Colour::Yellow: return QColor(255, 225, 40);
    case Colour::Blue: return QColor(70, 130, 255);
    case Colour::Violet: return QColor(190, 90, 255);
    case Colour::Orange: return QColor(255, 140, 20);
    case Colour::Amber: return QColor(255, 190, 0);
    }
    return Qt::white;
}

void paintLamp(QPainter &painter, const QRectF &area, std::optional<QColor> light)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = area.center();
    const qreal radius = std::min(area.width(), area.height()) / 2;
    if (light) {
        QColor clear = *light;
        clear.setAlpha(0);
        QRadialGradient halo(centre, radius);
        halo.setColorAt(0.0, *light);
        halo.setColorAt(0.35, QColor(light->red(), light->green(), light->blue(), 150));
        halo.setColorAt(1.0, clear);
        painter.setBrush(halo);
        painter.drawEllipse(centre, radius, radius);
        QRadialGradient core(centre, radius * 0.3);
        core.setColorAt(0.0, Qt::white);
        core.setColorAt(1.0, *light);
        painter.setBrush(core);
        painter.drawEllipse(centre, radius * 0.3, radius * 0.3);
    } else {
        QRadialGradient glass(centre - QPointF(radius * 0.1, radius * 0.1), radius * 0.3);
        glass.setColorAt(0.0, QColor(70, 78, 96));
        glass.setColorAt(1.0, QColor(22, 26, 38));
        painter.setBrush(glass);
        painter.drawEllipse(centre, radius * 0.3, radius * 0.3);
    }
    painter.restore();
}

ChartLampView::ChartLampView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    describe({});
}

void ChartLampView::showPhase(const chart::Phase &phase)
{
    describe(phase);
    const std::optional<QColor> light = phase.colour ? std::optional(colourOnScreen(*phase.colour)) : std::nullopt;
    if (light == light_)
        return;
    light_ = light;
    update();
}

// The words are the phases' own, under the chart's context, so that they read as the phases in words do.
void ChartLampView::describe(const chart::Phase &phase)
{
    QString words;
    if (!phase.lit()) {
        words = QCoreApplication::translate("vardelume::Phases", "dark");
    } else if (lampColours_.isEmpty()) {
        words = chart::colourWord(*phase.colour);
    } else {
        QStringList names;
        for (chart::Colour colour : std::as_const(lampColours_))
            names << chart::colourWord(colour);
        const QString last = names.takeLast();
        words = names.isEmpty() ? last : tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
    }
    if (phase.lit() && phase.brighter)
        words += QStringLiteral(", ") + QCoreApplication::translate("vardelume::Phases", "brighter");
    if (words != accessibleDescription())
        setAccessibleDescription(words);
}

void ChartLampView::showDark()
{
    showPhase({});
}

void ChartLampView::setLamps(int count, chart::Arrangement arrangement)
{
    count_ = std::max(1, count);
    arrangement_ = arrangement;
    lampColours_.clear();
    update();
}

void ChartLampView::setLamps(const chart::ChartEntry &entry)
{
    setLamps(entry.lampsOfColours() ? int(entry.colours.size()) : entry.lampCount, entry.arrangement);
    if (entry.lampsOfColours())
        lampColours_ = entry.colours;
}

QList<QRectF> ChartLampView::lampPlaces(const QRectF &area, int count, chart::Arrangement arrangement)
{
    if (count <= 1)
        return {area};
    QList<QRectF> places;
    const bool across = arrangement == chart::Arrangement::Horizontal;
    if (arrangement == chart::Arrangement::Triangle && count == 3) {
        const qreal side = area.width() / 2;
        places << QRectF(area.center().x() - side / 2, area.top(), side, side)
               << QRectF(area.left(), area.top() + side, side, side)
               << QRectF(area.left() + side, area.top() + side, side, side);
        return places;
    }
    // One above the other unless the chart says side by side.
    const qreal step = (across ? area.width() : area.height()) / count;
    for (int i = 0; i < count; ++i)
        places << (across ? QRectF(area.left() + i * step, area.center().y() - step / 2, step, step)
                          : QRectF(area.center().x() - step / 2, area.top() + i * step, step, step));
    return places;
}

void ChartLampView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QList<QRectF> places = lampPlaces(rect(), count_, arrangement_);
    for (qsizetype i = 0; i < places.size(); ++i) {
        const bool ownColour = light_ && i < lampColours_.size();
        paintLamp(painter, places.at(i), ownColour ? std::optional(colourOnScreen(lampColours_.at(i))) : light_);
    }
}

} // namespace vardelume

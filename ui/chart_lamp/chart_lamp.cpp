// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_lamp/chart_lamp.h"

#include "chart/entry_lamps.h"
#include "ui/controls/colours.h"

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

LampLight lampLight(const chart::Phase &phase)
{
    return {phase.colour ? std::optional(colourOnScreen(*phase.colour)) : std::nullopt, phase.lit() && phase.brighter};
}

void paintLamp(QPainter &painter, const QRectF &area, LampLight lamp)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = area.center();
    const qreal radius = std::min(area.width(), area.height()) / 2;
    if (const std::optional<QColor> light = lamp.colour) {
        // The brighter flash: a halo to the lamp's edge, denser, round a core half as wide again.
        const qreal haloRadius = radius * (lamp.brighter ? 1.0 : 0.75);
        const qreal coreRadius = radius * (lamp.brighter ? 0.4 : 0.27);
        QColor clear = *light;
        clear.setAlpha(0);
        QRadialGradient halo(centre, haloRadius);
        halo.setColorAt(0.0, *light);
        halo.setColorAt(lamp.brighter ? 0.55 : 0.35, QColor(light->red(), light->green(), light->blue(), lamp.brighter ? 210 : 150));
        halo.setColorAt(1.0, clear);
        painter.setBrush(halo);
        painter.drawEllipse(centre, haloRadius, haloRadius);
        QRadialGradient core(centre, coreRadius);
        core.setColorAt(0.0, Qt::white);
        core.setColorAt(lamp.brighter ? 0.6 : 0.0, Qt::white);
        core.setColorAt(1.0, *light);
        painter.setBrush(core);
        painter.drawEllipse(centre, coreRadius, coreRadius);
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
    describe({chart::Phase{}});
}

void ChartLampView::showPhase(const chart::Phase &phase)
{
    showPhases({phase});
}

void ChartLampView::showPhases(const QList<chart::Phase> &perLamp)
{
    QList<LampLight> lights;
    for (const chart::Phase &phase : perLamp)
        lights << lampLight(phase);
    if (lights.isEmpty())
        lights << LampLight{};
    describe(perLamp.isEmpty() ? QList<chart::Phase>{chart::Phase{}} : perLamp);
    if (lights == lights_)
        return;
    lights_ = lights;
    update();
}

// What a screen reader hears the lamp show: "white", "dark", "green and red" for lamps of several colours,
// "white, brighter". The words are the phases' own, under the chart's context, as the phases in words read.
void ChartLampView::describe(const QList<chart::Phase> &perLamp)
{
    QStringList names;
    bool brighter = false;
    for (const chart::Phase &phase : perLamp) {
        if (phase.lit())
            names << chart::colourWord(*phase.colour);
        brighter = brighter || (phase.lit() && phase.brighter);
    }
    QString words = QCoreApplication::translate("vardelume::Phases", "dark");
    if (!names.isEmpty()) {
        const QString last = names.takeLast();
        words = names.isEmpty() ? last : tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
    }
    if (brighter)
        words += QStringLiteral(", ") + QCoreApplication::translate("vardelume::Phases", "brighter");
    if (words != accessibleDescription())
        setAccessibleDescription(words);
}

void ChartLampView::showDark()
{
    showPhase({});
}

void ChartLampView::setLamps(const chart::ChartEntry &entry)
{
    setLamps(chart::lampsShown(entry), entry.arrangement);
}

void ChartLampView::setLamps(int count, chart::Arrangement arrangement)
{
    count_ = std::max(1, count);
    arrangement_ = arrangement;
    update();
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
    painter.fillRect(rect(), colours::Navy); // the lamp stands in the night
    const QList<QRectF> places = lampPlaces(rect(), count_, arrangement_);
    for (qsizetype k = 0; k < places.size(); ++k)
        paintLamp(painter, places[k], lampShows(int(k)));
}

} // namespace vardelume

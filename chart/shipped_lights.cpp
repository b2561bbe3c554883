// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/shipped_lights.h"

#include "chart/merged_lights.h"
#include "chart/openseamap.h"

#include <QCoreApplication>
#include <QFile>

namespace vardelume::chart {

namespace {

struct ShippedLights
{
    Q_DECLARE_TR_FUNCTIONS(ShippedLights)
};

struct Shipped
{
    ChartedLights lights;
    ShippedCounts counts;
};

ChartedLights shippedList()
{
    QFile file(QStringLiteral(":/data/light-list-england-wales.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ChartedLights list = readChartedLights(file);
    const QString note = ShippedLights::tr("List of Lights, Pub. 114 (a sample), US National Geospatial-Intelligence "
                                           "Agency; public domain");
    for (ChartedLight &light : list.lights)
        light.sourceNote = note;
    return list;
}

ChartedLights shippedOpenStreetMap()
{
    QFile file(QStringLiteral(":/data/openseamap-great-britain.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readOverpassJson(file.readAll());
}

// Where both hold one light, the list's entry stands: it is the published one.
Shipped readShipped()
{
    Shipped shipped;
    const ChartedLights list = shippedList();
    const ChartedLights openStreetMap = shippedOpenStreetMap();
    shipped.counts.listed = int(list.lights.size());
    shipped.counts.openStreetMap = int(openStreetMap.lights.size());
    shipped.lights = mergeLights(list, openStreetMap, &shipped.counts.sameAsListed);
    shipped.lights.sourceTitle = ShippedLights::tr("List of Lights, Pub. 114 (sample), and OpenStreetMap");
    return shipped;
}

const Shipped &shipped()
{
    static const Shipped once = readShipped();
    return once;
}

} // namespace

const ChartedLights &shippedLights()
{
    return shipped().lights;
}

ShippedCounts shippedCounts()
{
    return shipped().counts;
}

} // namespace vardelume::chart

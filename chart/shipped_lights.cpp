// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/shipped_lights.h"

#include "chart/merged_lights.h"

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

Shipped readShipped()
{
    Shipped shipped;
    shipped.lights = shippedList();
    shipped.counts.listed = int(shipped.lights.lights.size());
    shipped.lights.sourceTitle = ShippedLights::tr("List of Lights, Pub. 114 (sample)");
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

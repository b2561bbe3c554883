// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/lights_from.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace vardelume::chart {

namespace {

// One decimal, and 359.96° written as 0.0°, not 360.0°.
double bearingOneDecimal(double bearing)
{
    const double rounded = std::round(bearing * 10.0) / 10.0;
    return rounded >= 360.0 ? 0.0 : rounded;
}

double twoDecimals(double miles)
{
    return std::round(miles * 100.0) / 100.0;
}

// Closer than this, a light stands where the vessel is: a bearing to it says nothing, and would only
// tell how the rounding fell.
constexpr double HereMiles = 0.01;

QString listedEntry(const ChartedLight &light)
{
    return light.listed.characteristic.simplified();
}

// A light of a source without the list's numbers is named by its id.
QString numberOrId(const ChartedLight &light)
{
    const QString number = light.number();
    return number.isEmpty() ? light.id : number;
}

QString textLine(const SeenLight &seen)
{
    const Sighting &s = seen.sighting;
    const QString where = s.distanceMiles < HereMiles
        ? QStringLiteral("here")
        : QStringLiteral("%1°  %2 NM")
              .arg(bearingOneDecimal(s.bearing), 5, 'f', 1, QLatin1Char('0'))
              .arg(twoDecimals(s.distanceMiles), 0, 'f', 2);
    QString line = QStringLiteral("%1  %2  %3  %4  %5")
                       .arg(numberOrId(*seen.light), seen.light->name, where, s.colourText(), listedEntry(*seen.light));
    if (s.rangeAssumed)
        line += QStringLiteral("  (no range listed: taken as %1 NM)").arg(AssumedRangeMiles);
    if (s.sectorUnknown)
        line += QStringLiteral("  (its sectors are not known)");
    return line;
}

} // namespace

QString lightsFromJson(const QList<SeenLight> &seen)
{
    QJsonArray array;
    for (const SeenLight &light : seen) {
        const Sighting &s = light.sighting;
        array.append(QJsonObject{
            {QStringLiteral("number"), light.light->number()},
            {QStringLiteral("id"), light.light->id},
            {QStringLiteral("source"), sourceName(light.light->source)},
            {QStringLiteral("name"), light.light->name},
            {QStringLiteral("bearing"), s.distanceMiles < HereMiles ? QJsonValue() : QJsonValue(bearingOneDecimal(s.bearing))},
            {QStringLiteral("distance_nm"), twoDecimals(s.distanceMiles)},
            {QStringLiteral("colour"), s.colourText()},
            {QStringLiteral("entry"), listedEntry(*light.light)},
            {QStringLiteral("range_nm"), s.rangeMiles},
            {QStringLiteral("range_assumed"), s.rangeAssumed},
        });
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

void lightsFrom(const GeoPosition &vessel, const ChartedLights &lights, const QString &lightsName, bool json,
                QTextStream &out)
{
    const QList<SeenLight> seen = lightsReaching(lights.lights, vessel);
    if (json) {
        out << lightsFromJson(seen);
        out.flush();
        return;
    }
    out << QStringLiteral("Lights whose range reaches %1 (%2): %3\n").arg(positionText(vessel), lightsName).arg(seen.size());
    for (const SeenLight &light : seen)
        out << textLine(light) << u'\n';
    out.flush();
}

} // namespace vardelume::chart

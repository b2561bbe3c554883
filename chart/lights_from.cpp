// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/lights_from.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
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

QJsonObject lightObject(const ChartedLight &light, const Sighting &s)
{
    return QJsonObject{
        {QStringLiteral("number"), light.number()},
        {QStringLiteral("id"), light.id},
        {QStringLiteral("source"), sourceName(light.source)},
        {QStringLiteral("name"), light.name},
        {QStringLiteral("bearing"), s.distanceMiles < HereMiles ? QJsonValue() : QJsonValue(bearingOneDecimal(s.bearing))},
        {QStringLiteral("distance_nm"), twoDecimals(s.distanceMiles)},
        {QStringLiteral("colour"), s.colourText()},
        {QStringLiteral("entry"), listedEntry(light)},
        {QStringLiteral("range_nm"), s.rangeMiles},
        {QStringLiteral("range_assumed"), s.rangeAssumed},
    };
}

QString nightLine(const LookedAtLight &looked)
{
    const LookoutSighting &seen = looked.seen;
    SeenLight asListed{looked.light, seen.sighting};
    asListed.sighting.rangeMiles = seen.nominalMiles;
    QString line = textLine(asListed);
    line += seen.geographicMiles
                ? QStringLiteral("  geographic %1 NM").arg(twoDecimals(*seen.geographicMiles), 0, 'f', 2)
                : QStringLiteral("  (no elevation listed: taken at its range alone)");
    line += QStringLiteral("  luminous %1 NM  %2").arg(twoDecimals(seen.luminousMiles), 0, 'f', 2).arg(seeingText(seen.seeing));
    if (seen.loom)
        line += QStringLiteral(", its loom seen");
    return line;
}

void writeNight(const QList<ChartedLight> &lights, const GeoPosition &vessel, const QString &listName, bool json,
                const Conditions &night, QTextStream &out)
{
    const QList<LookedAtLight> seen = lightsOfTheNight(lights, vessel, night);
    if (json) {
        out << lightsOfTheNightJson(seen);
    } else {
        out << QStringLiteral("Lights seen from %1 (%2), eye %3 m, visibility %4 M: %5\n")
                   .arg(positionText(vessel), listName)
                   .arg(night.eyeMetres)
                   .arg(night.visibilityMiles)
                   .arg(seen.size());
        for (const LookedAtLight &light : seen)
            out << nightLine(light) << u'\n';
    }
    out.flush();
}

} // namespace

QString seeingText(Seeing seeing)
{
    switch (seeing) {
    case Seeing::Light: return QStringLiteral("light");
    case Seeing::BelowHorizon: return QStringLiteral("below the horizon");
    case Seeing::Obscured: return QStringLiteral("obscured");
    case Seeing::Nothing: return QStringLiteral("nothing");
    }
    return {};
}

QList<LookedAtLight> lightsOfTheNight(const QList<ChartedLight> &lights, const GeoPosition &vessel,
                                      const Conditions &night)
{
    QList<LookedAtLight> seen;
    for (const ChartedLight &light : lights) {
        LookoutSighting sighting = whatTheLookoutSees(light, vessel, night);
        if (sighting.seeing != Seeing::Nothing)
            seen.append({&light, std::move(sighting)});
    }
    std::stable_sort(seen.begin(), seen.end(), [](const LookedAtLight &a, const LookedAtLight &b) {
        return a.seen.sighting.distanceMiles < b.seen.sighting.distanceMiles;
    });
    return seen;
}

QString lightsOfTheNightJson(const QList<LookedAtLight> &seen)
{
    QJsonArray array;
    for (const LookedAtLight &looked : seen) {
        Sighting listed = looked.seen.sighting;
        listed.rangeMiles = looked.seen.nominalMiles;
        QJsonObject object = lightObject(*looked.light, listed);
        object.insert(QStringLiteral("geographic_range_nm"),
                      looked.seen.geographicMiles ? QJsonValue(twoDecimals(*looked.seen.geographicMiles)) : QJsonValue());
        object.insert(QStringLiteral("luminous_range_nm"), twoDecimals(looked.seen.luminousMiles));
        object.insert(QStringLiteral("seen"), seeingText(looked.seen.seeing));
        object.insert(QStringLiteral("loom"), looked.seen.loom);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QString lightsFromJson(const QList<SeenLight> &seen)
{
    QJsonArray array;
    for (const SeenLight &light : seen)
        array.append(lightObject(*light.light, light.sighting));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

void lightsFrom(const GeoPosition &vessel, const ChartedLights &lights, const QString &lightsName, bool json,
                QTextStream &out, const std::optional<Conditions> &night)
{
    if (night) {
        writeNight(lights.lights, vessel, lightsName, json, *night, out);
        return;
    }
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/openseamap.h"

#include "chart/input_file.h"
#include "chart/osm_elements.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace vardelume::chart {

namespace {

struct OpenSeaMap
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::OpenSeaMap)
};

std::optional<GeoPosition> positionOf(const QJsonObject &object)
{
    const QJsonValue lat = object.value(QLatin1String("lat"));
    const QJsonValue lon = object.value(QLatin1String("lon"));
    if (!lat.isDouble() || !lon.isDouble())
        return std::nullopt;
    const GeoPosition position{lat.toDouble(), lon.toDouble()};
    if (!(std::abs(position.latitude) <= 90 && std::abs(position.longitude) <= 180))
        return std::nullopt;
    return position;
}

bool lightTagIn(const QJsonObject &tags)
{
    const QStringList keys = tags.keys(); // sorted
    const auto found = std::lower_bound(keys.begin(), keys.end(), QStringLiteral("seamark:light:"));
    return found != keys.end() && found->startsWith(QLatin1String("seamark:light:"));
}

OsmTags tagsOf(const QJsonObject &tags)
{
    OsmTags out;
    for (auto it = tags.begin(); it != tags.end(); ++it)
        if (it.value().isString())
            out.insert(it.key(), it.value().toString());
    return out;
}

// A way of an Overpass export: its own geometry ("out geom"), its centre ("out center"), or its nodes.
void placeWay(const QJsonObject &way, const QHash<qint64, GeoPosition> &nodes, OsmElement &element)
{
    QList<GeoPosition> places;
    qsizetype listed = 0;
    if (const QJsonValue geometry = way.value(QLatin1String("geometry")); geometry.isArray()) {
        for (const QJsonValue point : geometry.toArray()) {
            ++listed;
            if (const auto place = positionOf(point.toObject()))
                places << *place;
        }
    } else if (const QJsonValue center = way.value(QLatin1String("center")); center.isObject()) {
        element.position = positionOf(center.toObject());
    } else {
        for (const QJsonValue ref : way.value(QLatin1String("nodes")).toArray()) {
            ++listed;
            const auto found = nodes.constFind(ref.toInteger(-1));
            if (found != nodes.constEnd())
                places << *found;
        }
    }
    if (!element.position)
        element.position = meanPosition(places, listed);
    if (!element.position)
        element.whyNoPosition = OpenSeaMap::tr("its nodes are not in the file");
}

OsmElements elementsOfJson(const QJsonArray &elements)
{
    QHash<qint64, GeoPosition> nodes;
    for (const QJsonValue value : elements) {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("type")).toString() == u"node")
            if (const auto place = positionOf(object))
                nodes.insert(object.value(QLatin1String("id")).toInteger(-1), *place);
    }
    OsmElements out;
    for (const QJsonValue value : elements) {
        const QJsonObject object = value.toObject();
        const QJsonObject tags = object.value(QLatin1String("tags")).toObject();
        if (!lightTagIn(tags))
            continue;
        OsmElement element;
        element.tags = tagsOf(tags);
        const QString type = object.value(QLatin1String("type")).toString();
        const QJsonValue id = object.value(QLatin1String("id"));
        element.id = type + u'/' + (id.isDouble() ? QString::number(id.toInteger()) : QStringLiteral("?"));
        if (type == u"node") {
            element.position = positionOf(object);
            if (!element.position)
                element.whyNoPosition = OpenSeaMap::tr("its position does not read");
        } else if (type == u"way") {
            placeWay(object, nodes, element);
        } else {
            out.skipped << OpenSeaMap::tr("%1: only nodes and ways are read").arg(element.id);
            continue;
        }
        out.elements << std::move(element);
    }
    return out;
}

ChartedLights lightsOf(const OsmElements &read)
{
    ChartedLights lights;
    lights.sourceTitle = openSeaMapTitle();
    lights.skipped = read.skipped;
    lights.error = read.error;
    for (const OsmElement &element : read.elements) {
        const QString name = element.tags.value(QStringLiteral("seamark:name"), element.tags.value(QStringLiteral("name")));
        const QString who = name.simplified().isEmpty() ? element.id : element.id + QStringLiteral(" (%1)").arg(name.simplified());
        if (!element.position) {
            lights.skipped << QStringLiteral("%1: %2").arg(who, element.whyNoPosition);
            continue;
        }
        QString why;
        if (auto light = seamarkLight(element.tags, *element.position, element.id, &why))
            lights.lights << std::move(*light);
        else
            lights.skipped << QStringLiteral("%1: %2").arg(who, why);
    }
    return lights;
}

qsizetype firstSign(const QByteArray &bytes)
{
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\n' || bytes[at] == '\r' || bytes[at] == '\t'))
        ++at;
    return at;
}

bool startsJsonObject(const QByteArray &bytes)
{
    const qsizetype at = firstSign(bytes);
    return at < bytes.size() && bytes[at] == '{';
}

} // namespace

OsmForm osmFormOf(const QByteArray &firstBytes)
{
    const QByteArray bytes = firstBytes.left(OpenSeaMapSniffBytes);
    // A PBF file opens with the length of its first blob header (4 bytes, big-endian), whose type, a
    // string of field 1, is "OSMHeader" (the OSM PBF format).
    if (bytes.size() >= 15 && bytes[0] == 0 && bytes[1] == 0 && bytes.mid(4, 11) == QByteArray("\x0A\x09OSMHeader", 11))
        return OsmForm::Pbf;
    const qsizetype at = firstSign(bytes);
    if (at >= bytes.size())
        return OsmForm::None;
    if (bytes[at] == '{')
        return bytes.contains("\"elements\"") ? OsmForm::OverpassJson : OsmForm::None;
    if (bytes[at] == '<')
        return bytes.contains("<osm") ? OsmForm::Xml : OsmForm::None;
    return OsmForm::None;
}

bool looksLikeOpenSeaMap(const QByteArray &firstBytes)
{
    return osmFormOf(firstBytes) != OsmForm::None;
}

QString openSeaMapTitle()
{
    return OpenSeaMap::tr("OpenStreetMap seamarks (OpenSeaMap)");
}

ChartedLights readOverpassJson(const QByteArray &json)
{
    QJsonParseError fault;
    const QJsonDocument document = QJsonDocument::fromJson(json, &fault);
    if (fault.error != QJsonParseError::NoError) {
        ChartedLights refused;
        refused.sourceTitle = openSeaMapTitle();
        refused.error = OpenSeaMap::tr("it is not JSON: %1 at byte %2").arg(fault.errorString()).arg(fault.offset);
        return refused;
    }
    const QJsonValue elements = document.object().value(QLatin1String("elements"));
    if (!elements.isArray()) {
        ChartedLights refused;
        refused.sourceTitle = openSeaMapTitle();
        refused.error = OpenSeaMap::tr("it is JSON, but not an Overpass export: it has no list of \"elements\"");
        return refused;
    }
    return lightsOf(elementsOfJson(elements.toArray()));
}

ChartedLights readOpenSeaMap(const QString &path)
{
    ChartedLights refused;
    refused.sourceTitle = openSeaMapTitle();
    if (const auto why = whyNotReadable(path, -1)) {
        refused.error = *why;
        return refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refused.error = file.errorString();
        return refused;
    }
    const QByteArray first = file.read(OpenSeaMapSniffBytes);
    const OsmForm form = startsJsonObject(first) ? OsmForm::OverpassJson : osmFormOf(first);
    if (form == OsmForm::OverpassJson) {
        if (const auto why = whyNotReadable(path)) {
            refused.error = *why;
            return refused;
        }
        return readOverpassJson(first + file.readAll());
    }
    file.close();
    if (form == OsmForm::None) {
        refused.error = OpenSeaMap::tr("it is not OpenStreetMap data (Overpass JSON, OSM XML or PBF)");
        return refused;
    }
    return lightsOf(readOsmFile(path, form == OsmForm::Pbf));
}

std::optional<GeoPosition> meanPosition(const QList<GeoPosition> &nodes, qsizetype listed)
{
    if (nodes.isEmpty() || nodes.size() != listed)
        return std::nullopt;
    qsizetype count = nodes.size();
    if (count > 1 && nodes.first() == nodes.last())
        --count; // a closed way repeats its first node
    double latitude = 0, longitude = 0;
    const double west = nodes.first().longitude;
    for (qsizetype k = 0; k < count; ++k) {
        latitude += nodes[k].latitude;
        longitude += west + std::remainder(nodes[k].longitude - west, 360.0);
    }
    longitude /= double(count);
    if (longitude > 180)
        longitude -= 360;
    if (longitude < -180)
        longitude += 360;
    return GeoPosition{latitude / double(count), longitude};
}

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "openseamap_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <osmium/builder/attr.hpp>
#include <osmium/io/pbf_output.hpp>
#include <osmium/io/writer.hpp>
#include <osmium/io/xml_output.hpp>

const std::vector<Element> &smallExport()
{
    static const std::vector<Element> elements{
        {'n', 1, 50.05, -5.05, {}, {{"seamark:type", "buoy_cardinal"}, {"seamark:buoy_cardinal:category", "south"},
                                    {"seamark:buoy_cardinal:colour", "yellow;black"},
                                    {"seamark:buoy_cardinal:colour_pattern", "horizontal"},
                                    {"seamark:buoy_cardinal:shape", "pillar"}, {"seamark:topmark:shape", "2 cones down"},
                                    {"seamark:light:character", "Q+LFl"}, {"seamark:light:group", "6"},
                                    {"seamark:light:colour", "white"}, {"seamark:light:period", "15"},
                                    {"seamark:name", "South Rock"}, {"name", "Other name"}}},
        {'n', 2, 50.1, -5.1, {}, {{"seamark:type", "light_minor"}, {"name", "Harbour"},
                                  {"seamark:light:1:character", "Fl"}, {"seamark:light:1:group", "2"},
                                  {"seamark:light:1:period", "6"}, {"seamark:light:1:colour", "green"},
                                  {"seamark:light:1:sector_start", "40"}, {"seamark:light:1:sector_end", "115"},
                                  {"seamark:light:1:range", "7"}, {"seamark:light:2:character", "Fl"},
                                  {"seamark:light:2:group", "2"}, {"seamark:light:2:period", "6"},
                                  {"seamark:light:2:colour", "white"}, {"seamark:light:2:sector_start", "115"},
                                  {"seamark:light:2:sector_end", "174"}, {"seamark:light:2:range", "9"},
                                  {"seamark:light:sequence", "1+(1),1+(3)"}, {"seamark:light:reference", "A 3348"}}},
        {'n', 3, 50.2, -5.2, {}, {}},
        {'n', 4, 50.2, -5.1, {}, {}},
        {'n', 5, 50.3, -5.1, {}, {}},
        {'n', 6, 50.3, -5.2, {}, {}},
        {'n', 7, 50.4, -5.4, {}, {{"seamark:light:reference", "A 1"}}},
        {'n', 8, 50.5, -5.5, {}, {{"seamark:light:character", "OcFl"}, {"seamark:light:colour", "white"},
                                  {"seamark:light:period", "10"}}},
        {'w', 10, 0, 0, {3, 4, 5, 6, 3}, {{"seamark:type", "landmark"}, {"seamark:name", "Tower"},
                                          {"seamark:light:character", "Fl"}, {"seamark:light:group", "3"},
                                          {"seamark:light:colour", "white"}, {"seamark:light:period", "15"},
                                          {"seamark:light:sequence", "0.5+(2),0.5+(2),0.5+(9.5)"}}},
        {'w', 11, 0, 0, {90, 91, 90}, {{"seamark:light:character", "F"}, {"seamark:light:colour", "red"}}},
    };
    return elements;
}

QByteArray overpassJson(const std::vector<Element> &elements)
{
    QJsonArray array;
    for (const Element &e : elements) {
        QJsonObject object{{QStringLiteral("type"), e.type == 'n' ? QStringLiteral("node") : QStringLiteral("way")},
                           {QStringLiteral("id"), e.id}};
        if (e.type == 'n') {
            object.insert(QStringLiteral("lat"), e.lat);
            object.insert(QStringLiteral("lon"), e.lon);
        } else {
            QJsonArray nodes;
            for (auto id : e.nodes)
                nodes.append(qint64(id));
            object.insert(QStringLiteral("nodes"), nodes);
        }
        QJsonObject tags;
        for (const auto &[k, v] : e.tags)
            tags.insert(QString::fromStdString(k), QString::fromStdString(v));
        if (!tags.isEmpty())
            object.insert(QStringLiteral("tags"), tags);
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 0.6}, {QStringLiteral("elements"), array}}).toJson();
}

void writeOsm(const std::vector<Element> &elements, const QString &path, const char *format)
{
    using namespace osmium::builder::attr;
    osmium::memory::Buffer buffer{1024 * 1024, osmium::memory::Buffer::auto_grow::yes};
    for (const Element &e : elements) {
        if (e.type == 'n')
            osmium::builder::add_node(buffer, _id(e.id), _version(1), _location(e.lon, e.lat), _tags(e.tags));
        else
            osmium::builder::add_way(buffer, _id(e.id), _version(1), _nodes(e.nodes), _tags(e.tags));
    }
    osmium::io::Writer writer{osmium::io::File{path.toStdString(), format}, osmium::io::overwrite::allow};
    writer(std::move(buffer));
    writer.close();
}


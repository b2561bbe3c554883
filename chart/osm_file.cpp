// SPDX-License-Identifier: GPL-3.0-or-later
// The one adapter to libosmium, the reader of OSM XML and PBF files.
#include "chart/osm_elements.h"

#include <QCoreApplication>

#include <osmium/io/pbf_input.hpp>
#include <osmium/io/reader.hpp>
#include <osmium/io/xml_input.hpp>
#include <osmium/osm/node.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

namespace vardelume::chart {

namespace {

struct OsmFile
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::OsmFile)
};

bool carriesLight(const osmium::TagList &tags)
{
    return std::any_of(tags.begin(), tags.end(),
                       [](const osmium::Tag &tag) { return std::strncmp(tag.key(), "seamark:light:", 14) == 0; });
}

OsmTags tagsOf(const osmium::TagList &tags)
{
    OsmTags out;
    for (const osmium::Tag &tag : tags)
        out.insert(QString::fromUtf8(tag.key()), QString::fromUtf8(tag.value()));
    return out;
}

std::optional<GeoPosition> positionOf(const osmium::Location &location)
{
    if (!location.valid())
        return std::nullopt;
    return GeoPosition{location.lat(), location.lon()};
}

// A lit way until its nodes are found: where its element stands, and its nodes.
struct LitWay
{
    qsizetype element = 0;
    std::vector<osmium::object_id_type> nodes;
};

struct FirstPass
{
    OsmElements out;
    std::vector<LitWay> ways;
};

osmium::io::File osmFile(const QString &path, bool pbf)
{
    return osmium::io::File{path.toStdString(), pbf ? "pbf" : "osm"};
}

// The lit nodes with their places, and the lit ways with their node lists.
void readLitElements(const QString &path, bool pbf, FirstPass &pass)
{
    osmium::io::Reader reader{osmFile(path, pbf), osmium::osm_entity_bits::node | osmium::osm_entity_bits::way,
                              osmium::io::read_meta::no};
    while (const osmium::memory::Buffer buffer = reader.read()) {
        for (const osmium::OSMObject &object : buffer.select<osmium::OSMObject>()) {
            if (!carriesLight(object.tags()))
                continue;
            OsmElement element;
            element.tags = tagsOf(object.tags());
            if (object.type() == osmium::item_type::node) {
                const auto &node = static_cast<const osmium::Node &>(object);
                element.id = QStringLiteral("node/%1").arg(node.id());
                element.position = positionOf(node.location());
                if (!element.position)
                    element.whyNoPosition = OsmFile::tr("its position is not given");
            } else {
                const auto &way = static_cast<const osmium::Way &>(object);
                element.id = QStringLiteral("way/%1").arg(way.id());
                LitWay lit{pass.out.elements.size(), {}};
                for (const osmium::NodeRef &ref : way.nodes())
                    lit.nodes.push_back(ref.ref());
                pass.ways.push_back(std::move(lit));
            }
            pass.out.elements << std::move(element);
        }
    }
    reader.close();
}

// The places of the nodes of lit ways, from a second pass over the nodes alone.
void placeWays(const QString &path, bool pbf, FirstPass &pass)
{
    std::vector<osmium::object_id_type> wanted;
    for (const LitWay &way : pass.ways)
        wanted.insert(wanted.end(), way.nodes.begin(), way.nodes.end());
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<osmium::Location> places(wanted.size());
    if (!wanted.empty()) {
        osmium::io::Reader reader{osmFile(path, pbf), osmium::osm_entity_bits::node, osmium::io::read_meta::no};
        while (const osmium::memory::Buffer buffer = reader.read()) {
            for (const osmium::Node &node : buffer.select<osmium::Node>()) {
                const auto found = std::lower_bound(wanted.begin(), wanted.end(), node.id());
                if (found != wanted.end() && *found == node.id())
                    places[std::size_t(found - wanted.begin())] = node.location();
            }
        }
        reader.close();
    }
    for (const LitWay &way : pass.ways) {
        QList<GeoPosition> nodes;
        for (osmium::object_id_type id : way.nodes) {
            const auto found = std::lower_bound(wanted.begin(), wanted.end(), id);
            if (const auto place = positionOf(places[std::size_t(found - wanted.begin())]))
                nodes << *place;
        }
        OsmElement &element = pass.out.elements[way.element];
        element.position = meanPosition(nodes, qsizetype(way.nodes.size()));
        if (!element.position)
            element.whyNoPosition = OsmFile::tr("its nodes are not in the file");
    }
}

QString faultOf(const char *what)
{
    return OsmFile::tr("it does not read as OpenStreetMap data: %1").arg(QString::fromUtf8(what));
}

} // namespace

OsmElements readOsmFile(const QString &path, bool pbf)
{
    FirstPass pass;
    try {
        readLitElements(path, pbf, pass);
    } catch (const std::exception &e) {
        pass.out.error = faultOf(e.what());
    } catch (...) {
        pass.out.error = faultOf("an unknown fault");
    }
    // The ways read before a fault are placed from the nodes before it.
    try {
        placeWays(path, pbf, pass);
    } catch (const std::exception &e) {
        if (pass.out.error.isEmpty())
            pass.out.error = faultOf(e.what());
    } catch (...) {
        if (pass.out.error.isEmpty())
            pass.out.error = faultOf("an unknown fault");
    }
    return std::move(pass.out);
}

} // namespace vardelume::chart

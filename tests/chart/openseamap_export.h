// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small OpenStreetMap export for the OpenSeaMap tests, written as Overpass JSON, OSM XML and PBF.

#include <QByteArray>
#include <QString>

#include <osmium/osm/types.hpp>

#include <string>
#include <utility>
#include <vector>

struct Element
{
    char type = 'n'; // 'n' a node, 'w' a way
    qint64 id = 0;
    double lat = 0, lon = 0;
    std::vector<osmium::object_id_type> nodes;
    std::vector<std::pair<std::string, std::string>> tags;
};

// A cardinal buoy, a sector light, a lighthouse drawn as a closed way, a way whose nodes are not in the
// file, an element with a light's number only, and a light of a class that does not read.
const std::vector<Element> &smallExport();

// The elements as the Overpass API exports them ([out:json]), ways with their node lists.
QByteArray overpassJson(const std::vector<Element> &elements);

// The elements written by libosmium's own writer in `format` ("osm" or "pbf"), as extracts are.
void writeOsm(const std::vector<Element> &elements, const QString &path, const char *format);

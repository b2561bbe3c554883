// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One light of a seamark read from its tags: the part of the OpenSeaMap reader that seamark_light.cpp
// combines into a charted light.

#include "chart/chart_entry.h"
#include "chart/light_sectors.h"
#include "chart/osm_tags.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vardelume::chart::seamark {

// The tags of one light: unnumbered (`seamark:light:colour`) or numbered (`seamark:light:2:colour`),
// by attribute ("colour"), each with the key that held it. A numbered light takes what it does not say
// (but its sector limits) from the unnumbered tags; unnumbered tags that name a colour beside numbered
// lights are a light of their own as well, after them.
struct TagLight
{
    static constexpr int AttributeCount = 17;
    int number = 0; // 0: the unnumbered light
    std::array<std::optional<std::pair<QString, QString>>, AttributeCount> values; // (key, value) by attribute

    QString value(const char *attribute) const;
    bool has(const char *attribute) const;
    QString detail(const char *attribute) const; // "seamark:light:2:colour=magenta"
};

// The lights an element's tags describe, in the order of their numbers; `unread` gets the light tags of
// no known attribute or of a number out of range. `reference` is the unnumbered one, else the first given.
struct TagLights
{
    QList<TagLight> lights;
    QString reference;
    QStringList information;
};
TagLights lightsOfTags(const OsmTags &tags, QStringList &unread);

// One light read.
struct OneLight
{
    int number = 0;
    ChartEntry entry;                 // with elevation and range
    bool named = true;                // its character read: the entry plays its class
    std::optional<BearingArc> sector; // both limits given and read
    std::optional<double> range;
    std::optional<double> orientation;
    QStringList categories;           // as tagged: "directional", "upper", "front", ...
    QString visibility;               // as tagged: "intensified", "part_obscured", ...
    QStringList notes;                // categories, visibility, exhibition and status in words
};

// Reads one light: its character, group, period, sequence and colours as a ChartEntry (what does not
// read is left out, and named in `unread`), and the rest of its attributes.
OneLight readOneLight(const TagLight &light, QStringList &unread);

// Whether two lights show one class: the same rhythm, groups, period and phases (colours aside).
bool sameClass(const ChartEntry &a, const ChartEntry &b);

// A bearing as the remarks write it: "250°", "246.5°".
QString bearingText(double degrees);

// A number as OpenSeaMap writes it: "12", "7.5"; nothing else (no sign, unit or exponent).
std::optional<double> numberOf(const QString &text);

// A number in plain figures, without trailing zeros: 7.5 -> "7.5", 10 -> "10".
QString figures(double value);

} // namespace vardelume::chart::seamark

// SPDX-License-Identifier: GPL-3.0-or-later
// The tags of a seamark's lights, unnumbered and numbered, sorted into the attributes of each light.
#include "chart/seamark_one_light.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vardelume::chart::seamark {

namespace {

const QString LightPrefix = QStringLiteral("seamark:light:");
constexpr int MaxLightNumber = 99;

// The attributes of a light in OpenSeaMap's tagging (https://wiki.openstreetmap.org/wiki/Seamarks/Lights),
// after S-57's LIGHTS: LITCHR, COLOUR, SIGGRP, SIGPER, SIGSEQ, VALNMR, HEIGHT, SECTR1, SECTR2, ORIENT,
// CATLIT, LITVIS, EXCLIT, the international number, STATUS, MLTYLT and INFORM.
constexpr std::array Attributes{"character",   "colour",     "group",       "period",     "sequence",
                                "range",       "height",     "sector_start", "sector_end", "orientation",
                                "category",    "visibility", "exhibition",  "reference",  "status",
                                "multiple",    "information"};

static_assert(Attributes.size() == TagLight::AttributeCount);

int attributeIndex(QStringView attribute)
{
    for (std::size_t k = 0; k < Attributes.size(); ++k)
        if (attribute == QLatin1String(Attributes[k]))
            return int(k);
    return -1;
}

int attributeIndex(const char *attribute)
{
    for (std::size_t k = 0; k < Attributes.size(); ++k)
        if (std::strcmp(attribute, Attributes[k]) == 0)
            return int(k);
    return -1;
}

// Up to `most` digits from `at`; how many.
qsizetype digitsAt(QStringView text, qsizetype at, qsizetype most)
{
    qsizetype n = 0;
    while (at + n < text.size() && n <= most && text[at + n].isDigit() && text[at + n].unicode() < 128)
        ++n;
    return n;
}

} // namespace

// A number as OpenSeaMap writes it: "12", "7.5"; nothing else (no sign, unit or exponent).
std::optional<double> numberOf(const QString &text)
{
    const qsizetype whole = digitsAt(text, 0, 6);
    if (whole < 1 || whole > 6)
        return std::nullopt;
    if (whole < text.size()) {
        const qsizetype decimals = text[whole] == u'.' ? digitsAt(text, whole + 1, 6) : 0;
        if (decimals < 1 || decimals > 6 || whole + 1 + decimals != text.size())
            return std::nullopt;
    }
    return text.toDouble();
}

QString figures(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

bool TagLight::has(const char *attribute) const
{
    return values[std::size_t(attributeIndex(attribute))].has_value();
}

QString TagLight::value(const char *attribute) const
{
    const auto &kv = values[std::size_t(attributeIndex(attribute))];
    return kv ? kv->second.trimmed() : QString();
}

QString TagLight::detail(const char *attribute) const
{
    const auto &kv = values[std::size_t(attributeIndex(attribute))];
    return kv ? kv->first + u'=' + kv->second : QString();
}

TagLights lightsOfTags(const OsmTags &tags, QStringList &unread)
{
    TagLight unnumbered;
    QMap<int, TagLight> numbered;
    for (auto it = tags.lowerBound(LightPrefix); it != tags.end() && it.key().startsWith(LightPrefix); ++it) {
        const QStringView rest = QStringView(it.key()).mid(LightPrefix.size());
        // "2:colour": the light's number, then its attribute.
        const qsizetype digits = digitsAt(rest, 0, 9);
        const bool isNumbered = digits > 0 && digits < rest.size() && rest[digits] == u':';
        const int number = isNumbered ? rest.left(digits).toInt() : 0;
        const int attribute = attributeIndex(isNumbered ? rest.mid(digits + 1) : rest);
        if (attribute < 0 || (isNumbered && (number < 1 || number > MaxLightNumber))) {
            unread << it.key() + u'=' + it.value();
            continue;
        }
        TagLight &light = isNumbered ? numbered[number] : unnumbered;
        light.number = number;
        light.values[std::size_t(attribute)] = std::pair{it.key(), it.value()};
    }
    TagLights out;
    out.reference = unnumbered.value("reference");
    if (unnumbered.has("information"))
        out.information << unnumbered.value("information");
    if (numbered.isEmpty()) {
        out.lights << unnumbered;
        return out;
    }
    // Beside numbered lights, the unnumbered tags say what the numbered ones leave out (Longships gives
    // its sequence once for its sectors); where they name a colour of their own, they are a light too.
    const bool ownLight = unnumbered.has("colour");
    for (TagLight light : std::as_const(numbered)) {
        if (out.reference.isEmpty())
            out.reference = light.value("reference");
        if (light.has("information"))
            out.information << light.value("information");
        for (std::size_t k = 0; k < Attributes.size(); ++k) {
            const char *attribute = Attributes[k];
            const bool own = std::strcmp(attribute, "sector_start") == 0 || std::strcmp(attribute, "sector_end") == 0
                             || (ownLight && std::strcmp(attribute, "colour") == 0);
            if (!own && !light.values[k])
                light.values[k] = unnumbered.values[k];
        }
        out.lights << light;
    }
    if (ownLight)
        out.lights << unnumbered;
    return out;
}

QString bearingText(double degrees)
{
    const QString text = figures(std::round(degrees * 100) / 100);
    const qsizetype dot = text.indexOf(u'.');
    const qsizetype whole = dot < 0 ? text.size() : dot;
    return QString(std::max<qsizetype>(0, 3 - whole), u'0') + text + u'\u00B0';
}

} // namespace vardelume::chart::seamark

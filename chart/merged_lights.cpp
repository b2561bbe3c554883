// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/merged_lights.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vardelume::chart {

namespace {

constexpr double MetresPerMile = 1852.0;

QList<Colour> colourSet(QList<Colour> colours)
{
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
}

// The period within a tenth of a second: lists round it, OpenSeaMap gives it in decimals of seconds.
bool samePeriod(const ChartEntry &a, const ChartEntry &b)
{
    if (a.periodMs.has_value() != b.periodMs.has_value())
        return false;
    return !a.periodMs || std::abs(*a.periodMs - *b.periodMs) <= 100;
}

// The class of light as INT 1 names it (P10): its rhythm and its groups.
bool sameCharacter(const ChartEntry &a, const ChartEntry &b)
{
    return a.rhythm == b.rhythm && a.groups == b.groups && colourSet(a.colours) == colourSet(b.colours)
        && samePeriod(a, b);
}

// The latitude of SameLightMetres, and a little over, to look no farther among lights sorted by latitude.
constexpr double NearDegrees = SameLightMetres / MetresPerMile / 60.0 * 1.01;

} // namespace

QStringList internationalNumbers(const ChartedLight &light)
{
    // IHO's international numbers: one or two letters, four digits, a decimal part for the lights of
    // one structure ("A0060", "A0060.1").
    static const QRegularExpression number(QStringLiteral("^[A-Z]{1,2}\\d{4}(\\.\\d+)?$"));
    QStringList numbers;
    for (QString part : light.listed.featureNumber.split(u'\n', Qt::SkipEmptyParts)) {
        part.remove(u' ');
        if (number.match(part).hasMatch())
            numbers << part;
    }
    return numbers;
}

bool sameLight(const ChartedLight &a, const ChartedLight &b)
{
    const QStringList numbers = internationalNumbers(a);
    for (const QString &other : internationalNumbers(b))
        if (numbers.contains(other))
            return true;
    return distanceMiles(a.position, b.position) * MetresPerMile <= SameLightMetres
        && sameCharacter(a.entry, b.entry);
}

ChartedLights mergeLights(ChartedLights first, const ChartedLights &second, int *sameAsFirst)
{
    QHash<QString, int> byNumber;
    QList<std::pair<double, int>> byLatitude;
    for (int i = 0; i < first.lights.size(); ++i) {
        for (const QString &number : internationalNumbers(first.lights.at(i)))
            byNumber.insert(number, i);
        byLatitude.append({first.lights.at(i).position.latitude, i});
    }
    std::sort(byLatitude.begin(), byLatitude.end());
    const auto heldByFirst = [&](const ChartedLight &light) {
        for (const QString &number : internationalNumbers(light))
            if (byNumber.contains(number))
                return true;
        auto near = std::lower_bound(byLatitude.cbegin(), byLatitude.cend(),
                                     std::pair{light.position.latitude - NearDegrees, -1});
        for (; near != byLatitude.cend() && near->first <= light.position.latitude + NearDegrees; ++near)
            if (sameLight(first.lights.at(near->second), light))
                return true;
        return false;
    };
    int left = 0;
    for (const ChartedLight &light : second.lights) {
        if (heldByFirst(light))
            ++left;
        else
            first.lights.append(light);
    }
    first.skipped += second.skipped;
    if (sameAsFirst)
        *sameAsFirst = left;
    return first;
}

} // namespace vardelume::chart

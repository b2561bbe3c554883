// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/lights_in_view_model.h"
#include "chart/entry_words.h"

#include "ui/night_chart/night_chart.h"

#include <algorithm>
#include <cmath>

namespace vardelume {

using namespace chart;

namespace {

QString colourWords(const Sighting &seen)
{
    if (seen.sight == Sight::Obscured)
        return LightsInViewModel::tr("obscured");
    if (seen.sight == Sight::OutOfRange)
        return LightsInViewModel::tr("out of range");
    QStringList names;
    for (Colour colour : seen.colours)
        names.append(colourWord(colour));
    return names.join(LightsInViewModel::tr(" and "));
}

// What the vessel sees of a light, as a clause: "red seen", but "obscured", never "obscured seen".
QString sightWords(const Sighting &seen)
{
    if (seen.sight == Sight::Obscured || seen.sight == Sight::OutOfRange)
        return colourWords(seen);
    return LightsInViewModel::tr("%1 seen").arg(colourWords(seen));
}

} // namespace

LightsInViewModel::LightsInViewModel(NightChart &chart, QObject *parent) : QAbstractTableModel(parent), chart_(chart)
{
    connect(&chart_, &NightChart::vesselMoved, this, &LightsInViewModel::showChangedRows);
    const auto allChanged = [this] {
        keepSeen();
        if (!lights_.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    };
    connect(&chart_, &NightChart::shownChanged, this, allChanged);
    connect(&chart_, &NightChart::identitiesHiddenChanged, this, allChanged);
}

void LightsInViewModel::setLights(QList<int> lights)
{
    if (lights == lights_)
        return;
    beginResetModel();
    lights_ = std::move(lights);
    keepSeen();
    endResetModel();
}

// Element by element: Qt 6.4 compares two empty lists of colours with memcmp on no storage at all.
bool LightsInViewModel::SeenKey::operator==(const SeenKey &other) const
{
    return vessel == other.vessel && bearing == other.bearing && distance == other.distance && sight == other.sight
           && sectorUnknown == other.sectorUnknown && colours.size() == other.colours.size()
           && std::equal(colours.begin(), colours.end(), other.colours.begin());
}

// What a row says of the light from the vessel, as the numbers it shows them to (0.1°, 0.01 M).
LightsInViewModel::SeenKey LightsInViewModel::seenKey(int light) const
{
    const Sighting *seen = chart_.sighting(light);
    if (!seen)
        return {};
    return {true, std::lround(seen->bearing * 10), std::lround(seen->distanceMiles * 100), int(seen->sight),
            seen->colours, seen->sectorUnknown};
}

void LightsInViewModel::keepSeen()
{
    seen_.clear();
    seen_.reserve(lights_.size());
    for (int light : std::as_const(lights_))
        seen_.append(seenKey(light));
}

// The vessel moved: only the rows whose words differ are told, in runs (a gap of a few rows joins two). A
// sorted view re-sorts at each run it hears of: past a few runs, one from the first to the last is told.
void LightsInViewModel::showChangedRows()
{
    constexpr int Gap = 16;
    constexpr qsizetype MostRuns = 4;
    QList<std::pair<int, int>> runs;
    for (int row = 0; row < rowCount(); ++row) {
        SeenKey now = seenKey(lights_[row]);
        if (now == seen_[row])
            continue;
        seen_[row] = std::move(now);
        if (!runs.isEmpty() && row - runs.last().second <= Gap)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    if (runs.size() > MostRuns)
        runs = {{runs.first().first, runs.last().second}};
    for (const auto &[first, last] : std::as_const(runs))
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

int LightsInViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lights_.size());
}

int LightsInViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LightsInViewModel::display(int light, int column) const
{
    const ChartedLight &charted = chart_.light(light);
    const Sighting *seen = chart_.sighting(light);
    // While a question is asked the rows tell lights apart by where they lie from the vessel alone.
    const bool hidden = chart_.identitiesHidden();
    switch (column) {
    case Name: return hidden ? tr("hidden until answered") : fullPlace(charted);
    case Characteristic: return hidden ? tr("hidden") : int1Form(charted.entry);
    case Bearing: return seen ? QStringLiteral("%1°").arg(seen->bearing, 5, 'f', 1, QChar(u'0')) : QString();
    case Distance: return seen ? tr("%1 M").arg(seen->distanceMiles, 0, 'f', 2) : QString();
    case ColourSeen: return seen && !hidden ? seen->colourText() : QString();
    }
    return {};
}

QVariant LightsInViewModel::sortKey(int light, int column) const
{
    const Sighting *seen = chart_.sighting(light);
    if (column == Bearing)
        return seen ? seen->bearing : -1.0;
    if (column == Distance)
        return seen ? seen->distanceMiles : -1.0;
    return display(light, column);
}

QString LightsInViewModel::spokenText(int light) const
{
    const ChartedLight &charted = chart_.light(light);
    if (chart_.identitiesHidden()) {
        const Sighting *seen = chart_.sighting(light);
        return seen ? tr("A light in view, its name and light hidden until answered: bearing %1 degrees, %2 nautical miles from the vessel.")
                          .arg(seen->bearing, 0, 'f', 1)
                          .arg(seen->distanceMiles, 0, 'f', 2)
                    : tr("A light in view, its name and light hidden until answered.");
    }
    QString text = tr("%1: %2").arg(fullPlace(charted), readingInWords(charted.entry));
    if (const Sighting *seen = chart_.sighting(light))
        text += tr("; bearing %1 degrees, %2 nautical miles from the vessel; %3")
                    .arg(seen->bearing, 0, 'f', 1)
                    .arg(seen->distanceMiles, 0, 'f', 2)
                    .arg(sightWords(*seen));
    return text + u'.';
}

QVariant LightsInViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= lights_.size())
        return {};
    const int light = lights_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return display(light, index.column());
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return index.column() == Name ? spokenText(light) : display(light, index.column());
    case SortRole: return sortKey(light, index.column());
    case LightRole: return light;
    case Qt::TextAlignmentRole:
        return index.column() == Bearing || index.column() == Distance
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    }
    return {};
}

QVariant LightsInViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name: return tr("Name");
    case Characteristic: return tr("Characteristic");
    case Bearing: return tr("Bearing");
    case Distance: return tr("Distance");
    case ColourSeen: return tr("Colour seen");
    }
    return {};
}

} // namespace vardelume

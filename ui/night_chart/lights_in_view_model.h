// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "chart/charted_light.h"

namespace vardelume {

class NightChart;

// The lights in view as a table: name, characteristic, bearing and distance from the vessel, and the
// colour seen there. Each row's accessible text says in words what the light shows from the vessel.
class LightsInViewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Characteristic, Bearing, Distance, ColourSeen, ColumnCount };
    static constexpr int SortRole = Qt::UserRole + 1;  // numbers sort as numbers
    static constexpr int LightRole = Qt::UserRole + 2; // the light's index in the chart

    explicit LightsInViewModel(NightChart &chart, QObject *parent = nullptr);

    // The lights the rows show, in the chart's order.
    void setLights(QList<int> lights);
    int rowOf(int light) const { return int(lights_.indexOf(light)); }
    int lightAt(int row) const { return lights_.value(row, -1); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What a screen reader says of a light: "Fowey: Long flashing, white, every 5 seconds; bearing
    // 012.3°, 4.20 miles; white seen."
    QString spokenText(int light) const;

private:
    QVariant display(int light, int column) const;
    QVariant sortKey(int light, int column) const;
    struct SeenKey
    {
        bool vessel = false;
        long bearing = 0, distance = 0;
        int sight = 0;
        QList<chart::Colour> colours;
        bool sectorUnknown = false;
        bool operator==(const SeenKey &other) const;
    };
    SeenKey seenKey(int light) const;
    void keepSeen();
    void showChangedRows();

    NightChart &chart_;
    QList<int> lights_;
    QList<SeenKey> seen_; // of each row, what it showed from the vessel when last told
};

} // namespace vardelume

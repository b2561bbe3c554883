// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vardelume::chart {

// One entry of a published list of lights (the columns of data/light-list-england-wales.csv).
struct LightListEntry
{
    int line = 0;                 // the line of the file where the entry starts
    QString featureNumber;        // "100\nA0078": the list's number, then the international number
    QString name;
    QString position;
    QString characteristic;       // "Fl.(2)W.\nperiod 10s\nfl. 1.5s, ec. 2.0s"
    QString heightFeetMeters;     // "30\n9": feet, then metres
    QString range;                // "12", or per colour: "W. 11\nR. 9"
    QString structure;
    QString remarks;
    QString regionHeading;        // "USK RIVER:": the headings the list sets above its entries
    QString subregionHeading;     // " -Cattewater:"
    QString localHeading;         // " --Gladstone Dock:"
    QString place;                // the full place, from the headings and the names above: fullPlaces()

    bool isRacon() const;         // named "RACON" by the list
    bool hasLight() const;        // a fog signal alone has an empty characteristic
};

} // namespace vardelume::chart

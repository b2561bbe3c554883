// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/input_file.h"
#include "chart/entry_reader.h"

#include <QIODevice>
#include <QList>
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

// A field of a list longer than this is refused with its line: Pub. 114's longest remark has a few
// hundred characters.
inline constexpr qsizetype MaxListFieldChars = 4096;

// Reads the list from CSV (quoted fields may hold newlines), a block at a time: memory grows with the
// entries, not with the file. At most MaxWholeFileBytes are read. On a fault (or when `watch` cancels)
// returns what was read before it and sets `error`.
QList<LightListEntry> readLightList(QIODevice &device, QString *error = nullptr, const ReadingWatch &watch = {});

// The entry for the chart-entry reader. The list gives a directional light's class per sector in
// the remarks ("Iso.G. 299°-304°, Iso.W.-306°"): when the characteristic names none
// ("Dir.W.R.G. period 2s"), that class is put in ("Dir.Iso.W.R.G. period 2s").
QString chartEntryText(const LightListEntry &entry);

// The entry read whole: chartEntryText, with the elevation (the metres of heightFeetMeters) and the
// nominal ranges (one per colour, "W. 11\nR. 9" -> 11/9) from their own columns, so that int1Form
// writes it as a chart would ("Fl(2)W.10s9m12M").
ReadResult readListEntry(const LightListEntry &entry);

} // namespace vardelume::chart

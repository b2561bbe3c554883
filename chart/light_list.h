// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/input_file.h"
#include "chart/entry_reader.h"
#include "chart/light_list_entry.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace vardelume::chart {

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

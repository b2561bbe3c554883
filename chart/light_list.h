// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/entry_reader.h"
#include "chart/light_list_entry.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace vardelume::chart {

// Reads the list from CSV (quoted fields may hold newlines). On a fault returns what was read
// before it and sets `error`.
QList<LightListEntry> readLightList(QIODevice &device, QString *error = nullptr);

// The entry for the chart-entry reader. The list gives a directional light's class per sector in
// the remarks ("Iso.G. 299°-304°, Iso.W.-306°"): when the characteristic names none
// ("Dir.W.R.G. period 2s"), that class is put in ("Dir.Iso.W.R.G. period 2s").
QString chartEntryText(const LightListEntry &entry);

// The entry read whole: chartEntryText, with the elevation (the metres of heightFeetMeters) and the
// nominal ranges (one per colour, "W. 11\nR. 9" -> 11/9) from their own columns, so that int1Form
// writes it as a chart would ("Fl(2)W.10s9m12M").
ReadResult readListEntry(const LightListEntry &entry);

} // namespace vardelume::chart

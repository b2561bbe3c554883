// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/light_list_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vardelume::chart {

// A text of a list of lights as a reader should see it: HTML entities decoded ("&ldquo;X&rdquo;" ->
// "“X”"), the list's "^" as the degree sign and its minutes of arc with a prime ("026^30'" -> "026°30′"),
// on one line.
QString listText(const QString &text);

// One name or heading of the list on its own: listText without the dashes that set it under the line
// above, the stop or colon after it, and a heading's capitals ("USK RIVER:" -> "Usk River").
QString placeWords(const QString &text);

// The structure without the height in feet that the list puts after it ("White post; 7." -> "White post").
QString structureInWords(const QString &structure);

// The full place of each entry, in order: the headings above it, then each name it continues (a name
// with one more dash than the name above belongs to it), joined by " - ". An entry without a name is a
// further light of the place above it.
QStringList fullPlaces(const QList<LightListEntry> &entries);

// The entry's full place as readLightList set it; for an entry made otherwise, its own name.
QString placeOf(const LightListEntry &entry);

} // namespace vardelume::chart

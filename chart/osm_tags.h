// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

namespace vardelume::chart {

// The tags of one OpenStreetMap element, key to value.
using OsmTags = QMap<QString, QString>;

} // namespace vardelume::chart

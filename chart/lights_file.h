// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "chart/coast.h"
#include "chart/input_file.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

namespace vardelume::chart {

// What a file or folder of lights holds, told by its content, never by its name.
enum class LightsKind {
    List,       // a list of lights as CSV: a header naming the columns "name" and "characteristic"
    OpenSeaMap, // OpenStreetMap seamarks: Overpass JSON, OSM XML or PBF
    EncCells,   // an ENC cell (ISO/IEC 8211, IHO S-57), or a folder holding cells
    Unknown,
};

// The kind of the first bytes of a file (a folder is told by the files it holds).
LightsKind kindOfFirstBytes(const QByteArray &firstBytes);

// What a file of lights gives the chart: its lights and, for ENC cells, their own land and coastline on
// the Mercator plane (chart/enc_cells.h).
struct LightsAndLand
{
    ChartedLights lights;
    QList<CoastRing> land;
    QList<QList<QPointF>> coastline;
};

// The lights of a file or folder of any source, the reader chosen by what it holds. A path that is no
// regular file (a FIFO, a device), too large to read whole, of no kind above, or that does not read whole
// sets `lights.error` to the reason (the file's name is the caller's to give). `sourceTitle` is the
// file's name. `watch` follows a reading in the background (a list's reader hears it between blocks).
LightsAndLand readLightsAndLandFrom(const QString &path, const ReadingWatch &watch = {});
// Its lights alone.
ChartedLights readLightsFrom(const QString &path, const ReadingWatch &watch = {});

} // namespace vardelume::chart

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "chart/coast.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace vardelume::chart {

// The lights and land of electronic navigational charts (IHO S-57 ENC cells), read through GDAL's S-57
// driver with the cells' updates applied.
struct EncCells
{
    ChartedLights lights;                 // every cell's, in the order of the cells' paths
    QList<CoastRing> land;                // LNDARE polygons on the Mercator plane: land left, outer rings
                                          // level 1, their holes (water inside land) level 2
    QList<QList<QPointF>> coastline;      // COALNE lines on the Mercator plane
    QStringList cells;                    // the cells read: "US4MD81M"
    QString producer;                     // the DSID's agency: "Office of Coast Survey, USA"; several joined
    QString edition;                      // "31, update 3"; of the first cell where there are several
    QString error;                        // one line naming the cell and GDAL's reason; the lights of the
                                          // cells that read are kept
    // The geographic region of the lights and land read (longitude, latitude); empty when none.
    QRectF region;
};

// Reads a base cell (.000, its updates .001, .002... beside it applied in order) or every cell under a
// folder (an exchange set's ENC_ROOT too). A cell that does not read sets `error`, and the others are
// still read. GDAL's messages are collected, never printed.
EncCells readEncCells(const QString &path);

// Reads a cell held in memory (through GDAL's in-memory files), without updates: for the fuzzer and tests.
EncCells readEncCellBytes(const QByteArray &bytes, const QString &name = QStringLiteral("CELL.000"));

// Whether `path` is for the ENC reader: a folder holding .000 files, a file named .000, or a file that
// opens with an ISO 8211 leader (ISO/IEC 8211, the encapsulation of S-57 files).
bool looksLikeEncCell(const QString &path);

} // namespace vardelume::chart

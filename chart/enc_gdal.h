// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/coast.h"
#include "chart/enc_features.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

namespace vardelume::chart {

// One cell as GDAL's S-57 driver reads it, with the updates beside it applied: the only place the trainer
// calls GDAL.
struct EncCellRead
{
    EncCellInfo info;
    int exchangePurpose = 0;               // DSID_EXPP: 1 a new data set (a base cell), 2 an update
    QList<EncFeature> features;            // LIGHTS and what stands at their places
    QList<CoastRing> land;
    QList<QList<QPointF>> coastline;
    QString error;                         // GDAL's reason, one line; empty when the cell read
};

// Opens `gdalPath` (a file name in the local encoding, or a /vsimem/ name) with the S-57 driver alone.
EncCellRead readCellWithGdal(const QByteArray &gdalPath);

// The name under which GDAL keeps `bytes` in memory while `read` runs; removed after.
EncCellRead readCellFromMemory(const QByteArray &bytes, const QString &name);

} // namespace vardelume::chart

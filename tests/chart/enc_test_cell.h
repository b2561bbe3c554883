// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The test cell, NOAA's US4MD81M with its three updates (tests/data/enc/README.md).
inline const QString CellFolder = QStringLiteral(VARDELUME_ENC_DIR "/US4MD81M");
inline const QString CellPath = CellFolder + QStringLiteral("/US4MD81M.000");

inline QByteArray cellBytes()
{
    QFile file(CellPath);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

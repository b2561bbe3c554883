// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace vardelume {

// The colour of a lamp picture in words ("red"), or empty when the picture is not one of the coloured lamps.
QString colourWordOfPicture(const QString &picturePath);

// What the main lamp plays, for its description.
struct WhatPlays
{
    QString characteristic;
    QStringList colours;
    QString period;
};

// The light that plays, in words for a screen reader: "Fl(3), red, 10 s: period 2 of 5". Empty colours
// are left out.
QString playDescription(const QString &characteristic, const QStringList &colours, const QString &period, int play,
                        int plays);

} // namespace vardelume

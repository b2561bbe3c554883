// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace vardelume {

// What one picture file may cost: the images read from it and the pixels decoded in all.
inline constexpr int MostImagesPerPicture = 16;
inline constexpr qint64 MostPixelsPerPicture = qint64(1) << 20;

// Every image of a picture file (an icon file holds several sizes), the first one first. An empty path,
// anything but a regular file (a pipe would block the window), an unreadable file or one that would
// cost more than the limits above gives none; a refused file is named once on stderr.
QList<QImage> readPictureFile(const QString &path);

// The image to draw into this many device pixels: the smallest that is big enough, else the biggest.
const QImage *bestImage(const QList<QImage> &images, QSize devicePixels);

} // namespace vardelume

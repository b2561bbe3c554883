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

// The sizes of the images of a picture file (an icon file holds several), the first one first, read from
// its directory without decoding any. An empty path, anything but a regular file (a pipe would block the
// window), an unreadable file or one that would cost more than the limits above gives none; a refused
// file is named once on stderr.
QList<QSize> readPictureSizes(const QString &path);

// Decodes the one image of the file that is drawn; a null image when it cannot.
QImage readPictureImage(const QString &path, int index);

// The image to draw into this many device pixels: the smallest that is big enough, else the biggest;
// -1 when there is none.
int bestImage(const QList<QSize> &sizes, QSize devicePixels);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace icorender {

// An ICO file holding the images in the given order, each as a 32-bit BGRA bitmap with its AND mask.
// Every image must be 1..256 pixels wide and high.
QByteArray encodeIco(const QList<QImage> &images);

} // namespace icorender

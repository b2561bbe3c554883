// SPDX-License-Identifier: GPL-3.0-or-later
#include "ico_writer.h"

namespace icorender {

namespace {

constexpr quint32 directorySize = 6;
constexpr quint32 entrySize = 16;
constexpr quint32 infoHeaderSize = 40;

void put8(QByteArray &out, quint32 value)
{
    out.append(static_cast<char>(value & 0xffu));
}

void put16(QByteArray &out, quint32 value)
{
    put8(out, value);
    put8(out, value >> 8);
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffffu);
    put16(out, value >> 16);
}

// Mask rows are one bit a pixel, padded to whole 32-bit words.
quint32 maskStride(int width)
{
    return static_cast<quint32>((width + 31) / 32 * 4);
}

// BITMAPINFOHEADER, colour pixels bottom-up as BGRA, then the AND mask (set = transparent).
QByteArray bitmap(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const quint32 colourBytes = static_cast<quint32>(width * height * 4);
    const quint32 maskBytes = maskStride(width) * static_cast<quint32>(height);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(infoHeaderSize + colourBytes + maskBytes));
    put32(out, infoHeaderSize);
    put32(out, static_cast<quint32>(width));
    put32(out, static_cast<quint32>(height * 2)); // colour and mask, stacked
    put16(out, 1);                                // planes
    put16(out, 32);                               // bits a pixel
    put32(out, 0);                                // uncompressed
    put32(out, colourBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);

    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            put8(out, static_cast<quint32>(qBlue(line[x])));
            put8(out, static_cast<quint32>(qGreen(line[x])));
            put8(out, static_cast<quint32>(qRed(line[x])));
            put8(out, static_cast<quint32>(qAlpha(line[x])));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(static_cast<qsizetype>(maskStride(width)), '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray encodeIco(const QList<QImage> &images)
{
    const auto count = static_cast<quint32>(images.size());
    QList<QByteArray> bitmaps;
    for (const QImage &image : images)
        bitmaps.append(bitmap(image));

    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon, not cursor
    put16(out, count);
    quint32 offset = directorySize + entrySize * count;
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage &image = images.at(i);
        put8(out, image.width() == 256 ? 0 : static_cast<quint32>(image.width()));
        put8(out, image.height() == 256 ? 0 : static_cast<quint32>(image.height()));
        put8(out, 0);  // no palette
        put8(out, 0);  // reserved
        put16(out, 1); // planes
        put16(out, 32);
        put32(out, static_cast<quint32>(bitmaps.at(i).size()));
        put32(out, offset);
        offset += static_cast<quint32>(bitmaps.at(i).size());
    }
    for (const QByteArray &data : bitmaps)
        out.append(data);
    return out;
}

} // namespace icorender

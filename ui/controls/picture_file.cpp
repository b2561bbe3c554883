// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/picture_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace vardelume {

namespace {

// Says once per file, on stderr, why it gives no picture; a lamp reads its file at every step.
void refuse(const QString &path, const char *why)
{
    static QSet<QString> told; // pictures are read on the window's thread only
    if (told.contains(path))
        return;
    told.insert(path);
    qWarning("vardelume: picture %s refused: %s", qPrintable(path), why);
}

void limit(QImageReader &reader)
{
    // No one image may take more memory than all the pixels allowed, at four bytes a pixel (in MB).
    reader.setAllocationLimit(int(MostPixelsPerPicture * 4 / (1024 * 1024)));
}

} // namespace

QList<QSize> readPictureSizes(const QString &path)
{
    QList<QSize> sizes;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return sizes;
    QImageReader reader(path);
    limit(reader);
    const int count = reader.imageCount();
    if (count > MostImagesPerPicture) {
        refuse(path, "too many images");
        return sizes;
    }
    qint64 pixels = 0;
    for (int index = 0; index < std::max(count, 1); ++index) {
        if (index > 0 && !reader.jumpToImage(index))
            break;
        const QSize size = reader.size();
        if (!size.isValid())
            break;
        pixels += qint64(size.width()) * size.height();
        if (pixels > MostPixelsPerPicture) {
            refuse(path, "too many pixels");
            return {};
        }
        sizes.append(size);
    }
    return sizes;
}

QImage readPictureImage(const QString &path, int index)
{
    if (index < 0 || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    limit(reader);
    if (index > 0 && !reader.jumpToImage(index))
        return {};
    const QImage image = reader.read();
    // A directory that lied about the size is no picture.
    if (qint64(image.width()) * image.height() > MostPixelsPerPicture)
        return {};
    return image;
}

int bestImage(const QList<QSize> &sizes, QSize devicePixels)
{
    const auto bigEnough = [devicePixels](QSize size) {
        return size.width() >= devicePixels.width() && size.height() >= devicePixels.height();
    };
    int best = -1;
    for (int i = 0; i < sizes.size(); ++i) {
        const QSize size = sizes.at(i);
        if (best < 0) {
            best = i;
        } else if (bigEnough(size)) {
            if (!bigEnough(sizes.at(best)) || size.width() < sizes.at(best).width())
                best = i;
        } else if (!bigEnough(sizes.at(best)) && size.width() > sizes.at(best).width()) {
            best = i;
        }
    }
    return best;
}

} // namespace vardelume

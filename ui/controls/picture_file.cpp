// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/picture_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>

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

} // namespace

QList<QImage> readPictureFile(const QString &path)
{
    QList<QImage> images;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return images;
    QImageReader reader(path);
    // No one image may take more memory than all the pixels allowed, at four bytes a pixel (in MB).
    reader.setAllocationLimit(int(MostPixelsPerPicture * 4 / (1024 * 1024)));
    if (reader.imageCount() > MostImagesPerPicture) {
        refuse(path, "too many images");
        return images;
    }
    qint64 pixels = 0;
    do {
        const QSize size = reader.size();
        if (size.isValid() && pixels + qint64(size.width()) * size.height() > MostPixelsPerPicture) {
            refuse(path, "too many pixels");
            return {};
        }
        const QImage image = reader.read();
        if (image.isNull())
            break;
        pixels += qint64(image.width()) * image.height();
        if (pixels > MostPixelsPerPicture || images.size() == MostImagesPerPicture) {
            refuse(path, pixels > MostPixelsPerPicture ? "too many pixels" : "too many images");
            return {};
        }
        images.append(image);
    } while (reader.jumpToNextImage());
    return images;
}

const QImage *bestImage(const QList<QImage> &images, QSize devicePixels)
{
    const auto bigEnough = [devicePixels](const QImage &image) {
        return image.width() >= devicePixels.width() && image.height() >= devicePixels.height();
    };
    const QImage *best = nullptr;
    for (const QImage &image : images) {
        if (!best) {
            best = &image;
        } else if (bigEnough(image)) {
            if (!bigEnough(*best) || image.width() < best->width())
                best = &image;
        } else if (!bigEnough(*best) && image.width() > best->width()) {
            best = &image;
        }
    }
    return best;
}

} // namespace vardelume

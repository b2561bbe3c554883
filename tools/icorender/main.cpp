// SPDX-License-Identifier: GPL-3.0-or-later
// icorender: draws an SVG at several sizes into one .ico (or one .png), with no display.

#include "command_line.h"
#include "ico_writer.h"
#include "svg_raster.h"

#include <QBuffer>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Any complaint while reading a drawing means it would not look as drawn: fail the build on it.
bool complained = false;

void noteMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        complained = true;
    std::fprintf(stderr, "icorender: %s\n", qPrintable(message));
}

int fail(const QString &message)
{
    std::fprintf(stderr, "icorender: %s\n", qPrintable(message));
    return 1;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(noteMessage);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    QString error;
    const auto job = icorender::parseCommandLine(args, &error);
    if (!job) {
        std::fputs(qPrintable(icorender::usage()), stderr);
        return fail(error);
    }

    QSvgRenderer renderer(job->svgPath);
    if (!renderer.isValid() || complained)
        return fail(QStringLiteral("cannot read the drawing %1").arg(job->svgPath));

    QList<QImage> images;
    for (const QSize &size : job->sizes)
        images.append(icorender::rasterSvg(renderer, size));
    if (complained)
        return fail(QStringLiteral("the drawing %1 did not render cleanly").arg(job->svgPath));

    const QByteArray data = job->output == icorender::Job::Output::Ico ? icorender::encodeIco(images)
                                                                        : pngBytes(images.first());
    if (data.isEmpty() || !writeFile(job->outPath, data))
        return fail(QStringLiteral("cannot write %1").arg(job->outPath));
    return 0;
}

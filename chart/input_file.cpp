// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/input_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vardelume::chart {

namespace {
struct InputFile
{
    Q_DECLARE_TR_FUNCTIONS(InputFile)
};
} // namespace

std::optional<QString> whyNotReadable(const QString &path, qint64 maxBytes)
{
    // QFileInfo stats without opening, so a FIFO is named here instead of blocking an open.
    const QFileInfo info(path);
    if (!info.exists())
        return InputFile::tr("there is no such file");
    if (info.isDir())
        return InputFile::tr("it is a folder, not a file");
    if (!info.isFile())
        return InputFile::tr("it is not a regular file (a pipe or a device)");
    if (!info.isReadable())
        return InputFile::tr("it cannot be read (no permission)");
    if (maxBytes >= 0 && info.size() > maxBytes)
        return InputFile::tr("it is larger than %1 MB").arg(maxBytes / (1024 * 1024));
    return std::nullopt;
}

} // namespace vardelume::chart

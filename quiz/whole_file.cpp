// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/whole_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vardelume {

namespace {

struct StoreWords
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::ProgressStore)
};

QString cannotWrite(const QString &reason)
{
    return StoreWords::tr("it cannot be written (%1); the file is kept as it was").arg(reason);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What the temporary file holds on the disk before it may take the file's place. QSaveFile buffers what
// is written, and a full disk answers only at the flush; its commit would rename the short file over
// the old one all the same, so the flush, the sync to the device and the size are checked here.
QString checkOnDisk(QSaveFile &file, qint64 size)
{
    if (!file.flush())
        return cannotWrite(file.errorString());
    const int fd = file.handle();
    // EINVAL: a file that cannot be synced (a pipe, some special file systems), nothing lost.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return cannotWrite(systemError());
    struct stat written = {};
    if (::fstat(fd, &written) != 0)
        return cannotWrite(systemError());
    if (written.st_size != size)
        return cannotWrite(StoreWords::tr("%1 of %2 bytes reached the disk").arg(qint64(written.st_size)).arg(size));
    return QString();
}

} // namespace

QString writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(file.errorString());
    if (file.write(bytes) != bytes.size())
        return cannotWrite(file.errorString());
    if (const QString problem = checkOnDisk(file, bytes.size()); !problem.isEmpty()) {
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return cannotWrite(file.errorString());
    // What now stands under the file's name is what was written.
    if (const QFileInfo onDisk(path); onDisk.size() != bytes.size())
        return StoreWords::tr("what stands on the disk is %1 bytes, not the %2 written").arg(onDisk.size()).arg(bytes.size());
    return QString();
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/progress_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vardelume {

namespace {

struct StoreWords
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::ProgressStore)
};

enum class Holder { Running, Nobody, Unknown };

// A running trainer holds the lock it made with an advisory lock on its file for as long as it lives (as
// QLockFile does on Unix); the kernel drops it when the trainer ends, killed or not. So a lock file that
// can be locked here is one that nobody holds, whatever it says inside.
Holder holderOf(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Holder::Nobody;
    return errno == EWOULDBLOCK ? Holder::Running : Holder::Unknown;
}

enum class Stale { Removed, Held, Unknown, Stays };

// Removes a lock that nobody holds (Stays, with errno set, when it cannot be). The lock found is held
// here while it is removed, and only while the path still names it, so that two trainers clearing the
// same stale lock never remove the one that the first of them made in its place.
Stale removeStale(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Stale::Removed : Stale::Unknown;
    struct stat opened = {};
    struct stat named = {};
    Stale result = Stale::Unknown;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        const Holder holder = holderOf(fd);
        if (holder == Holder::Running)
            result = Stale::Held;
        else if (holder == Holder::Nobody && ::stat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev
                 && named.st_ino == opened.st_ino)
            result = ::unlink(name.constData()) == 0 ? Stale::Removed : Stale::Stays;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

} // namespace

QString takeProgressLock(QLockFile &lock)
{
    const QString path = lock.fileName();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return StoreWords::tr("its lock is not a file");
    if (lock.tryLock(0))
        return QString();
    if (lock.error() == QLockFile::LockFailedError) {
        switch (removeStale(path)) {
        case Stale::Removed:
            if (lock.tryLock(0))
                return QString();
            break;
        case Stale::Held:
            return StoreWords::tr("its lock is held by another trainer that is running");
        case Stale::Stays:
            return StoreWords::tr("its lock is left by a trainer that has ended and cannot be removed (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        case Stale::Unknown:
            return StoreWords::tr("its lock is held by another trainer, or left by one that ended (it is freed when 30 s old)");
        }
    }
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return StoreWords::tr("its lock is held by another trainer that is running");
    case QLockFile::PermissionError:
        return StoreWords::tr("its folder cannot be written");
    default:
        return StoreWords::tr("its lock cannot be made");
    }
}

} // namespace vardelume

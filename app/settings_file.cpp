// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vardelume {

namespace settings_file {

namespace {

// The organisation that the trainer's settings were kept under before it had its own.
const QString OldOrganisation = QStringLiteral("Unknown Organization");

QString whatItIs(const QFileInfo &info)
{
    if (info.isDir())
        return QCoreApplication::translate("CommandLine", "it is a folder");
    if (!info.isFile())
        return QCoreApplication::translate("CommandLine", "it is a FIFO or a device, not a file");
    if (info.size() > LargestFile)
        return QCoreApplication::translate("CommandLine", "it is over %1 MB").arg(LargestFile / (1024 * 1024));
    return QString();
}

} // namespace

QString pathOf(const QString &organisation, const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organisation + u'/'
        + application + QStringLiteral(".conf");
}

QString problemOf(const QString &path)
{
    for (const QString &one : {path, path + QStringLiteral(".lock")}) {
        const QFileInfo info(one);
        // A link is judged by what it leads to; a link that leads nowhere is nothing yet.
        if (!info.exists())
            continue;
        if (const QString what = whatItIs(info); !what.isEmpty())
            return QDir::toNativeSeparators(one) + QStringLiteral(": ") + what;
    }
    return QString();
}

bool copyOnce(const QString &oldPath, const QString &newPath)
{
    if (QFileInfo::exists(newPath) || !QFileInfo(oldPath).isFile() || !problemOf(oldPath).isEmpty()
        || !problemOf(newPath).isEmpty())
        return false;
    const QSettings old(oldPath, QSettings::IniFormat);
    const QStringList keys = old.allKeys();
    if (keys.isEmpty())
        return false;
    QSettings fresh(newPath, QSettings::IniFormat);
    for (const QString &key : keys)
        fresh.setValue(key, old.value(key));
    fresh.sync();
    return fresh.status() == QSettings::NoError;
}

} // namespace settings_file

SettingsStart::SettingsStart()
{
    const QString application = QCoreApplication::applicationName();
    const QString path = settings_file::pathOf(QCoreApplication::organizationName(), application);
    if (const QString problem = settings_file::problemOf(path); !problem.isEmpty()) {
        aside_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, aside_->path());
        lines << QCoreApplication::translate("CommandLine", "vardelume: the settings are not read nor kept this run: %1")
                     .arg(problem);
        return;
    }
    settings_file::copyOnce(settings_file::pathOf(settings_file::OldOrganisation, application), path);
}

} // namespace vardelume

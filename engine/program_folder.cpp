// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace vardelume {

QString installedFolderFor(const QString &programDir)
{
    return QDir::cleanPath(QDir(programDir).absoluteFilePath(QStringLiteral(VARDELUME_DATA_FROM_PROGRAM)));
}

QString programFolderFor(const QString &programDir)
{
    const QString installed = installedFolderFor(programDir);
    return QDir(installed).exists() ? installed : programDir;
}

QString programFolder()
{
    return programFolderFor(QCoreApplication::applicationDirPath());
}

namespace {

// The leading backslash of the trainer's file names stands for the separator on every platform.
bool isNameSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// In the folder's own name only the platform's separators count: "odd\\" is a folder name on Linux.
bool isFolderSeparator(QChar c)
{
    return c == u'/' || c == QDir::separator();
}

} // namespace

QString programFile(const QString &folder, const QString &fileName)
{
    qsizetype start = 0;
    while (start < fileName.size() && isNameSeparator(fileName.at(start)))
        ++start;
    const QString name = fileName.mid(start);
    const QString trimmed = folder.trimmed();
    if (!trimmed.isEmpty() && isFolderSeparator(trimmed.back()))
        return folder + name;
    return folder + QDir::separator() + name;
}

} // namespace vardelume

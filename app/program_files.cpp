// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vardelume {

QStringList programFileNames()
{
    // The build lists what it puts into the program folder.
    return QStringLiteral(VARDELUME_PROGRAM_FILES).split(u',', Qt::SkipEmptyParts);
}

QStringList missingProgramFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList missing;
    for (const QString &name : programFileNames()) {
        if (!QFileInfo(dir.filePath(name)).isFile())
            missing.append(name);
    }
    return missing;
}

QString missingProgramFilesLine(const QString &folder)
{
    const QStringList missing = missingProgramFiles(folder);
    if (missing.isEmpty())
        return {};
    return QCoreApplication::translate("ProgramFiles",
                                       "vardelume: the lamp pictures and the help file were looked for in %1; "
                                       "missing there: %2")
        .arg(QDir::toNativeSeparators(folder), missing.join(QStringLiteral(", ")));
}

} // namespace vardelume

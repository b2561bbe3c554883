// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_files.h"

#include "engine/program_folder.h"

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

QString missingProgramFilesLine(const QString &programDir)
{
    const QString folder = programFolderFor(programDir);
    const QStringList missing = missingProgramFiles(folder);
    if (missing.isEmpty())
        return {};
    const QString installed = QDir::toNativeSeparators(installedFolderFor(programDir));
    if (folder != programDir)
        return QCoreApplication::translate("ProgramFiles",
                                           "vardelume: the lamp pictures and the help file belong in %1; "
                                           "missing there: %2")
            .arg(installed, missing.join(QStringLiteral(", ")));
    return QCoreApplication::translate("ProgramFiles",
                                       "vardelume: the lamp pictures and the help file belong in %1, which does "
                                       "not exist, or beside the program in %2; missing: %3")
        .arg(installed, QDir::toNativeSeparators(programDir), missing.join(QStringLiteral(", ")));
}

} // namespace vardelume

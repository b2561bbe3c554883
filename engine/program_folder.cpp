#include "engine/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace vardelume {

QString programFolderFor(const QString &programDir)
{
    const QDir installed(QDir(programDir).filePath(QStringLiteral(VARDELUME_DATA_FROM_PROGRAM)));
    if (installed.exists())
        return QDir::cleanPath(installed.absolutePath());
    return programDir;
}

QString programFolder()
{
    return programFolderFor(QCoreApplication::applicationDirPath());
}

static bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

QString programFile(const QString &folder, const QString &fileName)
{
    qsizetype start = 0;
    while (start < fileName.size() && isSeparator(fileName.at(start)))
        ++start;
    const QString name = fileName.mid(start);
    const QString trimmed = folder.trimmed();
    if (!trimmed.isEmpty() && isSeparator(trimmed.back()))
        return folder + name;
    return folder + QDir::separator() + name;
}

} // namespace vardelume

#include "engine/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace vardelume {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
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

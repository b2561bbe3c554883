#include "engine/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace vardelume {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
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

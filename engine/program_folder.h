#pragma once

#include <QString>

namespace vardelume {

// The folder that holds the program, its lamp pictures and its help file.
QString programFolder();

// Joins a folder and a file name with the platform's separator, never doubling one. The file names of
// the trainer are written with a leading backslash ("\litew.ico"); that backslash is a separator, not part
// of the name. A folder that already ends in one of the platform's separators (blanks after it ignored)
// gets none; a backslash at the end of a folder's name on Linux is part of that name.
QString programFile(const QString &folder, const QString &fileName);

} // namespace vardelume

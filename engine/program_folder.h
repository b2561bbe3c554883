// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vardelume {

// The folder that holds the lamp pictures and the help file: beside the program in the build tree,
// share/vardelume beside the installed bin/, found from the program wherever the prefix lies.
QString programFolder();
// The same for a program that lies in `programDir`.
QString programFolderFor(const QString &programDir);
// Where an installed program keeps them, share/vardelume beside its bin/, whether that folder exists or not.
QString installedFolderFor(const QString &programDir);

// Joins a folder and a file name with the platform's separator, never doubling one. The file names of
// the trainer are written with a leading backslash ("\litew.ico"); that backslash is a separator, not part
// of the name. A folder that already ends in one of the platform's separators (blanks after it ignored)
// gets none; a backslash at the end of a folder's name on Linux is part of that name.
QString programFile(const QString &folder, const QString &fileName);

} // namespace vardelume

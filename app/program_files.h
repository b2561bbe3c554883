// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace vardelume {

// The files that lie in the program folder (lamp pictures and the help file), by name.
QStringList programFileNames();

// Those of them that `folder` lacks.
QStringList missingProgramFiles(const QString &folder);

// One line for stderr, for a program that lies in `programDir`: what is missing and the folder to mend,
// share/vardelume beside bin/ (the program's own folder too when that one is missing, as in a build
// tree); empty when nothing is missing.
QString missingProgramFilesLine(const QString &programDir);

} // namespace vardelume

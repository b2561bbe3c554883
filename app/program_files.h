// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace vardelume {

// The files that lie in the program folder (lamp pictures and the help file), by name.
QStringList programFileNames();

// Those of them that `folder` lacks.
QStringList missingProgramFiles(const QString &folder);

// One line for stderr naming the folder searched and what it lacks; empty when nothing is missing.
QString missingProgramFilesLine(const QString &folder);

} // namespace vardelume

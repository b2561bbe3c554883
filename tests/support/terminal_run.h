// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace vardelume::test {

// What a program answered on the terminal.
struct TerminalRun
{
    int exitCode = -1;           // -1 when it crashed or did not end
    QString out;
    QString err;
};

// Runs a program with no display at all (were it to open a window, it could not start) and English
// messages, and waits for it to end.
TerminalRun runWithoutScreen(const QString &program, const QStringList &arguments);

} // namespace vardelume::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vardelume {

// The help viewer as the program reaches it: one call, as the Windows help entry point takes it.
class HelpEngine
{
public:
    // Open the contents page of the help file for the owner window; data is 0.
    static constexpr quint32 HELP_CONTENTS = 3;
    // The program no longer needs the help file; data points to four zero bytes.
    static constexpr quint32 HELP_QUIT = 2;
    // Open the topic of this name; data points to the name, 8-bit and ending in a zero byte.
    static constexpr quint32 HELP_KEY = 0x0101;

    virtual ~HelpEngine();

    // Carries out one help command for the owner window on the help file (8-bit path); no result.
    virtual void winHelp(qint32 owner, const QByteArray &helpFile, quint32 command, quintptr data) = 0;
};

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/help_engine.h"

namespace vardelume::testing {

// A help engine that answers nothing, for a window shown without its help.
class SilentHelp : public HelpEngine
{
public:
    void winHelp(qint32, const QByteArray &, quint32, quintptr) override {}
};

} // namespace vardelume::testing

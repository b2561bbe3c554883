// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_list_entry.h"

#include <QRegularExpression>

namespace vardelume::chart {

bool LightListEntry::isRacon() const
{
    static const QRegularExpression word(QStringLiteral("\\bRACON\\b"));
    return word.match(name).hasMatch();
}

bool LightListEntry::hasLight() const
{
    return !characteristic.trimmed().isEmpty();
}

} // namespace vardelume::chart

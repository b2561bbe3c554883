// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/decks.h"

#include <QFile>

namespace vardelume {

using chart::ChartEntry;

ChartEntry withoutDetails(ChartEntry entry)
{
    entry.elevationMetres.reset();
    entry.rangesMiles.clear();
    entry.notes.clear();
    entry.listedPhases.clear();
    return entry;
}

QList<chart::LightListEntry> bundledLightList()
{
    QFile file(QStringLiteral(":/data/light-list-england-wales.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return chart::readLightList(file);
}

} // namespace vardelume

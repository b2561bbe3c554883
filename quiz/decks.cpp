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
    // The program's own list, read once: it never changes while the program runs.
    static const QList<chart::LightListEntry> bundled = [] {
        QFile file(QStringLiteral(":/data/light-list-england-wales.csv"));
        return file.open(QIODevice::ReadOnly) ? chart::readLightList(file) : QList<chart::LightListEntry>{};
    }();
    return bundled;
}

} // namespace vardelume

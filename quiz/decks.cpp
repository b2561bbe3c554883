// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/decks.h"

#include "chart/list_places.h"
#include "chart/shipped_lights.h"
#include "chart/timing_rules.h"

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

CoastLights shippedCoast()
{
    return CoastLights{chart::shippedLights().lights, QString()};
}

QString nameForQuiz(const chart::ChartedLight &light)
{
    if (!light.name.isEmpty())
        return light.name;
    const QString structure = chart::structureInWords(light.listed.structure);
    return structure.isEmpty() ? chart::sourceName(light.source) + u' ' + light.id : structure;
}

bool askableLight(const chart::ChartedLight &light)
{
    return !light.entry.racon && (light.entry.rhythmNamed || light.entry.directional)
        && !chart::phasesOfOnePeriod(light.entry).isEmpty();
}

QString cardOfLight(const chart::ChartedLight &light, const CoastLights &coast)
{
    if (coast.opened.isEmpty() && light.source == chart::LightSource::List)
        return light.number();
    return chart::sourceName(light.source) + u' ' + light.id;
}

} // namespace vardelume

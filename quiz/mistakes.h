// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "marks/marks.h"

#include <QString>

namespace vardelume {

// The help topic that teaches a light's rhythm, by the section names of the help file: "fl-group",
// "q-group", "al", "chart-entries" for a racon.
QString rhythmHelpTopic(const chart::ChartEntry &light);

// The kind of mistake in naming `given` for the light `right`, in one sentence: the count, the rate
// class, flashing against occulting, the long flash, the colour or the period, the first that differs.
// Empty when a learner could not have told them apart by these.
QString mistakeInWords(const chart::ChartEntry &right, const chart::ChartEntry &given);

// The mark that shows this class and group of light, in a sentence ("In white, VQ(9) is shown by the West
// cardinal mark."); empty where no mark is known by it (lateral marks may show almost any rhythm). Said of
// the rhythms of buoys only: lighthouses, leading and harbour lights are free to show any.
QString markOfRhythm(const chart::ChartEntry &light);

// The shape of the mark's buoy or beacon, as the buoyage system allows it: "pillar or spar".
QString markShape(const Mark &mark);

// The mark by day in one sentence: its topmark, colours and shape.
QString markInWords(const Mark &mark);

} // namespace vardelume

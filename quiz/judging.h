// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

namespace vardelume {

// What an answer must name: the class and group of a light, or the whole charted light.
enum class AnswerDepth { ClassAndGroup, WholeLight };

// Two lights mean the same to a learner when their rhythm and groups agree, and for a whole light also
// their colours, the number and arrangement of their lamps and, within a tenth, their periods. How either
// was spelt never counts.
bool sameMeaning(const chart::ChartEntry &answer, const chart::ChartEntry &given, AnswerDepth depth);

// The same colours, in any order and each named once or more.
bool sameColours(const chart::ChartEntry &a, const chart::ChartEntry &b);
// The same period within a tenth of `a`'s, played periods compared (a steady light has none).
bool samePeriod(const chart::ChartEntry &a, const chart::ChartEntry &b);

// What an observer sees of a sector light from one of its sectors: that sector's colour alone. Any other
// light looks the same from everywhere.
chart::ChartEntry seenInSector(chart::ChartEntry entry, int sector);
// Every way a light can look from one place: one view per colour of a sector light, else the light itself.
QList<chart::ChartEntry> viewsOf(const chart::ChartEntry &entry);
// The sector of `light` that shows the colour `seen` shows from its `sector`, else the first: where the
// learner's light would be seen from the same place.
int sectorFacing(const chart::ChartEntry &light, const chart::ChartEntry &seen, int sector);
// Two lights look alike when some place could show both the same.
bool lookAlike(const chart::ChartEntry &a, const chart::ChartEntry &b, AnswerDepth depth);
// A learner names a light seen from `sector` by what that view shows, or by the whole entry, all its
// colours included.
bool namesLightSeen(const chart::ChartEntry &answer, int sector, const chart::ChartEntry &given, AnswerDepth depth);

} // namespace vardelume

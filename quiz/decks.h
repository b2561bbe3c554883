// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/light_list.h"
#include "quiz/question.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QRandomGenerator;

namespace vardelume {

// Every class of light at chart rates; the answer is the class and group.
std::unique_ptr<Deck> makeRhythmsDeck();
// How the Marks deck asks: by their lights only, or by their pictures as well.
enum class MarkAsking { ByNight, ByDayAndNight };
// The IALA marks by their lights, and by day by their pictures; the answer is the mark, or by day also
// the light the pictured mark may show.
std::unique_ptr<Deck> makeMarksDeck(MarkAsking asking = MarkAsking::ByNight);
// The lights of a published list, played as listed; the answer is the chart entry. Entries that are no
// light (a racon, a fog signal) or that cannot be read are left out.
std::unique_ptr<Deck> makeRealLightsDeck(const QList<chart::LightListEntry> &list);
// The project's list of lights, as the program carries it.
QList<chart::LightListEntry> bundledLightList();

// A chart entry without what the answer does not ask for: elevation, range, notes and listed phases.
chart::ChartEntry withoutDetails(chart::ChartEntry entry);

} // namespace vardelume

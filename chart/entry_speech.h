// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QString>

namespace vardelume::chart {

// The name of a class of light in words: "flashing", "very quick", "Morse code".
QString rhythmWords(Rhythm rhythm);

// A number of flashes or lamps in words, as a listener hears it best: "six"; numbers above twelve in
// figures.
QString countWords(int count);

// The entry spelt out for a screen reader, every abbreviation in words and counts as words:
// "VQ(6)+LFl.W.10s" -> "very quick, six flashes, then a long flash, white, every 10 seconds";
// "Fl(2+1)G.10s" -> "group flashing two plus one, green, every 10 seconds".
QString entryForSpeech(const ChartEntry &entry);

} // namespace vardelume::chart

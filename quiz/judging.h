// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

namespace vardelume {

// What an answer must name: the class and group of a light, or the whole charted light.
enum class AnswerDepth { ClassAndGroup, WholeLight };

// Two lights mean the same to a learner when their rhythm and groups agree, and for a whole light also
// their colours and, within 10 %, their periods. How either was spelt never counts.
bool sameMeaning(const chart::ChartEntry &answer, const chart::ChartEntry &given, AnswerDepth depth);

// The class and group of a light as a chart writes it, without colour and period: "Fl(2+1)", "Q(6)+LFl",
// "Mo(A)", "Al.Fl".
QString classAndGroup(const chart::ChartEntry &entry);

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/question.h"

#include <QString>

#include <optional>

namespace vardelume {

// What a wrong answer mistook, in the order a learner tells a light apart: its rhythm and rate class
// (flashing or occulting, quick or very quick, the long flash, the Morse letter), the count of its
// groups, its colour, its period; or, where a mark is named, the mark.
enum class MistakeKind { Rate, Count, Colour, Period, Mark, Other, Earlier };

// The kind of mistake in answering `question` with `given` (the light the learner named, if any).
MistakeKind mistakeKind(const Question &question, const std::optional<chart::ChartEntry> &given);
// "The count", "The colour", ... as the weak spots head their groups.
QString mistakeKindName(MistakeKind kind);

} // namespace vardelume

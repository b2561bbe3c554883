// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace vardelume {

// The look of the quiz page: a focus ring of two pixels that stands out on any control and lies outside
// the text, commands that look disabled when they are, and checked decks that look chosen.
void applyQuizPageLook(QWidget &page);
// The colour of a result line: green when right, red when not, both dark enough to read on the page.
QColor resultColour(bool right);

} // namespace vardelume

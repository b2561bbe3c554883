// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/control_table.h"

#include <QRect>
#include <QWidget>

namespace vardelume {

// The controls of the chart and quiz panel, in its frame at the place of the other side panels. The lamp
// fills QuizBox; the lamp and the strips are drawn by widgets of their own, the strips placed by
// QuizPanelPlaces.
const std::vector<ControlSpec> &quizPanelLayout();

// Places in twips, within QuizFrame, of the drawn parts.
struct QuizPanelPlaces
{
    static constexpr int StripLeft = 120, StripWidth = 3852;
    static constexpr int ChartStripTop = 2760, StripHeight = 300;
    static constexpr int RightStripTop = 2940, MineStripTop = 3240, AnswerStripHeight = 180;
};

// A drawn part of the panel, made in `parent` with its name and place.
template<typename T> T *placedIn(QWidget &parent, const char *name, QRect place)
{
    auto *widget = new T(&parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

} // namespace vardelume

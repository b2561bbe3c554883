#pragma once

#include "ui/controls/control_table.h"

namespace vardelume {

// The controls of the main window outside its two side panels.
const std::vector<ControlSpec> &mainFormLayout();

// Colours of the trainer's windows.
namespace colours {
inline const QColor Blue(0, 0, 255);
inline const QColor Navy(0, 0, 128);
inline const QColor White(255, 255, 255);
inline const QColor Grey(128, 128, 128);
inline const QColor Black(0, 0, 0);
inline const QColor Red(255, 0, 0);
} // namespace colours

} // namespace vardelume

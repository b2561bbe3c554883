// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace vardelume::colours {

// Colours of the trainer's windows.
inline const QColor Blue(0, 0, 255);
inline const QColor Navy(0, 0, 128);
inline const QColor White(255, 255, 255);
inline const QColor Grey(128, 128, 128);
inline const QColor Black(0, 0, 0);
inline const QColor Red(255, 0, 0);

} // namespace vardelume::colours

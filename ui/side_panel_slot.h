// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace vardelume {

// Every side panel stands in one slot of the window's client area, right of the plain lamp (twips).
inline constexpr int SidePanelLeft = 3000;
inline constexpr int SidePanelTop = 120;
inline constexpr int SidePanelSize = 4092; // width and height

// The window's two widths (twips): the plain lamp alone, and the lamp with a side panel beside it.
inline constexpr qint16 NarrowWindowWidth = 2868;
inline constexpr qint16 WideWindowWidth = 7392;

} // namespace vardelume

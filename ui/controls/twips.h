// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace vardelume {

// Places and sizes are kept in twips (1/1440 inch); the window shows 15 twips to a logical pixel, and
// Qt's high-DPI scaling does the rest.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(int twips)
{
    return qRound(double(twips) / TwipsPerPixel);
}

// Edges are rounded, not sizes, so that controls which touch in twips touch on the screen too.
inline QRect twipsRect(int left, int top, int width, int height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

} // namespace vardelume

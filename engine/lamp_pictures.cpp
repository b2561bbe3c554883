// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lamp_pictures.h"

namespace vardelume {

std::optional<QString> colourPicture(QChar letter)
{
    switch (letter.unicode()) {
    case u'W': return WhiteLamp;
    case u'R': return RedLamp;
    case u'G': return GreenLamp;
    case u'B': return BlueLamp;
    case u'V': return VioletLamp;
    case u'Y': return YellowLamp;
    default: return std::nullopt;
    }
}

} // namespace vardelume

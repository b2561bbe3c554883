// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace vardelume {

// The lamp picture files beside the program, named as the trainer has always named them.
inline const QString WhiteLamp = QStringLiteral("\\litew.ico");
inline const QString RedLamp = QStringLiteral("\\liter.ico");
inline const QString GreenLamp = QStringLiteral("\\liteg.ico");
inline const QString BlueLamp = QStringLiteral("\\litebu.ico");
inline const QString VioletLamp = QStringLiteral("\\litevi.ico");
inline const QString YellowLamp = QStringLiteral("\\litey.ico");
inline const QString BlackLamp = QStringLiteral("\\liteb.ico");
inline const QString FixedLamp = QStringLiteral("litef.ico");
inline const QString CardinalDarkLamp = QStringLiteral("\\CardLamp.ico");

// The picture of a colour letter (W, R, G, B, V, Y; upper case only), or none for any other character.
std::optional<QString> colourPicture(QChar letter);

} // namespace vardelume

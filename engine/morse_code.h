// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

namespace vardelume {

// International Morse code (ITU-R M.1677-1): ".-" for A, in either case, and the ten digits; empty for a
// sign that has none here.
QString morseOf(QChar letter);

// The dots and dashes of these letters together.
int morseElementCount(const QString &letters);

} // namespace vardelume

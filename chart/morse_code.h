// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

namespace vardelume::chart {

// International Morse code: ".-" for A; empty for a sign that has none.
QString morseOf(QChar letter);

// The dots and dashes of these letters together.
int morseElementCount(const QString &letters);

} // namespace vardelume::chart

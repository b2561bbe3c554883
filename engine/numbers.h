// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace vardelume {

// The number at the start of a text: blanks, tabs and line feeds are ignored wherever they stand; then an
// optional sign, digits with at most one point and an optional exponent (E or e, optional sign, digits)
// are read up to the first character that cannot continue the number. No number gives 0. The decimal
// separator is always a point, whatever the locale.
double LeadingNumber(const QString &text);

// A number read from a text as a 32-bit period; beyond the range of a float it holds the largest one,
// so that the period field can show it and read it back.
float toPeriod(double value);

// A value rounded to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);

// The whole number nearest to value (halves to even) when it fits a 16-bit signed integer.
std::optional<qint16> toInt16(double value);

// A period as the period field shows it: plain decimal, at most seven significant digits, no trailing
// zeros, no leading blank, a point before the decimals (5, 4.5, 0.5, 12.25).
QString plainDecimal(float value);

} // namespace vardelume

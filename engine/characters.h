// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace vardelume {

// Texts cut by characters, not by UTF-16 units: a character outside the basic plane (an emoji) is never
// split, so no cut leaves half of one behind.

// The first `count` characters of the text (all of it when it is shorter).
QString firstCharacters(QStringView text, qsizetype count);
// The last `count` characters of the text (all of it when it is shorter).
QString lastCharacters(QStringView text, qsizetype count);
// The text from its `count`-th character on (empty when it is shorter).
QString afterCharacters(QStringView text, qsizetype count);

} // namespace vardelume

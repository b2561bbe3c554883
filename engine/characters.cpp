// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/characters.h"

namespace vardelume {

namespace {

// The UTF-16 length of the first `count` characters.
qsizetype unitsOfFirst(QStringView text, qsizetype count)
{
    qsizetype at = 0;
    for (; count > 0 && at < text.size(); --count) {
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size()
                          && text.at(at + 1).isLowSurrogate();
        at += pair ? 2 : 1;
    }
    return at;
}

// The UTF-16 length of the last `count` characters.
qsizetype unitsOfLast(QStringView text, qsizetype count)
{
    qsizetype at = text.size();
    for (; count > 0 && at > 0; --count) {
        const bool pair = text.at(at - 1).isLowSurrogate() && at >= 2 && text.at(at - 2).isHighSurrogate();
        at -= pair ? 2 : 1;
    }
    return text.size() - at;
}

} // namespace

QString firstCharacters(QStringView text, qsizetype count)
{
    return text.left(unitsOfFirst(text, count)).toString();
}

QString lastCharacters(QStringView text, qsizetype count)
{
    return text.right(unitsOfLast(text, count)).toString();
}

QString afterCharacters(QStringView text, qsizetype count)
{
    return text.mid(unitsOfFirst(text, count)).toString();
}

} // namespace vardelume

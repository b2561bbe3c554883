// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/morse_code.h"

#include <array>

namespace vardelume {

namespace {

// ITU-R M.1677-1, part I, 1.1.1 (letters) and 1.1.2 (figures).
constexpr std::array<const char *, 26> Letters{
    ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",  ".---", "-.-",  ".-..", "--",
    "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--..",
};
constexpr std::array<const char *, 10> Digits{
    "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----.",
};

} // namespace

QString morseOf(QChar letter)
{
    const char16_t c = QChar(letter).toUpper().unicode();
    if (c >= u'A' && c <= u'Z')
        return QString::fromLatin1(Letters[c - u'A']);
    if (c >= u'0' && c <= u'9')
        return QString::fromLatin1(Digits[c - u'0']);
    return {};
}

int morseElementCount(const QString &letters)
{
    int count = 0;
    for (QChar letter : letters)
        count += int(morseOf(letter).size());
    return count;
}

} // namespace vardelume

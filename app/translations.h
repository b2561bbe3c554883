// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

namespace vardelume {

// The trainer's own translation and Qt's, for the user's language, installed for as long as this lives.
// Needs an application object.
class Translations
{
public:
    Translations();
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

private:
    QTranslator qt_;
    QTranslator trainer_;
};

} // namespace vardelume

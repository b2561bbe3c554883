// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace vardelume {

Translations::Translations()
{
    const QLocale locale;
    if (qt_.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    // Built into the start-up library by qt_add_translations.
    if (trainer_.load(locale, QStringLiteral("vardelume"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&trainer_);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&trainer_);
    QCoreApplication::removeTranslator(&qt_);
}

} // namespace vardelume

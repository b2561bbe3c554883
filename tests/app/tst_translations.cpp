// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void germanComesFromTheTrainerAndFromQt();
    void englishStaysAsWritten();
};

void TestTranslations::germanComesFromTheTrainerAndFromQt()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const vardelume::Translations translations;
    QCOMPARE(QCoreApplication::translate("CommandLine", "Show the version and exit."),
             QStringLiteral("Die Version zeigen und beenden."));
    // One of Qt's own messages, which the command line passes on.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'."),
             QStringLiteral("Unbekannte Option '%1'."));
}

void TestTranslations::englishStaysAsWritten()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const vardelume::Translations translations;
    QCOMPARE(QCoreApplication::translate("CommandLine", "Show the version and exit."),
             QStringLiteral("Show the version and exit."));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

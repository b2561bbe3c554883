// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"
#include "chart/entry_reader.h"
#include "chart/entry_speech.h"
#include "chart/entry_words.h"
#include "chart/explain.h"
#include "chart/timing_rules.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void germanComesFromTheTrainerAndFromQt();
    void englishStaysAsWritten();
    void germanReadsLightsInTheTermsOfGermanCharts_data();
    void germanReadsLightsInTheTermsOfGermanCharts();
    void germanNamesTheClassesAsGermanChartsDo();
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
    // Plurals through %n: English takes its forms from a file of plural forms only.
    QCOMPARE(QCoreApplication::translate("vardelume::NightChartWindow", "%n light(s) from %1", nullptr, 1),
             QStringLiteral("1 light from %1"));
    QCOMPARE(QCoreApplication::translate("vardelume::NightChartWindow", "%n light(s) from %1", nullptr, 12),
             QStringLiteral("12 lights from %1"));
}

namespace {

vardelume::chart::ChartEntry read(const QString &text)
{
    return *vardelume::chart::readChartEntry(text).entry;
}

} // namespace

void TestTranslations::germanReadsLightsInTheTermsOfGermanCharts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reading");
    QTest::newRow("group flashing") << "Fl(2)W.10s" << "Gruppenblitz (2), weiß, Wiederkehr 10 s";
    QTest::newRow("a decimal comma") << "Fl.R.2.5s" << "Blitzfeuer, rot, Wiederkehr 2,5 s";
    QTest::newRow("composite") << "Fl(2+1)G.10s15m7M"
                               << "Zusammengesetzter Gruppenblitz (2+1), grün, Wiederkehr 10 s; Feuerhöhe 15 m; Nenntragweite 7 sm";
    QTest::newRow("occulting") << "Oc.W.4s" << "Unterbrochenes Feuer, weiß, Wiederkehr 4 s";
    QTest::newRow("isophase") << "Iso.R.2s" << "Gleichtaktfeuer, rot, Wiederkehr 2 s";
    QTest::newRow("long-flashing") << "LFl.W.10s" << "Blinkfeuer, weiß, Wiederkehr 10 s";
    QTest::newRow("quick") << "Q.W" << "Funkelfeuer, weiß, 60 Blitze in der Minute";
    QTest::newRow("very quick") << "VQ(3)W.5s" << "Schnelles Gruppenfunkelfeuer (3), weiß, Wiederkehr 5 s";
    QTest::newRow("ultra quick") << "UQ.W" << "Ultra-Funkelfeuer, weiß, 240 Blitze in der Minute";
    QTest::newRow("interrupted quick") << "IQ.G.10s" << "Unterbrochenes Funkelfeuer, grün, Wiederkehr 10 s";
    QTest::newRow("Morse") << "Mo(A)W.6s" << "Morsefeuer (A), weiß, Wiederkehr 6 s";
    QTest::newRow("alternating") << "Al.WR.4s" << "Wechselfeuer weiß und rot, Wiederkehr 4 s";
    // A single directional light is a Leitfeuer (a pair of leading lights is a Richtfeuer).
    QTest::newRow("directional") << "Dir.WRG" << "Leitfeuer, Sektoren weiß, rot und grün";
    QTest::newRow("fixed, ranges") << "F.WR.13/9M" << "Festfeuer, Sektoren weiß und rot; Nenntragweiten 13 und 9 sm";
}

void TestTranslations::germanReadsLightsInTheTermsOfGermanCharts()
{
    QFETCH(QString, entry);
    QFETCH(QString, reading);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const vardelume::Translations translations;
    QCOMPARE(vardelume::chart::readingInWords(read(entry)), reading);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The classes, the phases and --explain in German; the INT 1 form stays as charts print it.
void TestTranslations::germanNamesTheClassesAsGermanChartsDo()
{
    using namespace vardelume::chart;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        const vardelume::Translations translations;
        QCOMPARE(rhythmWords(Rhythm::UltraQuick), QStringLiteral("Ultra-Funkelfeuer"));
        QVERIFY(entryForSpeech(read(QStringLiteral("Dir.WRG"))).startsWith(QStringLiteral("Leitfeuer")));
        QCOMPARE(entryForSpeech(read(QStringLiteral("Fl.W.2.5s"))), QStringLiteral("Blitzfeuer, weiß, alle 2,5 Sekunden"));
        QCOMPARE(phasesInWords(phasesOfOnePeriod(read(QStringLiteral("Fl.W.2.5s")))), QStringLiteral("W 0,5 s, dunkel 2 s"));
        QVERIFY(QCoreApplication::translate("vardelume::Quiz", "Which rhythm is this light?").contains(u"Taktung"));
        QVERIFY(QCoreApplication::translate("vardelume::CardinalPanel",
                                            "Plays the north cardinal light: quick or very quick flashes without a pause")
                    .contains(u"Funkelfeuer oder schnelles Funkelfeuer"));
        QString text;
        QTextStream out(&text);
        QVERIFY(!explainEntry(QStringLiteral("Fl(2)W.10s"), false, out));
        QCOMPARE(text.section(u'\n', 0, 2),
                 QStringLiteral("Fl(2)W.10s\nGruppenblitz (2), weiß, Wiederkehr 10 s\nW 500 ms"));
        QVERIFY(text.contains(u"dunkel 1000 ms"));
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The German help: made from the English help text and the table of its pieces, chosen by the language.
#include "help/help_module.h"
#include "help/help_pieces.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vardelume;

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The topics and the links of a help file, in order: what the two languages share.
QStringList namesAndLinks(const QString &html)
{
    static const QRegularExpression names(QStringLiteral("(?:<section id|href|src)=\"([^\"]*)\""));
    QStringList found;
    for (const QRegularExpressionMatch &match : names.globalMatch(html))
        found << match.captured(0);
    return found;
}

const QString English = QStringLiteral(VARDELUME_HELP_TEXT);
const QString GermanTable = QStringLiteral(VARDELUME_HELP_TABLE_DE);
const QString GermanFile = QStringLiteral(VARDELUME_PROGRAM_DIR "/TBVDHELP.DE.HLP");

} // namespace

class GermanHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void piecesAreTheRunsOfTextBetweenBlocks();
    void withoutATableTheEnglishComesBackAsItWas();
    void everyGermanPieceIsOneOfTheEnglishOfToday();
    void theGermanFileHasTheEnglishTopicsAndLinks();
    void theGermanHelpSpeaksInTheTermsOfGermanCharts();
    void theHelpFileFollowsTheLanguage_data();
    void theHelpFileFollowsTheLanguage();
};

void GermanHelpTest::piecesAreTheRunsOfTextBetweenBlocks()
{
    const QString html = QStringLiteral("<html lang=\"en\"><style>p { color: red; }</style><!-- a note -->"
                                        "<h1>Fixed  light</h1><p>A <b>steady</b>\n light, <a href=\"#f\">F</a>.</p>"
                                        "<table><tr><td>·−</td><td>12</td><td>Lit</td></tr></table></html>");
    QCOMPARE(help_pieces::piecesOf(html),
             (QStringList{"Fixed light", "A <b>steady</b> light, <a href=\"#f\">F</a>.", "Lit"}));
    const help_pieces::Table table = help_pieces::readTable(
        "# a comment\n\nen: Fixed light\nde: Festfeuer\n\nen: Lit\nde: An\n", QStringLiteral("de"));
    QCOMPARE(table.error, QString());
    QStringList left;
    QCOMPARE(help_pieces::translated(html, table, QStringLiteral("de"), &left),
             QStringLiteral("<html lang=\"de\"><style>p { color: red; }</style><!-- a note -->"
                            "<h1>Festfeuer</h1><p>A <b>steady</b>\n light, <a href=\"#f\">F</a>.</p>"
                            "<table><tr><td>·−</td><td>12</td><td>An</td></tr></table></html>"));
    QCOMPARE(left, QStringList{"A <b>steady</b> light, <a href=\"#f\">F</a>."});
    QVERIFY(help_pieces::readTable("en: Fixed light\nen: Lit\n", QStringLiteral("de")).error.startsWith("line 2"));
}

void GermanHelpTest::withoutATableTheEnglishComesBackAsItWas()
{
    const QString english = readText(English);
    QVERIFY(!english.isEmpty());
    QCOMPARE(help_pieces::translated(english, {}, QStringLiteral("en")), english);
}

// A piece of the table whose English is no longer in the help text would leave that text untranslated:
// the German is to be made again from the English of today.
void GermanHelpTest::everyGermanPieceIsOneOfTheEnglishOfToday()
{
    const help_pieces::Table table = help_pieces::readTable(readText(GermanTable), QStringLiteral("de"));
    QCOMPARE(table.error, QString());
    const QStringList pieces = help_pieces::piecesOf(readText(English));
    QStringList stale;
    for (const QString &key : table.order)
        if (!pieces.contains(key))
            stale << key;
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no longer in the English help:\n") + stale.join(u'\n')));
}

void GermanHelpTest::theGermanFileHasTheEnglishTopicsAndLinks()
{
    const QString german = readText(GermanFile);
    QVERIFY2(!german.isEmpty(), qPrintable(GermanFile));
    QCOMPARE(namesAndLinks(german), namesAndLinks(readText(English)));
    QVERIFY(german.contains(QStringLiteral("<html lang=\"de\">")));
}

void GermanHelpTest::theGermanHelpSpeaksInTheTermsOfGermanCharts()
{
    const QString german = readText(GermanFile);
    for (const char *term : {"Kennung", "Festfeuer", "Blitzfeuer", "Funkelfeuer", "Wechselfeuer", "Wiederkehr",
                             "Tragweite", "Kardinalzeichen", "Toppzeichen", "Vardelume-Hilfe"})
        QVERIFY2(german.contains(QString::fromUtf8(term)), term);
}

void GermanHelpTest::theHelpFileFollowsTheLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("germanThere");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << QStringList{"de-DE"} << true << "TBVDHELP.DE.HLP";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "en"} << true << "TBVDHELP.DE.HLP";
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << true << "TBVDHELP.HLP";
    QTest::newRow("French, then German") << QStringList{"fr-FR", "de"} << true << "TBVDHELP.DE.HLP";
    QTest::newRow("French alone") << QStringList{"fr-FR"} << true << "TBVDHELP.HLP";
    QTest::newRow("German, no German file") << QStringList{"de-DE"} << false << "TBVDHELP.HLP";
}

void GermanHelpTest::theHelpFileFollowsTheLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, germanThere);
    QFETCH(QString, file);
    QTemporaryDir folder;
    for (const QString &name : {QStringLiteral("TBVDHELP.HLP"), QStringLiteral("TBVDHELP.DE.HLP")}) {
        if (name.contains(".DE.") && !germanThere)
            continue;
        QFile made(folder.filePath(name));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    QCOMPARE(QFileInfo(HelpModule::helpFileFor(languages, folder.path())).fileName(), file);
}

QTEST_GUILESS_MAIN(GermanHelpTest)
#include "tst_german_help.moc"

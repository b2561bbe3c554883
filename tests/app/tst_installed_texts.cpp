// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_session.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// A file as running text: words are broken across lines as each format likes; man's font requests aside.
QString runningText(const QString &file)
{
    QFile text(QStringLiteral(VARDELUME_SOURCE_DIR "/") + file);
    if (!text.open(QIODevice::ReadOnly))
        return {};
    QString running = QString::fromUtf8(text.readAll());
    running.replace(QStringLiteral("\\n\"\n  \""), QStringLiteral(" ")); // CMake's continued strings
    running.replace(QRegularExpression(QStringLiteral("^\\.[A-Z]+ "), QRegularExpression::MultilineOption), QString());
    return running.simplified();
}

} // namespace

// The texts installed beside the program (the manual page, the package description, the metainfo) say
// what the trainer holds: the learning window, the quiz and the file where the quiz keeps a learner's progress.
class TestInstalledTexts : public QObject
{
    Q_OBJECT

private slots:
    void describeWhatTheTrainerHolds_data();
    void describeWhatTheTrainerHolds();
    void theManualNamesEveryDeck();
    void thePackageDescriptionKeepsItsWords();
    void theDesktopEntryNamesOneMainCategory();
};

void TestInstalledTexts::describeWhatTheTrainerHolds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("phrase");
    const QList<std::pair<const char *, const char *>> rows = {
        {"desktop/vardelume.1", "learning window"},
        {"desktop/vardelume.1", "quiz\\-progress.json"},
        {"cmake/package.cmake", "A learning window"},
        {"cmake/package.cmake", "quiz on the rhythms"},
        {"cmake/package.cmake", "quiz-progress.json"},
        {"desktop/org.example.tarrowby.Vardelume.metainfo.xml.in", "A learning window"},
        {"desktop/org.example.tarrowby.Vardelume.metainfo.xml.in", "A quiz on the rhythms of lights"},
        {"desktop/org.example.tarrowby.Vardelume.metainfo.xml.in", "quiz progress, kept between runs"},
    };
    for (const auto &[file, phrase] : rows)
        QTest::addRow("%s: %s", file, phrase) << QString::fromLatin1(file) << QString::fromLatin1(phrase);
}

void TestInstalledTexts::describeWhatTheTrainerHolds()
{
    QFETCH(QString, file);
    QFETCH(QString, phrase);
    const QString running = runningText(file);
    QVERIFY2(!running.isEmpty(), qPrintable(file));
    QVERIFY2(running.contains(phrase), qPrintable(file + QStringLiteral(": ") + phrase));
}

// The manual page counts the quiz's decks and names each, as the quiz holds them.
void TestInstalledTexts::theManualNamesEveryDeck()
{
    const QString manual = runningText(QStringLiteral("desktop/vardelume.1"));
    const auto decks = vardelume::standardDecks();
    static const QStringList counts{u"no"_qs, u"one"_qs, u"two"_qs, u"three"_qs, u"four"_qs, u"five"_qs, u"six"_qs};
    const QString count = counts.value(int(decks.size()), QString::number(decks.size()));
    QVERIFY2(manual.contains(u"the quiz, with "_qs + count + u" decks"_qs), qPrintable(count));
    for (const auto &deck : decks)
        QVERIFY2(manual.contains(deck->title()), qPrintable(deck->title()));
}


void TestInstalledTexts::thePackageDescriptionKeepsItsWords()
{
    // What CPack is given, as the build configured it.
    QFile config(QStringLiteral(VARDELUME_BINARY_DIR "/CPackConfig.cmake"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(config.readAll()).simplified();
    QVERIFY2(text.contains(QStringLiteral("England and Wales; it keeps")), "the description lost its ';'");
}

void TestInstalledTexts::theDesktopEntryNamesOneMainCategory()
{
    // The main categories of the freedesktop.org desktop menu: a program stands under one of them.
    const QStringList main = {"AudioVideo", "Audio", "Video", "Development", "Education", "Game", "Graphics",
                              "Network", "Office", "Science", "Settings", "System", "Utility"};
    QFile entry(QStringLiteral(VARDELUME_SOURCE_DIR "/desktop/org.example.tarrowby.Vardelume.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QStringList categories;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Categories=")))
            categories = line.mid(11).split(u';', Qt::SkipEmptyParts);
    int mains = 0;
    for (const QString &category : categories)
        mains += main.contains(category) ? 1 : 0;
    QCOMPARE(mains, 1);
}

QTEST_GUILESS_MAIN(TestInstalledTexts)
#include "tst_installed_texts.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_speech.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/decks.h"
#include "marks/marks.h"
#include "quiz/mistakes.h"
#include "quiz/quiz_session.h" // standardDecks

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace vardelume;

namespace {

using Word = std::pair<QString, QString>; // context, source text

// Notes every word the program looks up, and under which context.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Qt's own words are Qt's translations, not the trainer's.
        if (source && *source && QByteArray(context).startsWith("vardelume"))
            asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable QSet<Word> asked;
};

// The words lupdate hands the translator from these source folders.
QSet<Word> wordsForTheTranslator(const QStringList &folders)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("words.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const QString &folder : folders)
        arguments << QStringLiteral(VARDELUME_SOURCE_DIR "/") + folder;
    arguments << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(VARDELUME_LUPDATE), arguments);
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
        qWarning("lupdate failed: %s", lupdate.readAllStandardError().constData());
    QFile file(ts);
    QSet<Word> words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            words.insert({context, xml.readElementText()});
    }
    return words;
}

} // namespace

class QuizWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWordOfTheQuizReachesTheTranslator();
};

void QuizWordsTest::everyWordOfTheQuizReachesTheTranslator()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    for (const auto &deck : standardDecks()) {
        deck->title();
        const QStringList cards = deck->cards();
        for (int i = 0; i < cards.size(); i += std::max(1, int(cards.size() / 40))) {
            QRandomGenerator random{quint32(i)};
            deck->question(cards.at(i), random);
        }
    }
    for (const Mark &mark : ialaMarks())
        for (const QString &text : {mark.name, mark.topmark, mark.colours})
            markText(text);
    // The entry spoken, its phases in words, and mistakes between lights of every kind of difference.
    const QStringList lights{QStringLiteral("Fl(2+1)G.10s15m7M"), QStringLiteral("Q(6)+LFl.W.15s"),
                             QStringLiteral("Al.WR.4s"), QStringLiteral("2 F.R(vert)"), QStringLiteral("Racon(T)"),
                             QStringLiteral("Mo(U)W.15s"), QStringLiteral("Dir.WRG"), QStringLiteral("IQ.G.13s"),
                             QStringLiteral("Oc(2)W.8s"), QStringLiteral("Fl.WRG.5s"), QStringLiteral("FFl.W.10s")};
    QList<chart::ChartEntry> entries;
    for (const QString &text : lights) {
        const chart::ReadResult read = chart::readChartEntry(text);
        QVERIFY2(read.ok(), qPrintable(text));
        entries << *read.entry;
    }
    for (const chart::ChartEntry &right : std::as_const(entries)) {
        chart::entryForSpeech(right);
        chart::phasesInWords(chart::phasesOfOnePeriod(right));
        for (const chart::ChartEntry &given : std::as_const(entries))
            mistakeInWords(right, given);
    }
    QCoreApplication::removeTranslator(&recorder);

    const QSet<Word> given = wordsForTheTranslator(
        {QStringLiteral("quiz"), QStringLiteral("marks"), QStringLiteral("chart"), QStringLiteral("ui")});
    QVERIFY(!given.isEmpty());
    QStringList lost;
    for (const Word &word : std::as_const(recorder.asked))
        if (!given.contains(word))
            lost << word.first + QStringLiteral(": ") + word.second;
    lost.sort();
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
}

QTEST_MAIN(QuizWordsTest)
#include "tst_quiz_words.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_page_browser.h"
#include "help/help_topics.h"
#include "marks/mark_pictures.h"
#include "quiz/quiz_session.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace vardelume;

namespace {

// The links of one page, as the help window's document holds them.
QStringList linksOf(const QString &page)
{
    QTextDocument document;
    document.setHtml(page);
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href))
                links.append(href);
        }
    }
    return links;
}

QString plainText(const QString &page)
{
    QTextDocument document;
    document.setHtml(page);
    return document.toPlainText();
}

} // namespace

class HelpTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLinkLeadsToATopic();
    void everyTopicIsReachedFromTheContentsAndLeadsBack();
    void everyLightHasItsTopic_data();
    void everyLightHasItsTopic();
    void topicSaysWhatLightsAtSeaDo_data();
    void topicSaysWhatLightsAtSeaDo();
    void helpSaysNothingWrong_data();
    void helpSaysNothingWrong();
    void quickRatesAreOneParagraph();
    void marksTopicShowsEveryMarkDrawn();
    void theQuizTopicNamesEveryDeck();

private:
    HelpTopics Topics;
};

void HelpTextTest::initTestCase()
{
    QFile file(QStringLiteral(VARDELUME_HELP_TEXT));
    QVERIFY2(file.open(QIODevice::ReadOnly), VARDELUME_HELP_TEXT);
    Topics = HelpTopics::fromHtml(QString::fromUtf8(file.readAll()));
    QVERIFY(Topics.contains(HelpTopics::ContentsId));
    const QStringList ids = Topics.ids();
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
}

void HelpTextTest::everyLinkLeadsToATopic()
{
    for (const QString &id : Topics.ids()) {
        for (const QString &href : linksOf(Topics.page(id))) {
            QVERIFY2(href.startsWith(u'#') && Topics.contains(href.mid(1)),
                     qPrintable(id + " links to " + href));
        }
    }
}

void HelpTextTest::everyTopicIsReachedFromTheContentsAndLeadsBack()
{
    QStringList reached{HelpTopics::ContentsId};
    for (qsizetype i = 0; i < reached.size(); ++i) {
        for (const QString &href : linksOf(Topics.page(reached.at(i)))) {
            if (!reached.contains(href.mid(1)))
                reached.append(href.mid(1));
        }
    }
    for (const QString &id : Topics.ids()) {
        QVERIFY2(reached.contains(id), qPrintable(id + " is not reached from the contents"));
        if (id != HelpTopics::ContentsId)
            QVERIFY2(linksOf(Topics.page(id)).contains(u"#contents"_qs), qPrintable(id + " has no way back"));
    }
}

void HelpTextTest::everyLightHasItsTopic_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("abbreviation");

    const QList<std::pair<const char *, const char *>> lights = {
        {"f", "F"}, {"oc", "Oc"}, {"oc-group", "Oc(n)"}, {"oc-composite", "Oc(n+m)"}, {"iso", "Iso"},
        {"fl", "Fl"}, {"fl-group", "Fl(n)"}, {"fl-composite", "Fl(n+m)"}, {"lfl", "LFl"}, {"q", "Q"},
        {"q-group", "Q(n)"}, {"vq", "VQ"}, {"vq-group", "VQ(n)"}, {"uq", "UQ"}, {"iq", "IQ"},
        {"ivq", "IVQ"}, {"iuq", "IUQ"}, {"mo", "Mo(A)"}, {"ffl", "FFl"}, {"al", "Al.WR"},
        {"cardinals", "Q(6)+LFl"}, {"traffic", "Serious emergency"},
    };
    for (const auto &[topic, abbreviation] : lights)
        QTest::newRow(topic) << QString::fromLatin1(topic) << QString::fromLatin1(abbreviation);
}

void HelpTextTest::everyLightHasItsTopic()
{
    QFETCH(QString, topic);
    QFETCH(QString, abbreviation);

    QVERIFY(Topics.contains(topic));
    QVERIFY(plainText(Topics.page(topic)).contains(abbreviation));
    QVERIFY(linksOf(Topics.page(HelpTopics::ContentsId)).contains(u'#' + topic));
}

void HelpTextTest::topicSaysWhatLightsAtSeaDo_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("sentence");

    const QList<std::pair<const char *, const char *>> rows = {
        {"quick-rates", "its rate belongs to the next class up on a chart"},
        {"quick-rates", "Its Q, at 120 flashes a minute, is a very quick rate on a chart"},
        {"quick-rates", "its VQ, at 240, is an ultra quick rate"},
        {"q-group", "with 0.5 s flashes, 60 a minute, while the cardinal panel plays Q(3) at 120 a minute"},
        {"iq", "one round of IQ lasts 11.25 s while the Period field shows 10"},
        {"ivq", "one round of IVQ lasts 4.125 s while the Period field shows 5"},
        {"iuq", "one round of IUQ lasts 3.9375 s while the Period field shows 5"},
        {"fl", "fewer than 50 times a minute"},
        {"al", "Al.Fl, Al.Oc and Al.LFl flash or eclipse, and go dark"},
        {"mo", "a character or characters of the Morse code in every period, for example Mo(U)"},
        {"iso", "durations of light and dark are equal"},
        {"colours", "On a chart B stands for black, the colour of marks (BY, YB, BYB, YBY"},
        {"colours", "a blue light is Bu"},
        {"colours", "orange, Or, or amber, Am"},
        {"charted", "the elevation of the light, in metres"},
        {"charted", "the nominal range of the light, in nautical miles"},
        {"traffic", "2a. Exemption to shall not proceed"},
        {"traffic", "5a. Exemption to specific orders"},
        {"traffic", "a vessel may proceed only when she has received specific orders"},
        {"traffic", "Vessels shall not proceed unless navigating outside the main channel."},
        // INT 1 P10.6, P10.7: usually either 50 or 60, either 100 or 120.
        {"chart-entries", "Q 50 to 79 a minute, usually either 50 or 60"},
        {"chart-entries", "VQ 80 to 159 a minute, usually either 100 or 120"},
        {"quick-rates", "quick 50 to 79 either 50 or 60"},
        {"chart-entries", "composite group flashing (2+1), green, every 10 seconds"},
        {"q", "One round is nine flashes at the usual 5 s (4.5 s in all) and 18 at 10 s"},
        {"traffic", "vessels that can safely navigate outside the main channel need not comply with the main message"},
        {"marks", "An alternating flashing light, blue and yellow in turn with a short dark between: Al.Fl.BuY"},
        {"chart-entries", "they are played exactly as listed, and the last eclipse fills the period"},
        {"quiz", "A right answer moves it one box up, a wrong one sends it back to the first"},
        {"quiz", "judged by what it means, not how it is spelt"},
        {"night-chart-data", "the luminous range in a meteorological visibility of 10 nautical miles"},
        {"night-chart-data", "on a sphere of radius 3440.065 nautical miles"},
        {"night-chart-data", "The curvature of the earth is ignored"},
        {"night-chart-data", "bearings of the light from seaward, that is from the vessel towards the light, true"},
        {"night-chart-data", "a light for which the list gives no range is counted as seen within 2 nautical miles"},
        {"quiz", "the number and arrangement of the lamps must agree, and the period within a tenth"},
        {"quiz", "a light typed without it is not scored"},
        {"quiz", "England and Wales, with the Channel Islands and the Isle of Man"},
        {"quiz", "the others are timed by the rules of chart rates"},
        {"quiz", "seen from one of its sectors, which the question names"},
        {"q", "In Vardelume: Q flashes 120 times a minute, one class too fast"},
        {"vq", "In Vardelume: VQ flashes 240 times a minute, one class too fast"},
        {"vq-group", "In Vardelume: the flashes of VQ(n) come 240 a minute, one class too fast"},
        {"uq", "In Vardelume: UQ flashes 480 times a minute, one class too fast"},
        {"cardinals", "In Vardelume: the lights below flash 120 times a minute, one class too fast"},
        {"cardinal-panel", "(35 flashes, 8.75 s), an ultra quick rate"},
    };
    for (const auto &[topic, sentence] : rows)
        QTest::newRow(sentence) << QString::fromLatin1(topic) << QString::fromLatin1(sentence);
}

void HelpTextTest::topicSaysWhatLightsAtSeaDo()
{
    QFETCH(QString, topic);
    QFETCH(QString, sentence);
    const QString text = plainText(Topics.page(topic)).simplified();
    QVERIFY2(text.contains(sentence), qPrintable(topic + ": " + text));
}

void HelpTextTest::helpSaysNothingWrong_data()
{
    QTest::addColumn<QString>("phrase");

    QTest::newRow("counting in threes") << "easier to count in threes";
    QTest::newRow("alternating never dark") << "without going dark.";
    QTest::newRow("height for elevation") << "the height of the light";
    QTest::newRow("exemption backwards") << "Vessels may proceed unless navigating";
    QTest::newRow("exemptions numbered on") << "6. Exemption";
    QTest::newRow("Mo one letter only") << "sends one letter of the Morse code";
}

void HelpTextTest::helpSaysNothingWrong()
{
    QFETCH(QString, phrase);
    for (const QString &id : Topics.ids())
        QVERIFY2(!plainText(Topics.page(id)).simplified().contains(phrase), qPrintable(id));
}

// The rates of the quick families are set out once, and every quick topic leads there.
void HelpTextTest::quickRatesAreOneParagraph()
{
    int copies = 0;
    for (const QString &id : Topics.ids())
        copies += plainText(Topics.page(id)).count(QStringLiteral("160 or more"));
    QCOMPARE(copies, 1);
    for (const char *topic : {"q", "vq", "uq"})
        QVERIFY2(linksOf(Topics.page(QString::fromLatin1(topic))).contains(u"#quick-rates"_qs), topic);
}

// Every drawing of a mark stands in the marks topic, and the help window draws each at the size asked.
void HelpTextTest::marksTopicShowsEveryMarkDrawn()
{
    HelpPageBrowser browser;
    browser.setTopics(Topics);
    browser.setSource(HelpPageBrowser::topicUrl(QStringLiteral("marks")));
    QCOMPARE(browser.currentTopic(), QStringLiteral("marks"));
    QSet<QString> shown;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl url(format.toImageFormat().name());
            const QImage image = browser.loadResource(QTextDocument::ImageResource, url).value<QImage>();
            QVERIFY2(!image.isNull(), qPrintable(url.toString()));
            QCOMPARE(qRound(image.height() / image.devicePixelRatio()), 72);
            shown.insert(url.path());
        }
    }
    for (const MarkPicture &picture : markPictures())
        QVERIFY2(shown.contains(picture.name), qPrintable(picture.name));
    QVERIFY(browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mark:no-such-mark"))).isNull());
}

// Each deck the quiz offers has its words in the quiz's topic.
void HelpTextTest::theQuizTopicNamesEveryDeck()
{
    const QString text = plainText(Topics.page(QStringLiteral("quiz")));
    for (const auto &deck : standardDecks())
        QVERIFY2(text.contains(deck->title() + QStringLiteral(": ")), qPrintable(deck->title()));
}

QTEST_MAIN(HelpTextTest)
#include "tst_help_text.moc"

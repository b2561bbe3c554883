#include "help/help_topics.h"

#include <QFile>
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

QTEST_MAIN(HelpTextTest)
#include "tst_help_text.moc"

#include "help/help_engine.h"
#include "help/help_page_browser.h"
#include "help/help_viewer.h"
#include "help/viewer_help_engine.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace vardelume;

namespace {

const char HelpText[] = R"(<html><head><title>Lights</title><style>h1 { color: navy; }</style></head><body>
<section id="contents"><h1>Contents</h1>
<p><a href="#flashing">Flashing lights</a></p>
<p><a href="#nowhere">A topic that is not there</a></p>
</section>
<section id="flashing"><h1>Flashing</h1><p>The lamp shows a short flash.</p>
<p><a href="#contents">Back to the contents</a></p></section>
<section id="fixed"><h1>Fixed</h1><p>The lamp burns steadily.</p></section>
</body></html>)";

// Clicks the link with the given target in the page on show, as a user would.
void clickLink(HelpPageBrowser *browser, const QString &href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
            return;
        }
    }
    QFAIL(qPrintable("no link to " + href));
}

QPushButton *button(HelpViewer *viewer, const char *name)
{
    return viewer->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtContentsAndWalksTheTopics();
    void secondContentsBringsTheSameWindowBack();
    void quitClosesTheWindow();
    void escapeClosesTheWindow();
    void unusableHelpFileIsReportedInTheWindow_data();
    void unusableHelpFileIsReportedInTheWindow();

private:
    void contents(const QString &path);
    HelpPageBrowser *browser() const;

    QTemporaryDir Folder;
    QString HelpFile;
    QWidget *Owner = nullptr;
    ViewerHelpEngine *Engine = nullptr;
};

void HelpViewerTest::init()
{
    QVERIFY(Folder.isValid());
    HelpFile = Folder.filePath(QStringLiteral("TBVDHELP.HLP"));
    QFile file(HelpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HelpText);
    file.close();
    Owner = new QWidget;
    Owner->winId();
    Engine = new ViewerHelpEngine;
}

void HelpViewerTest::cleanup()
{
    delete Engine;
    delete Owner;
}

void HelpViewerTest::contents(const QString &path)
{
    Engine->winHelp(qint32(Owner->winId()), path.toLocal8Bit(), HelpEngine::HELP_CONTENTS, 0);
}

HelpPageBrowser *HelpViewerTest::browser() const
{
    return Engine->viewer() ? Engine->viewer()->browser() : nullptr;
}

void HelpViewerTest::opensAtContentsAndWalksTheTopics()
{
    contents(HelpFile);

    HelpViewer *viewer = Engine->viewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->parentWidget(), Owner);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Vardelume Help"));
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Flashing lights")));
    QVERIFY(!button(viewer, "Back")->isEnabled());

    clickLink(browser(), QStringLiteral("#nowhere"));
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));

    clickLink(browser(), QStringLiteral("#flashing"));
    QCOMPARE(browser()->currentTopic(), QStringLiteral("flashing"));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("short flash")));
    QVERIFY(!browser()->toPlainText().contains(QStringLiteral("Flashing lights")));
    QVERIFY(!browser()->toPlainText().contains(QStringLiteral("steadily")));

    QTest::mouseClick(button(viewer, "Back"), Qt::LeftButton);
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Flashing lights")));
    QVERIFY(!button(viewer, "Back")->isEnabled());

    QTest::mouseClick(button(viewer, "Forward"), Qt::LeftButton);
    QCOMPARE(browser()->currentTopic(), QStringLiteral("flashing"));
    QVERIFY(!button(viewer, "Forward")->isEnabled());

    QTest::mouseClick(button(viewer, "Contents"), Qt::LeftButton);
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));
    QVERIFY(button(viewer, "Back")->isEnabled());
}

void HelpViewerTest::secondContentsBringsTheSameWindowBack()
{
    contents(HelpFile);
    HelpViewer *first = Engine->viewer();
    clickLink(browser(), QStringLiteral("#flashing"));
    first->close();

    contents(HelpFile);

    QCOMPARE(Engine->viewer(), first);
    QCOMPARE(Owner->findChildren<HelpViewer *>().size(), 1);
    QVERIFY(first->isVisible());
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));
    QTest::mouseClick(button(first, "Back"), Qt::LeftButton);
    QCOMPARE(browser()->currentTopic(), QStringLiteral("flashing"));
}

void HelpViewerTest::quitClosesTheWindow()
{
    Engine->winHelp(qint32(Owner->winId()), HelpFile.toLocal8Bit(), HelpEngine::HELP_QUIT, 0);
    QVERIFY(!Engine->viewer());

    contents(HelpFile);
    QVERIFY(Engine->viewer());
    const char none[4] = {0, 0, 0, 0};
    Engine->winHelp(qint32(Owner->winId()), HelpFile.toLocal8Bit(), HelpEngine::HELP_QUIT,
                    reinterpret_cast<quintptr>(none));

    QVERIFY(!Engine->viewer());
    QVERIFY(Owner->findChildren<HelpViewer *>().isEmpty());
}

void HelpViewerTest::escapeClosesTheWindow()
{
    contents(HelpFile);
    HelpViewer *viewer = Engine->viewer();
    QApplication::setActiveWindow(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(browser(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
}

void HelpViewerTest::unusableHelpFileIsReportedInTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("report");

    QTest::newRow("missing") << "NOHELP.HLP" << QByteArray() << "could not be found";
    QTest::newRow("a folder") << "." << QByteArray() << "could not be found";
    QTest::newRow("no topics") << "PLAIN.HLP" << QByteArray("<p>Just a paragraph.</p>")
                               << "has no contents page";
    QTest::newRow("no contents page")
        << "PARTS.HLP" << QByteArray(R"(<section id="fixed"><p>Steady.</p></section>)")
        << "has no contents page";
}

void HelpViewerTest::unusableHelpFileIsReportedInTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, report);
    const QString path = Folder.filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    contents(path);

    QVERIFY(Engine->viewer());
    QVERIFY(Engine->viewer()->isVisible());
    const QString text = browser()->toPlainText();
    QVERIFY2(text.contains(report) && text.contains(path), qPrintable(text));
    QVERIFY(!button(Engine->viewer(), "Back")->isEnabled());

    contents(HelpFile);
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Flashing lights")));
    QVERIFY(!button(Engine->viewer(), "Back")->isEnabled());
}

QTEST_MAIN(HelpViewerTest)
#include "tst_help_viewer.moc"

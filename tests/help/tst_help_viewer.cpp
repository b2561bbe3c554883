// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_engine.h"
#include "help/help_owner.h"
#include "help/help_page_browser.h"
#include "help/help_viewer.h"
#include "help/help_window_place.h"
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

// A small help file with one case of each kind: a link that works, a link whose target does not
// exist, and the topic "fixed", which no page links to and which can therefore be reached by key
// alone.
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
            // Aims at the middle of the link's text, away from its edges: "Flashing lights" has 15
            // characters, so the cursor goes 7 characters in. cursorRect() answers in viewport
            // coordinates, which is why the click goes to the viewport and not to the browser. It
            // does not scroll, so the link has to be in view.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
            return;
        }
    }
    // QFAIL marks the test as failed but returns from this helper only; the calling test goes on
    // to its next line.
    QFAIL(qPrintable("no link to " + href));
}

// Finds the button by its object name, not by its caption. The result is null if there is none,
// and callers use it unchecked.
QPushButton *button(HelpViewer *viewer, const char *name)
{
    return viewer->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

// Drives the help engine through winHelp(), as a program would, and looks at the window that
// results. init() and cleanup() give each test and each data row a new owner, a new engine and a
// freshly written help file, so neither history nor a changed text carries over.
class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtContentsAndWalksTheTopics();
    void secondContentsBringsTheSameWindowBack();
    void quitClosesTheWindow();
    void newHelpTextStartsWithoutHistory();
    void ownerIsFoundByItsFullHandle();
    void opensBesideItsOwnerOnTheScreen_data();
    void opensBesideItsOwnerOnTheScreen();
    void escapeClosesTheWindow();
    void unusableHelpFileIsReportedInTheWindow_data();
    void unusableHelpFileIsReportedInTheWindow();
    void aKeyOpensItsTopic_data();
    void aKeyOpensItsTopic();

private:
    void contents(const QString &path);
    HelpPageBrowser *browser() const;

    // One folder serves the whole run, so files written by one data row are still there for the
    // next. It is removed when the test object is destroyed.
    QTemporaryDir Folder;
    QString HelpFile;
    QWidget *Owner = nullptr;
    ViewerHelpEngine *Engine = nullptr;
};

void HelpViewerTest::init()
{
    QVERIFY(Folder.isValid());
    HelpFile = Folder.filePath(QStringLiteral("TBVDHELP.HLP"));
    // Written anew each time because newHelpTextStartsWithoutHistory() replaces the content. The
    // file is closed before any test asks for help, so that the text has left the buffer.
    QFile file(HelpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HelpText);
    file.close();
    Owner = new QWidget;
    // winId() makes Qt create the native window without showing the widget, so there is a handle
    // for helpOwnerHandle() to work from.
    Owner->winId();
    Engine = new ViewerHelpEngine;
}

void HelpViewerTest::cleanup()
{
    // The viewer is a child of Owner and dies with it. The engine goes first, while a window it
    // opened still exists.
    delete Engine;
    delete Owner;
}

void HelpViewerTest::contents(const QString &path)
{
    // The byte array is a temporary that lives until winHelp() returns, which is as long as the
    // call may use it here.
    Engine->winHelp(helpOwnerHandle(Owner), path.toLocal8Bit(), HelpEngine::HELP_CONTENTS, 0);
}

HelpPageBrowser *HelpViewerTest::browser() const
{
    // Null as long as no viewer exists, so tests call contents() or another opening command before
    // they use the result.
    return Engine->viewer() ? Engine->viewer()->browser() : nullptr;
}

void HelpViewerTest::opensAtContentsAndWalksTheTopics()
{
    contents(HelpFile);

    HelpViewer *viewer = Engine->viewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // The viewer is a top-level window and still a child of Owner, which ties its lifetime to the
    // owner's.
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->parentWidget(), Owner);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Vardelume Help"));
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Flashing lights")));
    QVERIFY(!button(viewer, "Back")->isEnabled());

    // A link without a topic must leave the page as it is and add nothing to the history. The
    // second half shows up further down: after one step back from "flashing", Back is disabled
    // again.
    clickLink(browser(), QStringLiteral("#nowhere"));
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));

    clickLink(browser(), QStringLiteral("#flashing"));
    QCOMPARE(browser()->currentTopic(), QStringLiteral("flashing"));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("short flash")));
    // The page on show must hold its own section and nothing else: "Flashing lights" comes from
    // the contents and "steadily" from the topic "fixed".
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
    // The Contents button counts as a new step in the history, not as a return to its start, so
    // Back is available afterwards.
    QVERIFY(button(viewer, "Back")->isEnabled());
}

void HelpViewerTest::secondContentsBringsTheSameWindowBack()
{
    contents(HelpFile);
    HelpViewer *first = Engine->viewer();
    clickLink(browser(), QStringLiteral("#flashing"));
    first->close();

    contents(HelpFile);

    // Closing hides the window and keeps the object, so the same pointer must come back and the
    // owner must still have a single viewer.
    QCOMPARE(Engine->viewer(), first);
    QCOMPARE(Owner->findChildren<HelpViewer *>().size(), 1);
    QVERIFY(first->isVisible());
    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));
    // The history survives the closing. It now reads contents, flashing, contents, so one step
    // back lands on "flashing".
    QTest::mouseClick(button(first, "Back"), Qt::LeftButton);
    QCOMPARE(browser()->currentTopic(), QStringLiteral("flashing"));
}

void HelpViewerTest::quitClosesTheWindow()
{
    // A quit without an open window must not create one.
    Engine->winHelp(helpOwnerHandle(Owner), HelpFile.toLocal8Bit(), HelpEngine::HELP_QUIT, 0);
    QVERIFY(!Engine->viewer());

    contents(HelpFile);
    QVERIFY(Engine->viewer());
    // The second quit hands over a pointer as data where the first passed 0; the window has to go
    // all the same.
    const char none[4] = {0, 0, 0, 0};
    Engine->winHelp(helpOwnerHandle(Owner), HelpFile.toLocal8Bit(), HelpEngine::HELP_QUIT,
                    reinterpret_cast<quintptr>(none));

    QVERIFY(!Engine->viewer());
    // The viewer must be gone from the owner's children, not just hidden. No event loop runs
    // between the call and this check, so a deletion put off until later would fail.
    QVERIFY(Owner->findChildren<HelpViewer *>().isEmpty());
}

void HelpViewerTest::newHelpTextStartsWithoutHistory()
{
    contents(HelpFile);
    clickLink(browser(), QStringLiteral("#flashing"));
    QVERIFY(button(Engine->viewer(), "Back")->isEnabled());

    QFile file(HelpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The new text is two bytes longer, 17 characters for 15, so the file differs in size even if
    // both writes get the same time stamp.
    file.write(QByteArray(HelpText).replace("Flashing lights", "Lights that flash"));
    file.close();
    contents(HelpFile);

    QCOMPARE(browser()->currentTopic(), QStringLiteral("contents"));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Lights that flash")));
    // The remembered steps belong to the old text, so both directions must be empty after the
    // reload.
    QVERIFY(!button(Engine->viewer(), "Back")->isEnabled());
    QVERIFY(!button(Engine->viewer(), "Forward")->isEnabled());
}

void HelpViewerTest::ownerIsFoundByItsFullHandle()
{
    QWidget wide;
    QWidget other;
    // A native handle beyond 32 bits whose lower half is that of another window.
    const WId beyond = (WId(1) << 40) | WId(0x1234);
    // The wide value is 0x10000001234. Cut down to 32 bits it would become 0x1234, the very handle
    // of the other window, and help would open for the wrong owner.
    const qint32 wideHandle = helpOwnerHandle(&wide, beyond);
    const qint32 otherHandle = helpOwnerHandle(&other, WId(0x1234));
    QCOMPARE(otherHandle, 0x1234);
    // A handle that fits keeps its value, so the wide one has to get a substitute. That must not
    // be 0, since 0 finds no window.
    QVERIFY(wideHandle != otherHandle && wideHandle != 0);
    // Asking again must give the same substitute, because a caller may fetch the handle anew for
    // each command.
    QCOMPARE(helpOwnerHandle(&wide, beyond), wideHandle);
    QCOMPARE(helpOwnerWindow(wideHandle), &wide);
    QCOMPARE(helpOwnerWindow(otherHandle), &other);
    QCOMPARE(helpOwnerWindow(0), nullptr);

    Engine->winHelp(wideHandle, HelpFile.toLocal8Bit(), HelpEngine::HELP_CONTENTS, 0);
    QCOMPARE(Engine->viewer()->parentWidget(), &wide);
    // The viewer is a child of the local widget "wide". Quitting here removes it while its parent
    // still exists, before the end of the function destroys the widget.
    Engine->winHelp(wideHandle, HelpFile.toLocal8Bit(), HelpEngine::HELP_QUIT, 0);
}

void HelpViewerTest::opensBesideItsOwnerOnTheScreen_data()
{
    QTest::addColumn<QRect>("ownerFrame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QString>("side"); // right, left or over (no room beside it)
    QTest::addColumn<QSize>("client");

    const QSize wanted(640, 620);
    // A screen of 1280 x 1024 with a panel of 30 at the bottom, at scale factors 1 and 2.
    const QRect one(0, 0, 1280, 994);
    // Half of 1280 by 994, since a scale factor of 2 leaves half as many logical pixels.
    const QRect two(0, 0, 640, 497);
    QTest::newRow("narrow owner, scale 1") << QRect(4, 74, 193, 313) << one << "right" << wanted;
    QTest::newRow("wide owner, scale 1") << QRect(4, 74, 495, 313) << one << "right" << wanted;
    // The owner covers x 700 to 1194, which leaves 85 pixels on its right. On its left there are
    // 700, enough for a frame of 642. The frame is 641 high, so it must also start above the
    // owner's y of 600 to stay on the screen.
    QTest::newRow("owner at the right edge") << QRect(700, 600, 495, 313) << one << "left" << QSize(640, 620);
    // The owner ends at x 194, so 445 pixels remain on the right; less 2 for the side borders,
    // that makes a client width of 443. The height is 497 less 21, that is 476.
    QTest::newRow("narrow owner, scale 2") << QRect(2, 37, 193, 313) << two << "right" << QSize(443, 476);
    // Only 143 pixels remain on the right and 2 on the left, so the window has to overlap its
    // owner. Its frame is then 320 wide, half the screen, of which 318 are client area.
    QTest::newRow("wide owner, scale 2") << QRect(2, 37, 495, 313) << two << "over" << QSize(318, 476);
}

void HelpViewerTest::opensBesideItsOwnerOnTheScreen()
{
    QFETCH(QRect, ownerFrame);
    QFETCH(QRect, available);
    QFETCH(QString, side);
    QFETCH(QSize, client);
    // Left, top, right and bottom: the frame is 2 wider and 21 higher than the client area.
    // helpWindowPlace() returns the client area, so the borders are added back before the frame is
    // compared with the screen.
    const QMargins decorations(1, 20, 1, 1);
    const QRect place = helpWindowPlace(ownerFrame, QSize(640, 620), available, decorations);
    const QRect frame = place.marginsAdded(decorations);
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                      .arg(frame.width()).arg(frame.height())));
    QCOMPARE(place.size(), client);
    if (side == u"right")
        QCOMPARE(frame.left(), ownerFrame.right() + 1);
    else if (side == u"left")
        QCOMPARE(frame.right(), ownerFrame.left() - 1);
    else
        QVERIFY(frame.intersects(ownerFrame));
}

void HelpViewerTest::escapeClosesTheWindow()
{
    contents(HelpFile);
    HelpViewer *viewer = Engine->viewer();
    QApplication::setActiveWindow(viewer);
    // Shortcuts in Qt depend on the active window, so the key is not sent until the viewer has
    // become active. It goes to the browser, because that is where a reader's focus is likely to
    // be.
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
    // The dot resolves to the temporary folder itself: a path that exists but cannot be read as a
    // file.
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
    // Empty content means that no file is written. Otherwise the file is closed at the end of this
    // block, before the engine reads it.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    contents(path);

    QVERIFY(Engine->viewer());
    QVERIFY(Engine->viewer()->isVisible());
    const QString text = browser()->toPlainText();
    // The report must name the full path, so that a user can see where the help was looked for.
    QVERIFY2(text.contains(report) && text.contains(path), qPrintable(text));
    QVERIFY(!button(Engine->viewer(), "Back")->isEnabled());

    // A usable file afterwards must replace the report, and Back must not lead to it.
    contents(HelpFile);
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Flashing lights")));
    QVERIFY(!button(Engine->viewer(), "Back")->isEnabled());
}

void HelpViewerTest::aKeyOpensItsTopic_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a topic") << QByteArray("fixed") << QStringLiteral("fixed");
    // An unknown key still opens the help, at the contents page.
    QTest::newRow("no such topic") << QByteArray("nowhere") << QStringLiteral("contents");
}

void HelpViewerTest::aKeyOpensItsTopic()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, shown);
    // The key travels as the address of its zero-terminated bytes, cast to an integer. The array
    // is a local variable, so the address stays valid throughout the call.
    Engine->winHelp(helpOwnerHandle(Owner), HelpFile.toLocal8Bit(), HelpEngine::HELP_KEY,
                    reinterpret_cast<quintptr>(key.constData()));
    QVERIFY(Engine->viewer()->isVisible());
    QCOMPARE(browser()->currentTopic(), shown);
}

QTEST_MAIN(HelpViewerTest)
#include "tst_help_viewer.moc"

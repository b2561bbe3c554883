// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_form.h"
#include "ui/controls/picture_control.h"
#include "ui/information_windows.h"
#include "ui/legals_form.h"
#include "ui/controls/twips.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace vardelume;

namespace {

// The about and notice windows opened on behalf of a stand-in main window with an icon of its own.
struct InformationRig
{
    QWidget owner;
    InformationWindows windows{&owner};

    InformationRig() { owner.setWindowIcon(QIcon(QStringLiteral(":/stored/ship.svg"))); }

    static QWidget *control(QWidget *window, const char *name)
    {
        auto *found = window->findChild<QWidget *>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control %s on %s", name, qPrintable(window->objectName()));
        return found;
    }
    static void click(QWidget *window, const char *name) { QTest::mouseClick(control(window, name), Qt::LeftButton); }

    LegalsForm *openLegalsFromAbout()
    {
        windows.openAbout();
        click(windows.about(), "Image3");
        return windows.legals();
    }
};

// Closed windows are discarded once control is back in the event loop; this is that moment.
void discardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Window activation comes from the window system as a queued event.
void deliverWindowEvents()
{
    QCoreApplication::processEvents();
}

QtMessageHandler previousMessageHandler = nullptr;

// The offscreen platform cannot stack windows and says so at every raise; nothing else is dropped.
void withoutRaiseNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != u"This plugin does not support raise()")
        previousMessageHandler(type, context, message);
}

template<typename Form> int windowsOfKind()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<Form *>(window) != nullptr;
    return count;
}

QWidget *openWindow(InformationRig &rig, const QString &name)
{
    if (name == u"AboutForm") {
        rig.windows.openAbout();
        return rig.windows.about();
    }
    return rig.openLegalsFromAbout();
}

} // namespace

class InformationWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecondOpeningBringsBackTheOneAboutWindow();
    void theWarningPictureOpensOneNoticeWindowAndBringsItBack();
    void eachWindowClosesAloneAndOpensAfresh_data();
    void eachWindowClosesAloneAndOpensAfresh();
    void windowsAreModelessTopLevelsOfTheOwner_data();
    void windowsAreModelessTopLevelsOfTheOwner();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void picturesKeepTheOrdinaryPointer();
    void everyTextShowsWholeInItsLabel();
    void linesAreDrawnAsLaidOut();

    void initTestCase() { previousMessageHandler = qInstallMessageHandler(withoutRaiseNotes); }
    void cleanup() { discardClosedWindows(); }
};

void InformationWindowsTest::aSecondOpeningBringsBackTheOneAboutWindow()
{
    InformationRig rig;
    rig.windows.openAbout();
    QPointer<AboutForm> first = rig.windows.about();
    QVERIFY(first && first->isVisible());
    first->showMinimized();
    rig.windows.openAbout();
    discardClosedWindows();
    QCOMPARE(rig.windows.about(), first.data());
    QCOMPARE(windowsOfKind<AboutForm>(), 1);
    QVERIFY(first->isVisible());
    QVERIFY(!first->isMinimized());
}

void InformationWindowsTest::theWarningPictureOpensOneNoticeWindowAndBringsItBack()
{
    InformationRig rig;
    QPointer<LegalsForm> legals = rig.openLegalsFromAbout();
    QVERIFY(legals && legals->isVisible());
    deliverWindowEvents();
    QCOMPARE(QApplication::activeWindow(), legals.data());

    rig.windows.about()->activateWindow();
    deliverWindowEvents();
    QCOMPARE(QApplication::activeWindow(), rig.windows.about());
    InformationRig::click(rig.windows.about(), "Image3");
    deliverWindowEvents();
    discardClosedWindows();
    QCOMPARE(rig.windows.legals(), legals.data());
    QCOMPARE(windowsOfKind<LegalsForm>(), 1);
    QCOMPARE(QApplication::activeWindow(), legals.data());
}

void InformationWindowsTest::eachWindowClosesAloneAndOpensAfresh_data()
{
    QTest::addColumn<bool>("closeAbout");
    QTest::addColumn<bool>("byFlag");
    QTest::newRow("about by its flag") << true << true;
    QTest::newRow("about by its close box") << true << false;
    QTest::newRow("notice by its flag") << false << true;
    QTest::newRow("notice by its close box") << false << false;
}

void InformationWindowsTest::eachWindowClosesAloneAndOpensAfresh()
{
    QFETCH(bool, closeAbout);
    QFETCH(bool, byFlag);
    InformationRig rig;
    QPointer<LegalsForm> legals = rig.openLegalsFromAbout();
    QPointer<AboutForm> about = rig.windows.about();
    QPointer<QWidget> closing = closeAbout ? static_cast<QWidget *>(about) : legals;
    QPointer<QWidget> staying = closeAbout ? static_cast<QWidget *>(legals) : about;

    if (byFlag)
        InformationRig::click(closing, "Image2");
    else
        closing->windowHandle()->close();
    QVERIFY(!closing->isVisible());
    discardClosedWindows();

    QVERIFY(!closing);
    QVERIFY(staying && staying->isVisible());
    QCOMPARE(rig.windows.about(), about.data());
    QCOMPARE(rig.windows.legals(), legals.data());

    if (closeAbout)
        rig.windows.openAbout();
    else
        rig.windows.openLegals();
    QWidget *reopened = closeAbout ? static_cast<QWidget *>(rig.windows.about()) : rig.windows.legals();
    QVERIFY(reopened && reopened->isVisible());
    QVERIFY(staying && staying->isVisible());
}

void InformationWindowsTest::windowsAreModelessTopLevelsOfTheOwner_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("icon");
    QTest::newRow("AboutForm") << "AboutForm" << "Tarrowby Software" << QRect(744, 1752, 5772, 4980) << false;
    QTest::newRow("LegalsForm") << "LegalsForm" << "Tarrowby Legal Matters" << QRect(648, 1404, 5772, 4236) << true;
}

void InformationWindowsTest::windowsAreModelessTopLevelsOfTheOwner()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, icon);
    InformationRig rig;
    QWidget *window = openWindow(rig, name);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &rig.owner);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->pos(), QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y())));
    QCOMPARE(window->size(), QSize(twipsToPixels(twips.width()), twipsToPixels(twips.height())));
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 255));
    QVERIFY(window->autoFillBackground());
    // The about window shows no icon, neither its owner's nor the window manager's stand-in for none:
    // it has an icon of its own that is clear all over.
    QVERIFY(!window->windowIcon().isNull());
    const QImage shown = window->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    bool anyPaint = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            anyPaint = anyPaint || qAlpha(shown.pixel(x, y)) != 0;
    QCOMPARE(anyPaint, icon);
}

void InformationWindowsTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");

    const QString picture;
    QTest::newRow("about Image1") << "AboutForm" << "Image1" << QRect(120, 120, 3168, 2952) << picture;
    QTest::newRow("about Label9") << "AboutForm" << "Label9" << QRect(3480, 120, 2172, 1812)
                                  << "If you didn't run aground in the dark using this program, perhaps you would "
                                     "consider making a small contribution towards making a sad hull habitable?";
    QTest::newRow("about Label3") << "AboutForm" << "Label3" << QRect(3480, 2040, 2052, 1212)
                                  << "A message to the e-mail address below will get you payment details and "
                                     "updates on new programs.";
    QTest::newRow("about Label5") << "AboutForm" << "Label5" << QRect(0, 3120, 3372, 252)
                                  << "Where do you want to sail today?";
    QTest::newRow("about Label1") << "AboutForm" << "Label1" << QRect(120, 4080, 4692, 612) << "Tarrowby Software";
    QTest::newRow("about Image3") << "AboutForm" << "Image3" << QRect(5040, 3840, 0, 0) << picture;
    QTest::newRow("about Image2") << "AboutForm" << "Image2" << QRect(5040, 4440, 0, 0) << picture;
    QTest::newRow("notice Label1") << "LegalsForm" << "Label1" << QRect(720, 240, 3132, 372) << "Please read this!";
    QTest::newRow("notice Image3") << "LegalsForm" << "Image3" << QRect(5160, 120, 504, 504) << picture;
    QTest::newRow("notice Label3") << "LegalsForm" << "Label3" << QRect(3120, 840, 2412, 972)
                                   << "No liability is accepted for either errors or for the misuse of this product.";
    QTest::newRow("notice Label4") << "LegalsForm" << "Label4" << QRect(3120, 1920, 2532, 1692)
                                   << "While all products are pre-screened for viruses, it is recommended that users "
                                      "carry out further screening on their own PC before running the product.";
    QTest::newRow("notice Image2") << "LegalsForm" << "Image2" << QRect(5160, 3720, 0, 0) << picture;
}

// A picture at its natural size (no size in the row) stands at its place with its drawing's own size.
void InformationWindowsTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    InformationRig rig;
    QWidget *control = InformationRig::control(openWindow(rig, window), name.toUtf8().constData());
    const QRect place = twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    if (twips.isEmpty()) {
        auto *picture = qobject_cast<PictureControl *>(control);
        QVERIFY(picture && picture->hasPicture());
        QCOMPARE(control->geometry(), QRect(place.topLeft(), picture->naturalSize()));
    } else {
        QCOMPARE(control->geometry(), place);
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else
        QVERIFY(qobject_cast<PictureControl *>(control)->hasPicture());
}

void InformationWindowsTest::picturesKeepTheOrdinaryPointer()
{
    InformationRig rig;
    rig.openLegalsFromAbout();
    for (QWidget *window : {static_cast<QWidget *>(rig.windows.about()), static_cast<QWidget *>(rig.windows.legals())})
        for (PictureControl *picture : window->findChildren<PictureControl *>())
            QVERIFY2(!picture->testAttribute(Qt::WA_SetCursor), qPrintable(picture->objectName()));
}

// Wrapped as the label wraps it, a text stays inside its label and inside its window; one line may use
// less than the font's full line height.
void InformationWindowsTest::everyTextShowsWholeInItsLabel()
{
    InformationRig rig;
    rig.openLegalsFromAbout();
    QStringList cut;
    for (QWidget *window : {static_cast<QWidget *>(rig.windows.about()), static_cast<QWidget *>(rig.windows.legals())}) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            const QRect shown = label->geometry() & window->rect();
            const QFontMetrics metrics(label->font());
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10 * label->height()),
                                                      int(Qt::TextWordWrap | label->alignment()), label->text());
            const bool oneLine = needed.height() < 2 * metrics.lineSpacing();
            if (needed.width() > shown.width() || (!oneLine && needed.height() > shown.height()))
                cut << QStringLiteral("%1/%2 needs %3x%4 in %5x%6")
                           .arg(window->objectName(), label->objectName())
                           .arg(needed.width()).arg(needed.height()).arg(shown.width()).arg(shown.height());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void InformationWindowsTest::linesAreDrawnAsLaidOut()
{
    InformationRig rig;
    rig.openLegalsFromAbout();
    const QColor white(255, 255, 255);
    const QImage about = rig.windows.about()->grab().toImage();
    const QImage legals = rig.windows.legals()->grab().toImage();
    const auto at = [](const QImage &image, int twipsX, int twipsY) {
        return image.pixelColor(twipsToPixels(twipsX), twipsToPixels(twipsY));
    };

    // About: one grey pixel row at 3600.
    QCOMPARE(at(about, 3000, 3600), QColor(128, 128, 128));
    QCOMPARE(at(about, 3000, 3600 - 15), white);
    QCOMPARE(at(about, 3000, 3600 + 15), white);

    // Notice: a red line three pixels thick centred on 720.
    for (int row = -15; row <= 15; row += 15)
        QCOMPARE(at(legals, 3000, 720 + row), QColor(255, 0, 0));
    QCOMPARE(at(legals, 3000, 720 - 30), white);
    QCOMPARE(at(legals, 3000, 720 + 30), white);

    // Notice: a dotted line down 2880, dots and gaps in turn.
    int dots = 0;
    int gaps = 0;
    for (int y = twipsToPixels(840); y < twipsToPixels(4080); ++y) {
        const QColor pixel = legals.pixelColor(twipsToPixels(2880), y);
        dots += pixel == QColor(0, 0, 0);
        gaps += pixel == white;
    }
    QVERIFY(dots > 0);
    QVERIFY(gaps > 0);
    QCOMPARE(dots + gaps, twipsToPixels(4080) - twipsToPixels(840));
}

QTEST_MAIN(InformationWindowsTest)
#include "tst_information_windows.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks/mark_pictures.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/mark_picture_view.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace vardelume;

class MarkPictureViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibleRoles(); }
    void isAnImageNamedAndDescribedForItsMark();
    void drawsInTheDevicesOwnPixels();
    void unknownPictureShowsNothingAndSaysNothing();
};

void MarkPictureViewTest::isAnImageNamedAndDescribedForItsMark()
{
    MarkPictureView view;
    view.setPicture(QStringLiteral("north-cardinal-pillar"));
    QVERIFY(view.hasPicture());
    QCOMPARE(view.accessibleName(), QStringLiteral("North cardinal mark"));
    QCOMPARE(view.accessibleDescription(),
             QStringLiteral("Pillar buoy, black above yellow; topmark two black cones, points up."));
    view.setPicture(QStringLiteral("port-lateral-b-spar"));
    QCOMPARE(view.accessibleName(), QStringLiteral("Port lateral mark, IALA region B"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Description), view.accessibleDescription());
}

// At a scale factor of 2 the picture is rendered at twice its size, not enlarged from its own size.
void MarkPictureViewTest::drawsInTheDevicesOwnPixels()
{
    const QString name = QStringLiteral("east-cardinal-spar");
    MarkPictureView view;
    view.setPicture(name);
    view.resize(view.sizeHint());
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = shown.devicePixelRatio();
    QCOMPARE(ratio, 2.0);

    QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(view.palette().color(QPalette::Window));
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(markPictureResource(name)).render(&painter, QRectF(QPointF(0, 0), QSizeF(expected.size())));
    }
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
}

void MarkPictureViewTest::unknownPictureShowsNothingAndSaysNothing()
{
    MarkPictureView view;
    view.setPicture(QStringLiteral("north-cardinal-pillar"));
    view.setPicture(QStringLiteral("no-such-mark"));
    QVERIFY(!view.hasPicture());
    QVERIFY(view.accessibleName().isEmpty());
    QVERIFY(view.accessibleDescription().isEmpty());
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    MarkPictureViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mark_picture_view.moc"

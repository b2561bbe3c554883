// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/picture_control.h"
#include "ui/controls/picture_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace vardelume;

namespace {

// An icon file of `entries` directory entries that all point to the same 1 x 1 picture.
QByteArray iconFile(int entries)
{
    QByteArray dib(40, '\0');
    qToLittleEndian<quint32>(40, dib.data());      // header size
    qToLittleEndian<qint32>(1, dib.data() + 4);    // width
    qToLittleEndian<qint32>(2, dib.data() + 8);    // height, image and mask
    qToLittleEndian<quint16>(1, dib.data() + 12);  // planes
    qToLittleEndian<quint16>(32, dib.data() + 14); // bits per pixel
    dib += QByteArray("\x00\x00\xff\xff", 4);      // one red pixel
    dib += QByteArray(4, '\0');                    // its mask row

    QByteArray file(6, '\0');
    qToLittleEndian<quint16>(1, file.data() + 2);
    qToLittleEndian<quint16>(quint16(entries), file.data() + 4);
    const quint32 offset = quint32(6 + 16 * entries);
    for (int i = 0; i < entries; ++i) {
        QByteArray entry(16, '\0');
        entry[0] = 1;
        entry[1] = 1;
        qToLittleEndian<quint16>(1, entry.data() + 4);
        qToLittleEndian<quint16>(32, entry.data() + 6);
        qToLittleEndian<quint32>(quint32(dib.size()), entry.data() + 8);
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        file += entry;
    }
    return file + dib;
}

QList<QSize> images(std::initializer_list<int> widths)
{
    QList<QSize> out;
    for (int width : widths)
        out << QSize(width, width);
    return out;
}

} // namespace

class PictureControlTest : public QObject
{
    Q_OBJECT

private slots:
    void bestImageFitsTheDevicePixels_data();
    void bestImageFitsTheDevicePixels();
    void hostileFilesGiveNoPicture_data();
    void hostileFilesGiveNoPicture();
    void refusedFileIsNamedOnce();
    void lampDrawsTheFileAsItIsAtEveryUse();
    void clickIsAReleaseInside_data();
    void clickIsAReleaseInside();

private:
    QTemporaryDir folder_;
};

void PictureControlTest::bestImageFitsTheDevicePixels_data()
{
    QTest::addColumn<QList<QSize>>("images");
    QTest::addColumn<qreal>("logicalSide");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("chosen"); // the width of the image drawn, 0 for none

    const QList<QSize> lamp = images({32, 16, 48, 64, 128, 256});
    QTest::newRow("no images") << QList<QSize>() << 49.0 << 1.0 << 0;
    QTest::newRow("lamp in Flash") << lamp << 48.8 << 1.0 << 64;
    QTest::newRow("lamp in Flash at 2") << lamp << 48.8 << 2.0 << 128;
    QTest::newRow("lamp in Flash at 1.5") << lamp << 48.8 << 1.5 << 128;
    QTest::newRow("exactly one size") << lamp << 32.0 << 1.0 << 32;
    QTest::newRow("exactly one size at 2") << lamp << 32.0 << 2.0 << 64;
    QTest::newRow("small lamp") << lamp << 16.8 << 1.0 << 32;
    QTest::newRow("tiny") << lamp << 4.0 << 1.0 << 16;
    QTest::newRow("bigger than all") << lamp << 200.0 << 2.0 << 256;
    QTest::newRow("one image, too small") << images({32}) << 64.0 << 1.0 << 32;
    QTest::newRow("biggest first") << images({256, 32, 64}) << 40.0 << 1.0 << 64;
}

void PictureControlTest::bestImageFitsTheDevicePixels()
{
    QFETCH(QList<QSize>, images);
    QFETCH(qreal, logicalSide);
    QFETCH(qreal, ratio);
    QFETCH(int, chosen);
    const int side = qCeil(logicalSide * ratio);
    const int best = bestImage(images, QSize(side, side));
    QCOMPARE(best >= 0 ? images.at(best).width() : 0, chosen);
}

void PictureControlTest::hostileFilesGiveNoPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("imagesRead");
    QTest::addColumn<bool>("named"); // on stderr, as too costly

    QTest::newRow("icon of 16 images") << "16 entries" << 16 << false;
    QTest::newRow("icon of 17 images") << "17 entries" << 0 << true;
    QTest::newRow("icon of 65535 images") << "65535 entries" << 0 << true;
    QTest::newRow("too many pixels") << "big picture" << 0 << true;
    QTest::newRow("folder") << "folder" << 0 << false;
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << "pipe" << 0 << false;
#endif
}

void PictureControlTest::hostileFilesGiveNoPicture()
{
    QFETCH(QString, kind);
    QFETCH(int, imagesRead);
    QFETCH(bool, named);
    const QString path = folder_.filePath(QString(kind).replace(u' ', u'_') + QStringLiteral(".ico"));
    if (kind.endsWith(u"entries")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(iconFile(kind.section(u' ', 0, 0).toInt()));
    } else if (kind == u"big picture") {
        QImage big(1100, 1000, QImage::Format_RGB32);
        big.fill(Qt::red);
        QVERIFY(big.save(path, "PNG"));
    } else if (kind == u"folder") {
        QVERIFY(QDir(folder_.path()).mkdir(QFileInfo(path).fileName()));
    } else {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    }
    if (named)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    else
        QTest::failOnWarning(QRegularExpression(QStringLiteral("refused")));
    // A pipe is never opened: it would block the window for good.
    QCOMPARE(readPictureSizes(path).size(), imagesRead);
}

void PictureControlTest::lampDrawsTheFileAsItIsAtEveryUse()
{
    const QString path = folder_.filePath(QStringLiteral("liteg.ico"));
    PictureControl lamp(PictureControl::Fit::Stretch);
    lamp.resize(40, 40);
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green)}) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(path, "PNG"));
        lamp.setPicture(path);
        QCOMPARE(lamp.grab().toImage().pixelColor(20, 20), colour);
    }
}

void PictureControlTest::refusedFileIsNamedOnce()
{
    const QString path = folder_.filePath(QStringLiteral("liter.ico"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(iconFile(100));
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture .*liter.ico refused")));
    QVERIFY(readPictureSizes(path).isEmpty());
    QTest::failOnWarning(QRegularExpression(QStringLiteral("refused")));
    PictureControl lamp(PictureControl::Fit::Stretch);
    for (int step = 0; step < 3; ++step) {
        lamp.setPicture(path);
        QVERIFY(!lamp.hasPicture());
    }
}

void PictureControlTest::clickIsAReleaseInside_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("clicked");

    QTest::newRow("inside") << QPoint(10, 10) << QPoint(12, 14) << true;
    QTest::newRow("on the last pixel") << QPoint(10, 10) << QPoint(34, 34) << true;
    QTest::newRow("dragged out") << QPoint(10, 10) << QPoint(40, 10) << false;
    QTest::newRow("dragged out above") << QPoint(10, 10) << QPoint(10, -1) << false;
}

void PictureControlTest::clickIsAReleaseInside()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, clicked);
    PictureControl picture(PictureControl::Fit::Stretch);
    picture.resize(35, 35);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QSignalSpy clicks(&picture, &PictureControl::clicked);
    QTest::mousePress(&picture, Qt::LeftButton, {}, pressAt);
    QTest::mouseMove(&picture, releaseAt);
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(clicks.size(), clicked ? 1 : 0);
}

QTEST_MAIN(PictureControlTest)
#include "tst_picture_control.moc"

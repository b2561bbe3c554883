// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <functional>

namespace {

using Sizes = QList<int>;

// Which light a picture shows, judged on the panel it is shown on.
enum class Light { None, White, Red, Green, Blue, Violet, Yellow };

const QColor navy(0, 0, 128);
const QColor blue(0, 0, 255);

bool shows(Light light, QColor c)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    switch (light) {
    case Light::White: return r >= 220 && g >= 220 && b >= 220;
    case Light::Red: return r >= 200 && g <= 110 && b <= 110;
    case Light::Green: return g >= 180 && r <= 120 && b <= 160;
    case Light::Blue: return b >= 220 && r <= 130 && g <= 190;
    case Light::Violet: return r >= 130 && r <= 230 && b >= 200 && g <= 120;
    case Light::Yellow: return r >= 210 && g >= 170 && b <= 110;
    case Light::None: return false;
    }
    return false;
}

int luminance(QColor c)
{
    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
}

QColor over(QRgb pixel, QColor panel)
{
    const int a = qAlpha(pixel);
    const auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
    return QColor(mix(qRed(pixel), panel.red()), mix(qGreen(pixel), panel.green()), mix(qBlue(pixel), panel.blue()));
}

int countPixels(const QImage &image, const std::function<bool(QRgb)> &wanted)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += wanted(argb.pixel(x, y)) ? 1 : 0;
    return count;
}

// How much light a picture gives: its brightness weighted by how opaque it is.
qint64 lightGiven(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            sum += qint64(luminance(QColor(p))) * qAlpha(p);
        }
    return sum;
}

QString programFile(const QString &name)
{
    return QDir(QStringLiteral(VARDELUME_PROGRAM_DIR)).filePath(name);
}

QImage firstImage(const QString &icon)
{
    QImageReader reader(programFile(icon));
    return reader.read();
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void lampIcons_data();
    void lampIcons();
    void fixedLightIsDimmerThanFlash();
    void storedPictures_data();
    void storedPictures();
    void flagPKeepsItsProportionsInASquare();
};

void TestPictures::lampIcons_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<Light>("light");

    const Sizes mainLamp{32, 16, 48, 64, 128, 256};
    const Sizes portLamp{25, 50, 75, 100};
    QTest::newRow("white") << "litew.ico" << mainLamp << navy << Light::White;
    QTest::newRow("red") << "liter.ico" << mainLamp << navy << Light::Red;
    QTest::newRow("green") << "liteg.ico" << mainLamp << navy << Light::Green;
    QTest::newRow("blue") << "litebu.ico" << mainLamp << navy << Light::Blue;
    QTest::newRow("violet") << "litevi.ico" << mainLamp << navy << Light::Violet;
    QTest::newRow("yellow") << "litey.ico" << mainLamp << navy << Light::Yellow;
    QTest::newRow("dark") << "liteb.ico" << mainLamp << navy << Light::None;
    QTest::newRow("fixed") << "litef.ico" << mainLamp << navy << Light::White;
    QTest::newRow("cardinal lamp") << "CardLamp.ico" << Sizes{32, 16, 48, 64, 128} << blue << Light::None;
    QTest::newRow("port red") << "RedLightOn.ico" << portLamp << blue << Light::Red;
    QTest::newRow("port green") << "GreenLightOn.ico" << portLamp << blue << Light::Green;
    QTest::newRow("port white") << "WhiteLightOn.ico" << portLamp << blue << Light::White;
    QTest::newRow("port yellow") << "YellowLightOn.ico" << portLamp << blue << Light::Yellow;
    QTest::newRow("port out") << "BlueOut.ico" << portLamp << blue << Light::None;
}

void TestPictures::lampIcons()
{
    QFETCH(QString, icon);
    QFETCH(Sizes, sizes);
    QFETCH(QColor, panel);
    QFETCH(Light, light);

    QImageReader reader(programFile(icon));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), QByteArray("ico"));
    // What a plain load of the file shows: the first picture, at its natural size.
    QCOMPARE(reader.size(), QSize(sizes.first(), sizes.first()));
    QCOMPARE(reader.imageCount(), sizes.size());

    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        const int side = sizes.at(i);
        QCOMPARE(image.size(), QSize(side, side));

        const int area = side * side;
        const int solid = countPixels(image, [](QRgb p) { return qAlpha(p) >= 128; });
        QVERIFY2(solid >= area / 16, qPrintable(QStringLiteral("%1 px: nearly empty").arg(side)));

        const int lit = countPixels(image, [&](QRgb p) { return shows(light, over(p, panel)); });
        const int bright = countPixels(image, [&](QRgb p) { return luminance(over(p, panel)) >= 110; });
        if (light == Light::None) {
            QVERIFY2(bright == 0, qPrintable(QStringLiteral("%1 px: an unlit lamp shows light").arg(side)));
        } else {
            QVERIFY2(lit >= qMax(2, area / 128),
                     qPrintable(QStringLiteral("%1 px: too little light of its colour (%2 px)").arg(side).arg(lit)));
        }
    }
}

void TestPictures::fixedLightIsDimmerThanFlash()
{
    // Between the flashes of a fixed-and-flashing light the lamp must read as plainly dimmer.
    const QImage flash = firstImage(QStringLiteral("litew.ico"));
    const QImage fixed = firstImage(QStringLiteral("litef.ico"));
    QVERIFY(!flash.isNull());
    QVERIFY(!fixed.isNull());
    QVERIFY2(lightGiven(fixed) * 2 < lightGiven(flash), "the fixed light is nearly as bright as a flash");
}

void TestPictures::storedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("naturalSize"); // empty where only the shape matters

    const QSize icon(32, 32);
    const QSize any;
    QTest::newRow("ship") << "ship" << icon;
    QTest::newRow("lifebuoy") << "lifebuoy" << any;
    QTest::newRow("flag-p") << "flag-p" << icon;
    QTest::newRow("hand") << "hand" << icon;
    QTest::newRow("topmark-north") << "topmark-north" << any;
    QTest::newRow("topmark-east") << "topmark-east" << any;
    QTest::newRow("topmark-south") << "topmark-south" << any;
    QTest::newRow("topmark-west") << "topmark-west" << any;
    QTest::newRow("body-black") << "body-black" << any;
    QTest::newRow("body-yellow") << "body-yellow" << any;
    QTest::newRow("body-black-yellow") << "body-black-yellow" << any;
    QTest::newRow("body-yellow-black") << "body-yellow-black" << any;
    QTest::newRow("cardlamp-unlit") << "cardlamp-unlit" << any;
    QTest::newRow("danger") << "danger" << any;
    QTest::newRow("port-red") << "port-red" << any;
    QTest::newRow("port-green") << "port-green" << any;
    QTest::newRow("port-white") << "port-white" << any;
    QTest::newRow("port-yellow") << "port-yellow" << any;
    QTest::newRow("port-starburst") << "port-starburst" << any;
    QTest::newRow("emblem") << "emblem" << QSize(264, 246);
    QTest::newRow("warning") << "warning" << icon;
    QTest::newRow("red-ensign") << "red-ensign" << icon;
}

void TestPictures::storedPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, naturalSize);

    // Opened by its alias, with no resource set-up in this program.
    QSvgRenderer renderer(QStringLiteral(":/stored/%1.svg").arg(name));
    QVERIFY(renderer.isValid());
    if (naturalSize.isValid())
        QCOMPARE(renderer.defaultSize(), naturalSize);

    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    QVERIFY2(countPixels(image, [](QRgb p) { return qAlpha(p) >= 128; }) >= 32, "draws next to nothing");
}

// Exit stretches the flag into a square control (528 x 528 twips): flag and white square keep their shape.
void TestPictures::flagPKeepsItsProportionsInASquare()
{
    QSvgRenderer renderer(QStringLiteral(":/stored/flag-p.svg"));
    QImage image(70, 70, QImage::Format_ARGB32_Premultiplied); // 528 twips at a scale factor of 2
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(image.rect()));
    }
    const auto extent = [&image](auto belongs) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (belongs(image.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect flag = extent([](QRgb p) { return qAlpha(p) >= 128; });
    const QRect square = extent([](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; });
    QVERIFY(!square.isEmpty());
    QVERIFY2(qAbs(square.width() - square.height()) <= 1, qPrintable(QStringLiteral("%1 x %2")
                                                                      .arg(square.width()).arg(square.height())));
    QVERIFY2(qAbs(flag.width() * 2 - flag.height() * 3) <= 3, qPrintable(QStringLiteral("%1 x %2")
                                                                          .arg(flag.width()).arg(flag.height())));
    QVERIFY(qAbs(square.center().x() - flag.center().x()) <= 1 && qAbs(square.center().y() - flag.center().y()) <= 1);
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"

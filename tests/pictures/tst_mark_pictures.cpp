// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks/mark_pictures.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

using namespace vardelume;

namespace {

// The colours of the buoyage system, as a learner names them.
QString colourName(QRgb pixel)
{
    if (qAlpha(pixel) < 200)
        return QStringLiteral("none");
    static const QList<std::pair<QString, QColor>> named{
        {QStringLiteral("red"), QColor(200, 30, 40)},    {QStringLiteral("green"), QColor(0, 130, 60)},
        {QStringLiteral("yellow"), QColor(255, 210, 0)}, {QStringLiteral("black"), QColor(30, 30, 30)},
        {QStringLiteral("white"), QColor(250, 250, 250)}, {QStringLiteral("blue"), QColor(0, 85, 165)},
    };
    const QColor c = QColor::fromRgba(qUnpremultiply(pixel));
    QString best;
    double nearest = 1e9;
    for (const auto &[name, colour] : named) {
        const double d = std::hypot(c.red() - colour.red(), c.green() - colour.green(), c.blue() - colour.blue());
        if (d < nearest) {
            nearest = d;
            best = name;
        }
    }
    return best;
}

QImage blank(const QSvgRenderer &svg, int scale)
{
    QImage image(svg.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// The picture as a window shows it at this device pixel ratio.
QImage rendered(QSvgRenderer &svg, int scale)
{
    QImage image = blank(svg, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), svg.defaultSize()));
    return image;
}

// A pixel well inside one element: the middle of the widest run of it across the middle of its bounds.
std::optional<QPoint> insideOf(QSvgRenderer &svg, const QString &id, int scale)
{
    if (!svg.elementExists(id))
        return std::nullopt;
    const QRectF bounds = svg.boundsOnElement(id);
    QImage alone = blank(svg, scale);
    {
        QPainter painter(&alone);
        svg.render(&painter, id, bounds);
    }
    const int y = qRound(bounds.center().y() * scale);
    int bestStart = -1, bestLength = 0;
    for (int x = 0, start = -1; x <= alone.width(); ++x) {
        const bool in = x < alone.width() && qAlpha(alone.pixel(x, y)) > 250;
        if (in && start < 0)
            start = x;
        if (!in && start >= 0) {
            if (x - start > bestLength) {
                bestLength = x - start;
                bestStart = start;
            }
            start = -1;
        }
    }
    if (bestLength < 2)
        return std::nullopt;
    return QPoint(bestStart + bestLength / 2, y);
}

struct Probe
{
    double x, y; // within the shape's bounds, 0..1
    bool ink;
};

// Where a shape has ink and where it has none, within its bounds.
QList<Probe> probesOf(const QString &shape)
{
    // A cone within a vertical span of its bounds, point up or down.
    const auto cone = [](double top, double bottom, bool up) {
        const auto at = [&](double f) { return top + (up ? f : 1 - f) * (bottom - top); };
        return QList<Probe>{{0.5, at(0.7), true}, {0.12, at(0.15), false}, {0.25, at(0.8), true}};
    };
    const auto sphere = [](double top, double bottom) {
        const double h = bottom - top;
        return QList<Probe>{{0.5, top + h / 2, true}, {0.1, top + 0.1 * h, false}, {0.9, top + 0.9 * h, false}};
    };
    const double upper = 15.0 / 34, lower = 19.0 / 34; // two cones of 15 one above the other, 4 apart
    if (shape == u"cones up")
        return cone(0, upper, true) + cone(lower, 1, true);
    if (shape == u"cones down")
        return cone(0, upper, false) + cone(lower, 1, false);
    if (shape == u"cones base to base")
        return cone(0, upper, true) + cone(lower, 1, false);
    if (shape == u"cones point to point")
        return cone(0, upper, false) + cone(lower, 1, true);
    if (shape == u"cone")
        return cone(0, 1, true);
    if (shape == u"can")
        return {{0.2, 0.15, true}, {0.8, 0.85, true}, {0.5, 0.5, true}, {0.1, 0.5, true}};
    if (shape == u"sphere")
        return sphere(0, 1);
    if (shape == u"two spheres")
        return sphere(0, 16.0 / 36) + sphere(20.0 / 36, 1);
    if (shape == u"X")
        return {{0.5, 0.5, true}, {0.15, 0.15, true}, {0.85, 0.85, true}, {0.85, 0.15, true}, {0.5, 0.12, false}, {0.12, 0.5, false}};
    if (shape == u"upright cross")
        return {{0.5, 0.5, true}, {0.5, 0.1, true}, {0.1, 0.5, true}, {0.9, 0.5, true}, {0.15, 0.15, false}, {0.85, 0.15, false}};
    if (shape == u"can hull")
        return {{0.1, 0.15, true}, {0.9, 0.15, true}, {0.5, 0.5, true}};
    if (shape == u"conical hull")
        return {{0.5, 0.35, true}, {0.15, 0.2, false}, {0.85, 0.2, false}, {0.3, 0.75, true}};
    return {};
}

using Colours = QStringList;

struct Expected
{
    const char *picture;
    Colours bands;   // top to bottom
    Colours stripes; // left to right
    const char *shape;
    const char *shapeColour; // the topmark's; empty: the shape of the buoy itself
};

// IALA R1001, The IALA Maritime Buoyage System: the colours, shapes and topmarks of every mark.
const QList<Expected> &expectations()
{
    const QString red = QStringLiteral("red"), green = QStringLiteral("green"), yellow = QStringLiteral("yellow"),
                  black = QStringLiteral("black"), white = QStringLiteral("white"), blue = QStringLiteral("blue");
    static const QList<Expected> all{
        {"port-lateral-a-can", {red}, {}, "can hull", ""},
        {"port-lateral-a-pillar", {red}, {}, "can", "red"},
        {"port-lateral-a-spar", {red}, {}, "can", "red"},
        {"port-lateral-b-can", {green}, {}, "can hull", ""},
        {"port-lateral-b-pillar", {green}, {}, "can", "green"},
        {"port-lateral-b-spar", {green}, {}, "can", "green"},
        {"starboard-lateral-a-cone", {green}, {}, "conical hull", ""},
        {"starboard-lateral-a-pillar", {green}, {}, "cone", "green"},
        {"starboard-lateral-a-spar", {green}, {}, "cone", "green"},
        {"starboard-lateral-b-cone", {red}, {}, "conical hull", ""},
        {"starboard-lateral-b-pillar", {red}, {}, "cone", "red"},
        {"starboard-lateral-b-spar", {red}, {}, "cone", "red"},
        {"preferred-starboard-a-can", {red, green, red}, {}, "can hull", ""},
        {"preferred-starboard-a-pillar", {red, green, red}, {}, "can", "red"},
        {"preferred-starboard-a-spar", {red, green, red}, {}, "can", "red"},
        {"preferred-starboard-b-can", {green, red, green}, {}, "can hull", ""},
        {"preferred-starboard-b-pillar", {green, red, green}, {}, "can", "green"},
        {"preferred-starboard-b-spar", {green, red, green}, {}, "can", "green"},
        {"preferred-port-a-cone", {green, red, green}, {}, "conical hull", ""},
        {"preferred-port-a-pillar", {green, red, green}, {}, "cone", "green"},
        {"preferred-port-a-spar", {green, red, green}, {}, "cone", "green"},
        {"preferred-port-b-cone", {red, green, red}, {}, "conical hull", ""},
        {"preferred-port-b-pillar", {red, green, red}, {}, "cone", "red"},
        {"preferred-port-b-spar", {red, green, red}, {}, "cone", "red"},
        {"north-cardinal-pillar", {black, yellow}, {}, "cones up", "black"},
        {"north-cardinal-spar", {black, yellow}, {}, "cones up", "black"},
        {"east-cardinal-pillar", {black, yellow, black}, {}, "cones base to base", "black"},
        {"east-cardinal-spar", {black, yellow, black}, {}, "cones base to base", "black"},
        {"south-cardinal-pillar", {yellow, black}, {}, "cones down", "black"},
        {"south-cardinal-spar", {yellow, black}, {}, "cones down", "black"},
        {"west-cardinal-pillar", {yellow, black, yellow}, {}, "cones point to point", "black"},
        {"west-cardinal-spar", {yellow, black, yellow}, {}, "cones point to point", "black"},
        {"isolated-danger-pillar", {black, red, black}, {}, "two spheres", "black"},
        {"isolated-danger-spar", {black, red, black}, {}, "two spheres", "black"},
        {"safe-water-spherical", {}, {red, white, red, white, red}, "sphere", "red"},
        {"safe-water-pillar", {}, {red, white, red, white, red}, "sphere", "red"},
        {"special-pillar", {yellow}, {}, "X", "yellow"},
        {"emergency-wreck-pillar", {}, {blue, yellow, blue, yellow}, "upright cross", "yellow"},
        {"emergency-wreck-spar", {}, {blue, yellow, blue, yellow}, "upright cross", "yellow"},
    };
    return all;
}

// The colours of the elements PREFIX-0, PREFIX-1, ... sampled where each lies in the whole picture.
Colours sampled(QSvgRenderer &svg, const QImage &picture, const QString &prefix, int scale)
{
    Colours colours;
    for (int i = 0;; ++i) {
        const auto inside = insideOf(svg, prefix + QString::number(i), scale);
        if (!inside)
            return colours;
        colours << colourName(picture.pixel(*inside));
    }
}

} // namespace

class MarkPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureShowsItsBandsAndTopmark_data();
    void everyPictureShowsItsBandsAndTopmark();
    void everyMarkHasAPictureAndWords();
    void noTwoMarksOfOneRegionLookAlike();
    void aListedStructureNamesItsBuoy_data();
    void aListedStructureNamesItsBuoy();
};

void MarkPicturesTest::everyPictureShowsItsBandsAndTopmark_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("scale");
    QTest::addColumn<Colours>("bands");
    QTest::addColumn<Colours>("stripes");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("shapeColour");
    for (const Expected &e : expectations())
        for (int scale : {1, 2})
            QTest::addRow("%s@%d", e.picture, scale) << QString::fromLatin1(e.picture) << scale << e.bands << e.stripes
                                                     << QString::fromLatin1(e.shape) << QString::fromLatin1(e.shapeColour);
}

void MarkPicturesTest::everyPictureShowsItsBandsAndTopmark()
{
    QFETCH(QString, picture);
    QFETCH(int, scale);
    QFETCH(Colours, bands);
    QFETCH(Colours, stripes);
    QFETCH(QString, shape);
    QFETCH(QString, shapeColour);

    QSvgRenderer svg(markPictureResource(picture));
    QVERIFY(svg.isValid());
    const QImage image = rendered(svg, scale);
    QCOMPARE(sampled(svg, image, QStringLiteral("band-"), scale), bands);
    QCOMPARE(sampled(svg, image, QStringLiteral("stripe-"), scale), stripes);

    const QString element = shapeColour.isEmpty() ? QStringLiteral("hull") : QStringLiteral("topmark");
    QVERIFY(svg.elementExists(element));
    const QRectF bounds = svg.boundsOnElement(element);
    const QList<Probe> probes = probesOf(shape);
    QVERIFY(!probes.isEmpty());
    for (const Probe &probe : probes) {
        const QPoint at(qRound((bounds.x() + probe.x * bounds.width()) * scale), qRound((bounds.y() + probe.y * bounds.height()) * scale));
        const QString found = colourName(image.pixel(at));
        const bool ink = shapeColour.isEmpty() ? found != u"none" : found == shapeColour;
        QVERIFY2(ink == probe.ink, qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(shape).arg(probe.x).arg(probe.y).arg(found)));
    }
}

void MarkPicturesTest::everyMarkHasAPictureAndWords()
{
    QSet<QString> expected;
    for (const Expected &e : expectations())
        expected.insert(QString::fromLatin1(e.picture));
    for (const Mark &mark : ialaMarks()) {
        const QList<MarkPicture> pictures = picturesOf(mark);
        QVERIFY2(!pictures.isEmpty(), qPrintable(mark.id));
        for (const MarkPicture &picture : pictures) {
            QVERIFY2(expected.contains(picture.name), qPrintable(picture.name));
            QVERIFY2(QSvgRenderer(markPictureResource(picture.name)).isValid(), qPrintable(picture.name));
            QCOMPARE(markOf(picture), &mark);
            QVERIFY(markPictureName(picture).startsWith(markText(mark.name)));
            QCOMPARE(markPictureName(picture).contains(regionName(mark.region)), mark.region != BuoyageRegion::Both);
            QVERIFY2(markPictureDescription(picture).contains(markText(mark.colours)), qPrintable(picture.name));
            QCOMPARE(markPictureDescription(picture).contains(markText(mark.topmark)), picture.topmark);
        }
    }
}

void MarkPicturesTest::noTwoMarksOfOneRegionLookAlike()
{
    for (const MarkPicture &a : markPictures()) {
        for (const MarkPicture &b : markPictures()) {
            if (a.mark == b.mark || !regionsMeet(markOf(a)->region, markOf(b)->region))
                continue;
            QVERIFY2(!lookAlike(a, b), qPrintable(a.name + u' ' + b.name));
        }
    }
}

void MarkPicturesTest::aListedStructureNamesItsBuoy_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("picture"); // empty: no drawing
    QTest::newRow("cardinal pillar") << "N. CARDINAL BY, pillar, topmark." << "north-cardinal-pillar";
    QTest::newRow("cardinal, no shape") << "W. CARDINAL YBY, topmark." << "west-cardinal-pillar";
    QTest::newRow("cardinal spar") << "S. CARDINAL YB, spar, topmark." << "south-cardinal-spar";
    QTest::newRow("a beacon is no buoy") << "E. CARDINAL BYB, beacon, topmark." << "";
    QTest::newRow("port, region A") << "PORT (A) R, spar." << "port-lateral-a-spar";
    QTest::newRow("port without its region") << "PORT R, pillar." << "";
    QTest::newRow("port without its shape") << "PORT (A) R" << "";
    QTest::newRow("preferred channel without its shape") << "PREFERRED CHANNEL TO PORT (A) GRG." << "";
    QTest::newRow("preferred channel") << "PREFERRED CHANNEL TO STARBOARD (A) RGR, pillar." << "preferred-starboard-a-pillar";
    QTest::newRow("safe water sphere") << "SAFE WATER RW, spherical." << "safe-water-spherical";
    QTest::newRow("isolated danger") << "ISOLATED DANGER BRB, pillar, topmark; 26." << "isolated-danger-pillar";
    QTest::newRow("special, a shape not drawn") << "SPECIAL Y, conical." << "";
    QTest::newRow("red can: port in region A") << "Red can buoy" << "port-lateral-a-can";
    QTest::newRow("red cone: starboard in region B") << "Red conical buoy" << "starboard-lateral-b-cone";
    QTest::newRow("green cone: starboard in region A") << "Green conical buoy" << "starboard-lateral-a-cone";
    QTest::newRow("a tower names no mark") << "White round tower; 20." << "";
}

void MarkPicturesTest::aListedStructureNamesItsBuoy()
{
    QFETCH(QString, structure);
    QFETCH(QString, picture);
    const MarkPicture *found = pictureOfStructure(structure);
    QCOMPARE(found ? found->name : QString(), picture);
}

QTEST_GUILESS_MAIN(MarkPicturesTest)
#include "tst_mark_pictures.moc"

#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace vardelume {

namespace {

QString firstInstalled(const QStringList &families)
{
    for (const QString &family : families)
        if (QFontDatabase::hasFamily(family))
            return family;
    return families.back();
}

QString installedFamily(QStringView family)
{
    if (family == u"MS Sans Serif")
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (family == u"Eras Bold ITC")
        return firstInstalled({QStringLiteral("Eras Bold ITC"), QStringLiteral("URW Gothic"),
                               QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    if (family == u"Arial")
        return firstInstalled({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return family.toString();
}

} // namespace

QFont layoutFont(QStringView family, double points, bool bold, bool italic)
{
    QFont font(installedFamily(family));
    // The layout counts 15 twips to a logical pixel, that is 96 logical pixels to the inch; a pixel size
    // keeps the text in step with it (point sizes would be rounded up, and text would outgrow its place).
    font.setPixelSize(int(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vardelume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <functional>

namespace vardelume {

namespace {

QString firstInstalled(const QStringList &families, const std::function<bool(const QString &)> &installed)
{
    for (const QString &family : families)
        if (installed(family))
            return family;
    return families.back();
}

bool installedHere(const QString &family)
{
    return QFontDatabase::hasFamily(family);
}

} // namespace

QString fontStandIn(QStringView family, const std::function<bool(const QString &)> &installed)
{
    if (family == u"MS Sans Serif")
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (family == u"Eras Bold ITC")
        return firstInstalled({QStringLiteral("Eras Bold ITC"), QStringLiteral("URW Gothic"),
                               QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, installed);
    // Arial's metric twins first: the labels were laid out for its widths ("Characteristics" and
    // "Very Quick" clip in a wider sans such as DejaVu Sans).
    if (family == u"Arial")
        return firstInstalled({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L"),
                               QStringLiteral("Helvetica"),
                               QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()},
                              installed);
    return family.toString();
}

QFont layoutFont(QStringView family, double points, bool bold, bool italic)
{
    QFont font(fontStandIn(family, installedHere));
    // The layout counts 15 twips to a logical pixel, that is 96 logical pixels to the inch; a pixel size
    // keeps the text in step with it (point sizes would be rounded up, and text would outgrow its place).
    font.setPixelSize(int(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vardelume

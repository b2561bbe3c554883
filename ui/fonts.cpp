#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace vardelume {

namespace {

QString firstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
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
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vardelume

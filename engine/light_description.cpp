// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/light_description.h"

#include "engine/lamp_pictures.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vardelume {

QString colourWordOfPicture(const QString &picturePath)
{
    struct Colour
    {
        const QString &file;
        const char *word;
    };
    static const Colour colours[] = {
        {WhiteLamp, QT_TRANSLATE_NOOP("LightDescription", "white")},
        {RedLamp, QT_TRANSLATE_NOOP("LightDescription", "red")},
        {GreenLamp, QT_TRANSLATE_NOOP("LightDescription", "green")},
        {BlueLamp, QT_TRANSLATE_NOOP("LightDescription", "blue")},
        {VioletLamp, QT_TRANSLATE_NOOP("LightDescription", "violet")},
        {YellowLamp, QT_TRANSLATE_NOOP("LightDescription", "yellow")},
    };
    const QString name = QFileInfo(picturePath).fileName();
    for (const Colour &colour : colours)
        if (colour.file.endsWith(name) && colour.file.size() == name.size() + 1) // the file literal's backslash
            return QCoreApplication::translate("LightDescription", colour.word);
    return {};
}

QString playDescription(const QString &characteristic, const QStringList &colours, const QString &period, int play,
                        int plays)
{
    QStringList parts{characteristic};
    QStringList named;
    for (const QString &colour : colours)
        if (!colour.isEmpty())
            named.append(colour);
    if (!named.isEmpty())
        parts.append(named.join(QCoreApplication::translate("LightDescription", " and ")));
    parts.append(QCoreApplication::translate("LightDescription", "%1 s").arg(period));
    return QCoreApplication::translate("LightDescription", "%1: period %2 of %3")
        .arg(parts.join(QStringLiteral(", ")))
        .arg(play)
        .arg(plays);
}

} // namespace vardelume

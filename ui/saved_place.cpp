// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/saved_place.h"

#include "engine/saved_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vardelume {

void restoreSavedPlace(QWidget &window, const QVariant &saved)
{
    if (!saved.isValid())
        return;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QByteArray geometry = saved.toByteArray();
    if (const QString problem = savedGeometryProblem(geometry, screens); !problem.isEmpty()) {
        qWarning("vardelume: %s (%s); it opens at its usual place", qPrintable(problem), qPrintable(window.objectName()));
        return;
    }
    window.restoreGeometry(geometry);
}

int savedChoice(const QVariant &saved, int count, int fallback, const char *setting)
{
    if (!saved.isValid())
        return fallback;
    bool whole = false;
    const int choice = saved.toInt(&whole);
    if (whole && choice >= 0 && choice < count)
        return choice;
    qWarning("vardelume: the setting %s is none of its %d choices: %s", setting, count, qPrintable(saved.toString()));
    return fallback;
}

std::optional<bool> flagOf(const QVariant &saved)
{
    if (saved.typeId() == QMetaType::Bool)
        return saved.toBool();
    const QString text = saved.toString().trimmed().toLower();
    if (text == u"true" || text == u"false")
        return text == u"true";
    return std::nullopt;
}

bool savedFlag(const QVariant &saved, bool fallback, const char *setting)
{
    if (!saved.isValid())
        return fallback;
    if (const std::optional<bool> flag = flagOf(saved))
        return *flag;
    qWarning("vardelume: the setting %s is neither true nor false: %s", setting, qPrintable(saved.toString()));
    return fallback;
}

} // namespace vardelume

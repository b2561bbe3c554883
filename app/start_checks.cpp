// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_checks.h"

#include <QCoreApplication>

namespace vardelume {

bool hasGraphicalSession(const QProcessEnvironment &environment, const QString &platform)
{
    const QString chosen = platform.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")) : platform;
    // "xcb:wayland" and the like: the platforms Qt tries, in turn.
    const QStringList tried = chosen.isEmpty() ? QStringList{} : chosen.split(u';', Qt::SkipEmptyParts);
    const auto named = [&environment](const char *variable) {
        return !environment.value(QString::fromLatin1(variable)).isEmpty();
    };
    if (tried.isEmpty())
        return named("DISPLAY") || named("WAYLAND_DISPLAY");
    for (const QString &one : tried) {
        const QString name = one.section(u':', 0, 0).trimmed();
        if (name == u"xcb" && named("DISPLAY"))
            return true;
        if (name.startsWith(u"wayland") && named("WAYLAND_DISPLAY"))
            return true;
        if (name != u"xcb" && !name.startsWith(u"wayland"))
            return true;
    }
    return false;
}

QString platformArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == u"-platform" || arguments.at(i) == u"--platform")
            return arguments.at(i + 1);
    return QString();
}

QString noGraphicalSessionLine()
{
    return QCoreApplication::translate(
        "CommandLine",
        "vardelume: the trainer's window needs a graphical session (X11 or Wayland), and none is here; "
        "without one, --help, --explain ENTRY and --lights-from POSITION answer on this terminal");
}

} // namespace vardelume

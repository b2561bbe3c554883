// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_owner.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <limits>

namespace vardelume {

namespace {

QHash<qint32, QPointer<QWidget>> &owners()
{
    static QHash<qint32, QPointer<QWidget>> table;
    return table;
}

} // namespace

qint32 helpOwnerHandle(QWidget *window)
{
    return window ? helpOwnerHandle(window, window->winId()) : 0;
}

qint32 helpOwnerHandle(QWidget *window, WId nativeId)
{
    if (!window)
        return 0;
    auto &table = owners();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        if (it.value() == window)
            return it.key();
    qint32 handle = 0;
    if (nativeId > 0 && nativeId <= WId(std::numeric_limits<qint32>::max())) {
        handle = qint32(nativeId);
    } else {
        // Below zero, where no native handle that fits lies.
        static qint32 next = 0;
        handle = --next;
    }
    table.insert(handle, window);
    return handle;
}

QWidget *helpOwnerWindow(qint32 handle)
{
    return owners().value(handle);
}

} // namespace vardelume

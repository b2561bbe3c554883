// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace vardelume::testing {

// Records the areas a widget paints, installed as its event filter.
struct PaintRecorder : QObject
{
    QList<QRegion> painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

} // namespace vardelume::testing

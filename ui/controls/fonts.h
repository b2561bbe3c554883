// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include <functional>

namespace vardelume {

// A window font by the name the layout gives it, the family chosen by fontStandIn.
QFont layoutFont(QStringView family, double points, bool bold = false, bool italic = false);

// The installed family that stands in for a family of the layout: Arial where installed, else a sans of
// the same metrics (Liberation Sans, Arimo, Nimbus Sans), else any other; "MS Sans Serif" as the
// desktop's sans-serif; "Eras Bold ITC" as a bold display sans that is here.
QString fontStandIn(QStringView family, const std::function<bool(const QString &)> &installed);

} // namespace vardelume

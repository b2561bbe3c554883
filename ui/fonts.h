#pragma once

#include <QFont>
#include <QStringView>

namespace vardelume {

// A window font by the name the layout gives it: Arial where installed (else its metric twin Liberation
// Sans), "MS Sans Serif" as the desktop's sans-serif, "Eras Bold ITC" as a bold display sans that is here.
QFont layoutFont(QStringView family, double points, bool bold = false, bool italic = false);

} // namespace vardelume

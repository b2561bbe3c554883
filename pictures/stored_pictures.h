#pragma once

#include <QString>
#include <QStringView>

namespace vardelume {

// The resource path of a picture stored with the windows, by its name: u"ship" gives ":/stored/ship.svg".
QString storedPicture(QStringView name);

} // namespace vardelume

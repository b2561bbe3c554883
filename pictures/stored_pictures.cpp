#include "pictures/stored_pictures.h"

namespace vardelume {

QString storedPicture(QStringView name)
{
    return QStringLiteral(":/stored/%1.svg").arg(name);
}

} // namespace vardelume

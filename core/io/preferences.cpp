// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/preferences.h"

#include <QStandardPaths>

namespace Preferences {

// Vorbly's folder inside the platform's writable configuration location.
QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/vorbly");
}

// Joins the file name to the folder with "/" and does not check it.
QString path(const QString &fileName)
{
    return folder() + u'/' + fileName;
}

} // namespace Preferences

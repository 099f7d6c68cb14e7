// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Preferences {
// The user's preferences folder, where the settings and dictionary files live:
// $XDG_CONFIG_HOME/vorbly (~/.config/vorbly).
QString folder();
QString path(const QString &fileName);
} // namespace Preferences

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/helpwindow.h"

#include <QApplication>

// How many help windows are on the screen: the program keeps at most one.
inline int visibleHelpWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Help *>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

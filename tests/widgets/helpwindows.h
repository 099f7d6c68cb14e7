// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/helpwindow.h"

#include <QApplication>

// How many help windows are on the screen: the program keeps at most one.
inline int visibleHelpWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow *>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

// The first visible label, button, text area or progress bar of the window that the
// window's edge cuts off, or nullptr when every one shows whole.
inline QWidget *cutOffControl(QWidget *window)
{
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        const bool control = child->inherits("QLabel") || child->inherits("QAbstractButton") ||
                             child->inherits("QTextEdit") || child->inherits("QProgressBar");
        if (control && child->isVisibleTo(window) &&
            !window->rect().contains(QRect(child->mapTo(window, QPoint(0, 0)), child->size())))
            return child;
    }
    return nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/aboutbox.h"

#include <QPointer>

namespace {
// Turns null once the window is deleted, so no dangling pointer outlives it.
QPointer<AboutBox> theWindow;
}

AboutBox *AboutBox::showWindow()
{
    if (!theWindow)
        theWindow = new AboutBox;
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

AboutBox *AboutBox::existing()
{
    return theWindow;
}

AboutBox::AboutBox()
{
    // Closing deletes the window; the next showWindow() then builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About..."));
}

AboutBox::~AboutBox() = default;

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/selftest.h"

#include <QPointer>

namespace {
// Turns null once the window is deleted, so existing() never returns a dead window.
QPointer<selfTest> theWindow;
}

selfTest *selfTest::showWindow()
{
    if (!theWindow)
        theWindow = new selfTest;
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

selfTest *selfTest::existing()
{
    return theWindow;
}

selfTest::selfTest()
{
    // Closing deletes the window; showWindow() then builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Self Test"));
}

selfTest::~selfTest() = default;

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help.h"

#include <QPointer>
#include <QTextEdit>

namespace {
// Turns null once the help window is deleted on close, so existing() returns null until
// showWindow() builds another.
QPointer<Help> theWindow;
}

Help *Help::showWindow()
{
    if (!theWindow)
        theWindow = new Help;
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

Help *Help::existing()
{
    return theWindow;
}

Help::Help()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    setMenuBar(new MenuBar2(this));
    m_textArea = new QTextEdit(this);
    setCentralWidget(m_textArea);
    // Ties the FilePrintHelp command to this window's handler, which goes through the static
    // printHelp().
    menuHandlers().AddMenuHandler(QStringLiteral("FilePrintHelp"),
                                  [this] { return _FilePrintHelp_Action(); });
}

Help::~Help() = default;

bool Help::printHelp()
{
    // Closing deletes the open help window and clears theWindow.
    if (theWindow)
        theWindow->close();
    return true;
}

bool Help::_FilePrintHelp_Action()
{
    return printHelp();
}

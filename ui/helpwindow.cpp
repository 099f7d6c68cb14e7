// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpwindow.h"

#include "ui/helpprinter.h"
#include "core/help/helptext.h"
#include "core/services.h"
#include "ui/windowing.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPrinter>
#include <QTextEdit>

namespace {
QPointer<Help> theWindow;
}

Help *Help::showWindow()
{
    if (!theWindow)
        theWindow = new Help;
    bringToFront(theWindow);
    return theWindow;
}

Help *Help::existing()
{
    return theWindow;
}

Help::Help()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

Help::~Help() = default;

void Help::Layout()
{
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    menuBar2 = new MenuBar(MenuTables::helpBar(), this);
    setMenuBar(menuBar2);
}

void Help::CreateControls()
{
    auto *content = new QWidget(this);
    content->setFixedSize(360, 300);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_textArea = new QTextEdit(content);
    m_textArea->setAccessibleName(QStringLiteral("Help text"));
    m_textArea->setAccessibleDescription(
        QStringLiteral("How to play Vorbly; you may edit the text before you print it"));
    m_textArea->setObjectName(QStringLiteral("TextArea1"));
    m_textArea->setAccessibleName(QStringLiteral("Help text"));
    m_textArea->setGeometry(20, 20, 320, 260);
    m_textArea->setAcceptRichText(false);
    m_textArea->setTabChangesFocus(true);
    m_textArea->installEventFilter(this);
    m_textArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textArea->setLineWrapMode(QTextEdit::WidgetWidth);
    // A word longer than the area's width wraps too, so nothing needs sideways scrolling.
    m_textArea->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QPalette palette = m_textArea->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    // The selection is drawn in the inactive colours while the area has no focus: hide it.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    m_textArea->setPalette(palette);

    m_textArea->setPlainText(HelpText::toDisplay(HelpText::stored()));
    m_textArea->setFocus();
}

void Help::AddMenuHandlers()
{
    menuHandlers().add(QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
}

void Help::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The window is deleted later; from now on it counts as gone, edits and all.
    if (event->isAccepted() && theWindow == this)
        theWindow = nullptr;
}

bool Help::eventFilter(QObject *watched, QEvent *event)
{
    // Tab moves the focus; the text area is the only stop, and Qt would then type the tab.
    if (watched == m_textArea && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Help::printHelp()
{
    // Formed before the dialog, so every page shows the moment the command started.
    const QString stamp = HelpPrinter::timeAndDate(QDateTime::currentDateTime());

    QPrinter printer(QPrinter::HighResolution);
    if (Services::printing().choosePrinter(printer)) {
        // Without an open window the stored text is printed as a new window would hold it,
        // without showing one for the moment of printing.
        const QString text = theWindow
                                 ? HelpText::fromDisplay(theWindow->TextArea1()->toPlainText())
                                 : HelpText::stored();
        if (!HelpPrinter::print(printer, text, stamp))
            Services::messages().message(QStringLiteral("The help text could not be printed."));
    }

    if (theWindow)
        theWindow->close();
    return true;
}

bool Help::_FilePrintHelp_Action()
{
    return printHelp();
}

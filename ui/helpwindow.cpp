// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpwindow.h"

#include "core/help/helptext.h"
#include "core/i18n/interfacelanguage.h"
#include "ui/helpprinter.h"
#include "ui/windowing.h"

#include <QAction>
#include <QKeyEvent>
#include <QLayout>
#include <QTextDocument>
#include <QTextEdit>

HelpWindow::HelpWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Help"));
    setPlainWindowFlags(this, WindowButton::Close);
    m_menuBar = new MenuBar(MenuTables::helpBar(), this);
    setMenuBar(m_menuBar);
    createControls();
    connect(m_menuBar->use(Command::PrintHelp), &QAction::triggered, this, &HelpWindow::printHelp);
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::helpText()
{
    return HelpText::stored(interfaceLanguage());
}

void HelpWindow::createControls()
{
    auto *content = new QWidget(this);
    content->setFixedSize(360, 300);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_textArea = new QTextEdit(content);
    m_textArea->setObjectName(QStringLiteral("TextArea1"));
    m_textArea->setAccessibleName(tr("Help text"));
    m_textArea->setAccessibleDescription(
        tr("How to play Vorbly; you may edit the text before you print it"));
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

    m_textArea->setPlainText(HelpText::toDisplay(helpText()));
    m_textArea->setFocus();
}

QString HelpWindow::text() const
{
    // toPlainText() would turn non-breaking spaces into plain ones, where a printed line
    // could then break ("27 000", "« .txt »").
    return HelpText::fromDisplay(m_textArea->document()->toRawText());
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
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

bool HelpWindow::printHelp()
{
    HelpPrinter::askAndPrint(text());
    close();
    return true;
}

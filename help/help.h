// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/menus.h"

#include <QMainWindow>

class QTextEdit;

// The help window: the help text in an editable, scrolling text area, and MenuBar2.
class Help final : public QMainWindow, public MenuHandlerOwner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Help)

public:
    // The open help window, or a new one; shown and brought to the front.
    static Help *showWindow();
    static Help *existing();
    ~Help() override;

    QTextEdit *TextArea1() const { return m_textArea; }

    // The print command of both menu bars: prints the help window's text, then closes
    // the help window. Always consumes the command.
    static bool printHelp();
    bool _FilePrintHelp_Action();

private:
    Help();

    QTextEdit *m_textArea = nullptr;
};

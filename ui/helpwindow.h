// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/menus.h"

#include <QMainWindow>

class QTextEdit;

// The help window: the help text in an editable, scrolling text area, and MenuBar2. One
// instance at most; edits live as long as the window.
class Help final : public QMainWindow, public MenuHandlerOwner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Help)

public:
    // The open help window, or a new one; shown and brought to the front.
    static Help *showWindow();
    // The open help window, or nullptr once it has been closed.
    static Help *existing();
    ~Help() override;

    QTextEdit *TextArea1() const { return m_textArea; }

    // The print command of both menu bars: prints the open help window's text (or the
    // stored help text when none is open), then closes the help window. Always consumes
    // the command.
    static bool printHelp();
    bool _FilePrintHelp_Action();

    MenuBar *menuBar2 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Help();
    void Layout();
    void CreateControls();
    void AddMenuHandlers();

    QTextEdit *m_textArea = nullptr;
};

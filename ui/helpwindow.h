// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/menus.h"

#include <QMainWindow>

class QTextEdit;

// The help window: the help text in an editable, scrolling text area, under the help menu
// bar. Edits live as long as the window; it deletes itself when closed.
class HelpWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // The help text as a new window shows it and File > Print Help prints it without a
    // window: in the language of the interface.
    static QString helpText();

    // The text as it stands in the window, edits and all, in the stored form.
    QString text() const;

    QTextEdit *textArea() const { return m_textArea; }
    MenuBar *bar() const { return m_menuBar; }

    // File > Print Help in this window: prints the text as it stands here, edits and all,
    // then closes the window. Always consumes the command.
    bool printHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();

    MenuBar *m_menuBar = nullptr;
    QTextEdit *m_textArea = nullptr;
};

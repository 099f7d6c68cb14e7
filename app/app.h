// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The application object: builds the menu handlers and starts the game in its order.
class App final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    App();
    ~App() override;

    // Runs once the framework has started: calls Initialize.
    void Event_Open();
    void Initialize();

    bool _HelpAbout_Action();

    // Starts the speech engine in the background when the window is first put to use
    // (activated, the pointer over it, a key, a click), so that the engine is ready by the
    // first "New Word"; a run in which nobody uses the window loads no engine and voices.
    static void warmUpSpeechOnFirstUse(QWidget *window);

    // Quits as the File menu's Quit does: the main window closes, which saves the settings
    // and the word list and ends the run.
    static void quit();

private:
    void _ApplicationAddMenuHandlers();

    // --- Help, About, Self Test and the update check
public:
    // The help window; an open one is brought to the front with its edits.
    class HelpWindow *showHelp();
    // File > Print Help in the main window: prints the open help window's text, or the
    // stored help text when none is open, then closes the help window. Always consumes the
    // command.
    bool printHelp();
    class AboutWindow *showAbout();
    class SelfTestWindow *showSelfTest();
    // The Self Test window's "Check for Updates": closes that window and runs the check in
    // the modal update window; returns when the check has ended.
    void checkForUpdates();
    // The window of each kind while it is open, for tests.
    HelpWindow *helpWindow() const;
    AboutWindow *aboutWindow() const;
    SelfTestWindow *selfTestWindow() const;
    class UpdateWindow *updateWindow() const;
    // Until the main window's own signals are wired in the composition: its Help, Check
    // Now and Print Help commands open these windows.
    void connectHelpCommands(class Window1 *main);

private:
    QPointer<HelpWindow> m_helpWindow;
    QPointer<AboutWindow> m_aboutWindow;
    QPointer<SelfTestWindow> m_selfTestWindow;
    QPointer<UpdateWindow> m_updateWindow;
};

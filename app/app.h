// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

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
};

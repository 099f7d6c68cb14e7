// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/aboutwindow.h"
#include "ui/classwindow.h"
#include "ui/helpwindow.h"
#include "ui/learnersdialog.h"
#include "ui/mainwindow.h"
#include "ui/progresswindow.h"
#include "ui/schooldialog.h"
#include "ui/selftestwindow.h"
#include "ui/speechsettingsdialog.h"
#include "ui/updatewindow.h"
#include "ui/wordlistwindow.h"

#include "core/progress/players.h"
#include "core/progress/progressrecord.h"
#include "core/school/answersender.h"
#include "core/speech/speechsettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ClassSource;
class Game;
class QSqlDatabase;
class QWidget;
class Random;

// The composition root: makes the game and the windows, connects the game to the services,
// and opens windows when they are asked for.
class App final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    // The game draws from random and keeps its files in folder; the learners' record is the
    // database at progressPath (progress.sqlite in folder when none is given).
    App(std::unique_ptr<Random> random, const QString &folder, const QString &progressPath = {});
    // The program's own: system randomness, the user's preferences folder.
    App();
    ~App() override;

    // Loads the word list and the settings, checks them, and shows the main window.
    void start();

    Game &game() const { return *m_game; }
    MainWindow *mainWindow() const { return m_mainWindow; }
    WordListWindow *wordListWindow() const { return m_wordListWindow; }

    // The learners' record, opened when it is first needed.
    ProgressRecord &progress();
    // The learner who is playing: the one chosen last, or on the first start a learner named
    // after the login.
    qint64 learner();
    QString learnerName();
    void setLearner(qint64 learner);
    // File > Progress...: the playing learner's progress, one window at most.
    ProgressWindow *showProgress();
    ProgressWindow *progressWindow() const;
    // File > Learners...: the modal dialog that adds, chooses, renames and deletes learners.
    void showLearners();
    // File > School...: the modal dialog of the school's server; saved or left, the program
    // plays by it at once.
    void showSchool();

    // How long after a failed question the server is asked again whose login this is.
    static constexpr int RoleRetryMs = 5000;

    // The school's login: File > Class... is offered once the server says the login is a
    // teacher's (asked again every RoleRetryMs while it cannot say). setUp names the server,
    // database and login of each connection to it.
    void setSchoolLogin(std::function<void(QSqlDatabase &)> setUp);
    // As setSchoolLogin, with the source of the class window's figures given.
    void setClassSource(std::unique_ptr<ClassSource> source);
    // File > Class...: the teacher's classes, one window at most.
    ClassWindow *showClass();
    ClassWindow *classWindow() const;

    // The menu's "Show Maintenance": the word list window, made if need be, at its place and
    // in front.
    WordListWindow *showWordList();

    // The help window; an open one is brought to the front with its edits.
    HelpWindow *showHelp();
    // File > Print Help in the main window: prints the open help window's text, or the
    // stored help text when none is open, then closes the help window. Always consumes the
    // command.
    bool printHelp();
    AboutWindow *showAbout();
    // Edit > Preferences...: the modal speech settings dialog, shown without waiting for it.
    SpeechSettingsDialog *showSpeechSettings();
    // The learner's speech choice in force, read from speech.txt at start-up.
    SpeechSettings speechSettings() const { return m_speechSettings; }
    QString speechSettingsPath() const;
    SelfTestWindow *showSelfTest();
    // The Self Test window's "Check for Updates": closes that window and runs the check in
    // the modal update window; returns when the check has ended.
    void checkForUpdates();

    // The window of each kind while it is open.
    HelpWindow *helpWindow() const;
    AboutWindow *aboutWindow() const;
    SelfTestWindow *selfTestWindow() const;
    UpdateWindow *updateWindow() const;
    SpeechSettingsDialog *speechSettingsDialog() const;

    // Quits as the File menu's Quit does: the main window closes, which saves the settings
    // and the word list and ends the run.
    void quit();

    // Starts the speech engine in the background when the window is first put to use
    // (activated, the pointer over it, a key, a click), so that the engine is ready by the
    // first "New Word"; a run in which nobody uses the window loads no engine and voices.
    static void warmUpSpeechOnFirstUse(QWidget *window);

private:
    // The copy step and the hints, as the preferences choose them, given to the game.
    void applyLearningChoices();
    void connectApplicationCommands();
    // The speech service, given the learner's choice before its first use.
    Speech &speech();
    void connectGameToServices();
    // The empty-list check's request: the word list window in view, where it stands if it
    // is open already.
    void bringWordListIntoView();
    WordListWindow *makeWordListWindow();
    void endRun();

    QString learnerFilePath() const;
    void recordAnswer(const AnswerRecord &finished);
    // At the end of the run: answers the record could not take are kept aside, and the
    // learner is told where.
    void keepWaitingAnswers();
    // With a school's server set in the preferences folder: the school's login plays, and
    // the answers go to the server.
    void joinSchool();
    QStringList practiceWords();

    std::unique_ptr<Random> m_random;
    Game *m_game;
    QString m_progressPath;
    QString m_folder;
    SpeechSettings m_speechSettings;
    bool m_speechSettingsApplied = false;
    std::unique_ptr<ProgressRecord> m_progress;
    std::unique_ptr<Players> m_players;
    std::unique_ptr<AnswerSender> m_sender;
    QPointer<MainWindow> m_mainWindow;
    QPointer<WordListWindow> m_wordListWindow;
    QPointer<HelpWindow> m_helpWindow;
    QPointer<AboutWindow> m_aboutWindow;
    QPointer<SelfTestWindow> m_selfTestWindow;
    QPointer<UpdateWindow> m_updateWindow;
    QPointer<ProgressWindow> m_progressWindow;
    std::unique_ptr<ClassSource> m_classSource;
    quint64 m_roleRequest = 0;
    QMetaObject::Connection m_classCommand;
    QPointer<ClassWindow> m_classWindow;
    QPointer<SpeechSettingsDialog> m_speechSettingsDialog;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/answer.h"
#include "core/game/level.h"
#include "ui/menus.h"
#include "ui/windowing.h"

#include <QMainWindow>

#include <iterator>

class AttemptView;
class Game;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The main window, where the game is played: it shows the game and hands it what the
// learner does. The answer's colours and the timed displays of the word and of "Correct"
// are its own.
class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(Game &game, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Stands where the settings file says, kept on the screen's usable part.
    void moveToSavedPosition();
    // An empty answer field, with "New Word" as the button that Return presses.
    void resetAnswer();

    QLineEdit *answerField() const { return m_answerField; }
    QPushButton *newWordButton() const { return m_newWordButton; }
    QPushButton *enterButton() const { return m_enterButton; }
    QPushButton *sayAgainButton() const { return m_sayAgainButton; }
    QPushButton *showWordButton() const { return m_showWordButton; }
    QPushButton *supportButton() const { return m_supportButton; }
    QRadioButton *levelButton(Level level) const;
    QPushButton *defaultButton() const { return m_default.button(); }
    // The shown word with the last attempt marked under it.
    AttemptView *attemptView() const { return m_attemptView; }
    // "Now type it once.", while the copy of the shown word is waited for.
    QLabel *copyPrompt() const { return m_copyPrompt; }
    // The letters right so far, after a wrong try, when hints are on.
    QLabel *hintLabel() const { return m_hintLabel; }
    MenuBar *menus() const { return m_menuBar; }

signals:
    void wordListRequested();
    void helpRequested();
    void printHelpRequested();
    void updateCheckRequested();
    void speechSettingsRequested();
    // The window was closed: the run ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void fitCaptions(QWidget *central, QWidget *content);
    void createActions();
    void showLevel(Level level);
    void showApplause(bool on);

    void newWord();
    void enter();
    void showReaction(Reaction reaction);
    void sayAgain();
    void showWord();
    void showShownWord(const QString &word, const QString &lastAttempt);
    void showCopying(bool on);
    void askForCopy();
    void showHint(const QString &hint);
    void endShownWord();
    void endCorrect();
    void setAnswerColor(const QColor &color);

    Game &m_game;
    MenuBar *m_menuBar = nullptr;
    QLineEdit *m_answerField = nullptr;
    QPushButton *m_newWordButton = nullptr;
    QPushButton *m_enterButton = nullptr;
    QGroupBox *m_levelBox = nullptr;
    QRadioButton *m_levelButtons[std::size(Levels::all)] = {};
    QPushButton *m_sayAgainButton = nullptr;
    QPushButton *m_showWordButton = nullptr;
    QPushButton *m_supportButton = nullptr;
    AttemptView *m_attemptView = nullptr;
    QLabel *m_copyPrompt = nullptr;
    QLabel *m_hintLabel = nullptr;
    // How long the word stays shown, and how long "Correct" does.
    QTimer *m_shownWordTimer = nullptr;
    QTimer *m_correctTimer = nullptr;
    DefaultButton m_default;
    bool m_closed = false;
};

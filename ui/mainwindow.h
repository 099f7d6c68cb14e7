// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/level.h"
#include "ui/menus.h"
#include "ui/windowing.h"

#include <QMainWindow>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The main window, where the game is played. One instance for the whole run.
class Window1 final : public QMainWindow, public MenuHandlerOwner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Window1)

public:
    // The window, created on first reference; its Event_Open runs before it is first shown.
    static Window1 *instance();
    static Window1 *existing();
    ~Window1() override;

    Level selectedLevel() const;
    // Selects the level's radio button; its level-change handler runs at once.
    void selectLevel(Level level);
    QPushButton *defaultButton() const { return m_default.button(); }

    void CheckDictionaryData();
    void CountWords();
    void SpeakWord();
    void getPlist();
    void savePlist();

    void GetNewWord_Action();
    void Enter_Action();
    void SayAgain_Action();
    void ShowWord_Action();
    void Timer1_Action();
    void Timer2_Action();
    void MyTry_TextChange();
    void Easy_Action();
    void Medium_Action();
    void Hard_Action();
    void Hardest_Action();
    void Mixed_Action();
    void PushButton1_Action();

    bool _ShortcutsNewWord_Action();
    bool _ShortcutsSayitAgain_Action();
    bool _ShortcutsShowWord_Action();
    bool _ApplauseOn_Action();
    bool _ApplauseOff_Action();
    bool _WordMaintenanceOpen_Action();
    bool _HelpShow_Action();
    bool _CheckforUpdateCheckNow_Action();
    bool _FilePrintHelp_Action();

    static QString settingsPath();

    QLineEdit *MyTry = nullptr;
    QPushButton *GetNewWord = nullptr;
    QPushButton *Enter = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *Easy = nullptr;
    QRadioButton *Medium = nullptr;
    QRadioButton *Hard = nullptr;
    QRadioButton *Hardest = nullptr;
    QRadioButton *Mixed = nullptr;
    QPushButton *SayAgain = nullptr;
    QPushButton *ShowWord = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QPushButton *PushButton1 = nullptr;
    MenuBar *menuBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Window1();
    void createControls();
    void AddMenuHandlers();
    void Event_Open();
    void Event_Close();
    void levelChanged();
    void setTryColor(const QColor &color);
    void setApplause(bool on);
    QRadioButton *levelButton(Level level) const;

    DefaultButton m_default;
    bool m_closed = false;
    bool m_settingsFailureShown = false;
};

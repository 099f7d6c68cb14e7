// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowing.h"

#include <QWidget>

#include <functional>
#include <optional>

class Game;
class QComboBox;
class MenuBar;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class WordView;

// The word list window: shows the game's word list and hands the user's edits to the game.
// Above the list, the learner's word lists: the one in use, its language, and commands to
// make, rename, delete and import lists. Made when the user opens it and gone when closed;
// closing it applies the game's rules for a finished list and saves it.
class WordListWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordListWindow)

public:
    explicit WordListWindow(Game &game, QWidget *parent = nullptr);
    ~WordListWindow() override;

    // Asks the user for a list's name (a modal QInputDialog); none when the user cancels.
    // Tests put a script in its place.
    using AskName =
        std::function<std::optional<QString>(const QString &title, const QString &text)>;
    AskName askName;
    // Asks for a new list's language among the languages' names, starting at `current`
    // (a modal QInputDialog); the code chosen, or none when the user cancels.
    using AskLanguage = std::function<std::optional<QString>(const QString &current)>;
    AskLanguage askLanguage;

    // A count as the count label shows it: 47555 as "47,555".
    static QString formatCount(int count);

    WordView *listView() const { return m_listView; }
    QLabel *countLabel() const { return m_countLabel; }
    QLineEdit *newWordField() const { return m_newWordField; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *builtInSetButton() const { return m_builtInSetButton; }
    QPushButton *keepLongWordsButton() const { return m_keepLongWordsButton; }
    QPushButton *loadButton() const { return m_loadButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *defaultButton() const { return m_default.button(); }
    MenuBar *menus() const { return m_menuBar; }
    QComboBox *listChooser() const { return m_listChooser; }
    QComboBox *languageChooser() const { return m_languageChooser; }
    QPushButton *newListButton() const { return m_newListButton; }
    QPushButton *renameListButton() const { return m_renameListButton; }
    QPushButton *deleteListButton() const { return m_deleteListButton; }
    QPushButton *importListButton() const { return m_importListButton; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    QWidget *createListControls();
    void showLists();
    void chooseList(int index);
    void chooseLanguage(int index);
    void newList();
    void renameList();
    void deleteList();
    void importList();
    void showCount();
    void addWord();
    void deleteWord();
    void clearList();
    void loadFile();
    void saveFile();

    Game &m_game;
    MenuBar *m_menuBar = nullptr;
    WordView *m_listView = nullptr;
    QLabel *m_countCaption = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QLineEdit *m_newWordField = nullptr;
    QPushButton *m_builtInSetButton = nullptr;
    // Keeps only the long words; it lies outside the window and is never shown.
    QPushButton *m_keepLongWordsButton = nullptr;
    QFrame *m_upperSeparator = nullptr;
    QFrame *m_lowerSeparator = nullptr;
    QPushButton *m_loadButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QComboBox *m_listChooser = nullptr;
    QComboBox *m_languageChooser = nullptr;
    QPushButton *m_newListButton = nullptr;
    QPushButton *m_renameListButton = nullptr;
    QPushButton *m_deleteListButton = nullptr;
    QPushButton *m_importListButton = nullptr;
    DefaultButton m_default;
    bool m_closing = false;
};

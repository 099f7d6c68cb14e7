// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowing.h"

#include <QWidget>

class MenuBar;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class WordList;
class WordView;

// The word maintenance window. It owns the word list for the whole run: one instance,
// hidden most of the time; opening it loads the list, closing it saves the list.
class Maintenance final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Maintenance)

public:
    // The window, created hidden on first reference with its list loaded. After a close
    // the next reference creates a new one, which reads the list back.
    static Maintenance *instance();
    static Maintenance *existing();
    ~Maintenance() override;

    WordList &list() const { return *m_words; }
    static QString dictionaryPath();
    // A count as the count label shows it: 47555 as "47,555".
    static QString formatCount(int count);

    void getPlistDictionary();
    bool savePlistDictionary();
    void getNewFileData();
    bool saveFileData();
    void addEasyWords();
    void CheckForEasyWords();

    void Wordwell_CellClick();
    void DeleteWord_Action();
    void AddWord_Action();
    void NewWord_TextChange();
    void Default_Action();
    void EditTable_Action();
    void LoadFile_Action();
    void SaveFile_Action();
    void ClearTable_Action();

    QPushButton *defaultButton() const { return m_default.button(); }

    WordView *Wordwell = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *NumWords = nullptr;
    QPushButton *DeleteWord = nullptr;
    QPushButton *AddWord = nullptr;
    QLineEdit *NewWord = nullptr;
    QLabel *Count = nullptr;
    QPushButton *Default = nullptr;
    // The default set, never shown: it lies outside the window, as do Count and EditTable.
    QListView *Wordwell2 = nullptr;
    QFrame *Separator1 = nullptr;
    QPushButton *EditTable = nullptr;
    QFrame *Separator2 = nullptr;
    QPushButton *LoadFile = nullptr;
    QPushButton *SaveFile = nullptr;
    QPushButton *ClearTable = nullptr;
    MenuBar *menuBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Maintenance();
    void createControls();
    void Event_Open();
    void Event_Close();
    void useDefaultWords();
    void showCount();
    void listChangedByUser();
    void reportUnreadableDictionary(const QString &error);
    void reportFailedSave(const QString &path, const QString &error);
    static QString documentsFolder();

    WordList *m_words = nullptr;
    WordList *m_defaults = nullptr;
    DefaultButton m_default;
    // The dictionary file exists but could not be read: it is not overwritten until the
    // user changes the list.
    bool m_keepDictionaryFile = false;
    bool m_closing = false;
    bool m_closed = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QListView;
class WordList;

// The word maintenance window. It owns the word list for the whole run: one instance,
// hidden most of the time; opening it loads the list, closing it saves the list.
class Maintenance final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Maintenance)

public:
    // The window, created hidden on first reference with its list loaded.
    static Maintenance *instance();
    static Maintenance *existing();
    ~Maintenance() override;

    WordList &list() const { return *m_words; }
    static QString dictionaryPath();

    void getPlistDictionary();
    bool savePlistDictionary();

    QListView *Wordwell = nullptr;
    QLabel *NumWords = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Maintenance();
    void Event_Open();
    void Event_Close();
    void Default_Action();
    void showCount();

    WordList *m_words = nullptr;
    bool m_closed = false;
};

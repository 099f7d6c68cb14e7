// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

// How the maintenance window shows a word list: a list box of one column, without headings,
// with a line under every row. It is a table underneath because a QListView lays out all its
// rows again after every insertion, move or removal, where a table whose rows share one fixed
// height only shifts them: adding a word to a long list stays cheap.
class WordView final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordView)

public:
    explicit WordView(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Home and End go to the first and the last word, as in a list.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void fitRowsToFont();

    // Whether the row height follows the current font and style. It is worked out when the
    // view is shown, not when its font is set: the list is made hidden at start-up.
    bool m_rowsFitted = false;
};

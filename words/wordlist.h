// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The word list: one column of words, rows counted from 0. It enforces no rule on its words;
// each way into the list applies its own. Views show it through the item model interface.
class WordList final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordList)

public:
    explicit WordList(QObject *parent = nullptr);

    int ListCount() const { return int(m_words.size()); }
    QString Cell(int row, int column = 0) const;
    void AddRow(const QString &word);
    void RemoveRow(int row);
    void DeleteAllRows();
    // Orders the rows by SortedColumn in that column's direction; with no sort column
    // (SortedColumn -1) the rows stay where they are.
    void Sort();

    int SortedColumn = -1;
    void setColumnSortDirection(int column, int direction);
    int ColumnSortDirection(int column) const;

    // Whole-list operations, one model reset each.
    const QStringList &words() const { return m_words; }
    void setWords(QStringList words);
    void appendWords(const QStringList &words);
    // Removes every row for which remove(word) is true, keeping the order of the rest.
    template<typename Pred> int removeRowsIf(Pred remove);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void resetTo(QStringList words);

    QStringList m_words;
    int m_direction = 1;
    // Rows [0, m_sortedPrefix) are known to be in ascending order; lets an add to a sorted
    // list move one row instead of sorting them all.
    qsizetype m_sortedPrefix = 0;
};

template<typename Pred> int WordList::removeRowsIf(Pred remove)
{
    QStringList kept = m_words;
    const auto removed = kept.removeIf(remove);
    if (removed > 0)
        resetTo(std::move(kept));
    return int(removed);
}

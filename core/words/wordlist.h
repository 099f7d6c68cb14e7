// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

// The word list: one column of words, rows counted from 0. It enforces no rule on its words;
// each way into the list applies its own. Views show it through the item model interface.
class WordList final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordList)

public:
    explicit WordList(QObject *parent = nullptr);

    int count() const { return int(m_words.size()); }
    // The word in that row, or an empty text for a row the list does not have.
    QString word(int row) const;
    void add(const QString &word);
    void removeRow(int row);
    void clear();
    // Puts the rows in ascending order and keeps them so: every later sort() orders them
    // again.
    void sortAscending();
    // Orders the rows again when sortAscending() has chosen the order; until then the rows
    // stay where they are.
    void sort();
    // The model's sort(column, order) stays callable beside it; views never call it here.
    using QAbstractListModel::sort;

    // A sentence that shows the word in that row at work, as its file gave it; empty when it
    // has none. Words are shown without it.
    QString sentence(int row) const;
    // The sentences by word: every row with that word shares it.
    const QHash<QString, QString> &sentences() const { return m_sentences; }

    // Whole-list operations, one model reset each.
    const QStringList &words() const { return m_words; }
    void setWords(QStringList words, QHash<QString, QString> sentences = {});
    void appendWords(QStringList words);
    // Removes every row for which remove(word) is true, keeping the order of the rest.
    // One pass over the list, in place.
    template<typename Pred> int removeRowsIf(Pred remove);

    // The rows whose words have from shortest to longest characters (Spelling::length), in order.
    // Worked out once after each change of the list, so that choosing among them again costs
    // nothing.
    QList<int> rowsOfLengths(qsizetype shortest, qsizetype longest) const;
    // Spelling::length of the word in that row (which must exist), remembered with the row.
    qsizetype length(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void resetTo(QStringList words);
    qsizetype sortedPrefix() const;
    // Forgets what was worked out from the rows; every change of m_words calls it. The
    // lengths of the words are kept where the change keeps them in step (forgetLengths()
    // where it does not): an added or deleted word then costs no lengths worked out again.
    void changed() { m_rowsOfLengths.clear(); }
    void forgetLengths() { m_lengths.clear(); }
    // m_lengths is either empty or has a slot for every row.
    bool lengthsKept() const { return !m_lengths.empty(); }

    // Drops the sentences of words no row has any more.
    void forgetSentencesOfRemovedWords();

    QStringList m_words;
    QHash<QString, QString> m_sentences;
    bool m_keptInOrder = false;
    // Rows [0, m_sortedPrefix) are known to be in ascending order; lets an add to a sorted
    // list move one row instead of sorting them all. A new list is looked at only when an
    // add or a sort first needs it (UnknownOrder until then), so loading pays nothing.
    static constexpr qsizetype UnknownOrder = -1;
    mutable qsizetype m_sortedPrefix = 0;
    struct RowsOfLengths {
        qsizetype shortest;
        qsizetype longest;
        QList<int> rows;
    };
    mutable std::vector<RowsOfLengths> m_rowsOfLengths;
    // Spelling::length of each row, worked out when first needed (UnknownLength until then):
    // a pick reads a number here instead of the word's characters.
    static constexpr qint32 UnknownLength = -1;
    mutable std::vector<qint32> m_lengths;
};

template<typename Pred> int WordList::removeRowsIf(Pred remove)
{
    const auto first = std::find_if(m_words.cbegin(), m_words.cend(), remove);
    if (first == m_words.cend())
        return 0;
    const qsizetype from = first - m_words.cbegin();
    const bool wasSorted = m_sortedPrefix == m_words.size();
    beginResetModel();
    const auto kept = std::remove_if(m_words.begin() + from, m_words.end(), remove);
    const qsizetype removed = m_words.end() - kept;
    m_words.erase(kept, m_words.end());
    changed();
    forgetLengths();
    // What is left of a sorted list is still sorted.
    m_sortedPrefix = wasSorted ? m_words.size() : UnknownOrder;
    forgetSentencesOfRemovedWords();
    endResetModel();
    return int(removed);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordlist.h"

#include "core/words/spelling.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

WordList::WordList(QObject *parent)
    : QAbstractListModel(parent)
{}

// Any row out of range gives empty text rather than an assertion.
QString WordList::word(int row) const
{
    if (row < 0 || row >= m_words.size())
        return {};
    return m_words.at(row);
}

// Sentences are keyed by the word's text, so duplicate words share one sentence.
QString WordList::sentence(int row) const
{
    if (row < 0 || row >= m_words.size() || m_sentences.isEmpty())
        return {};
    return m_sentences.value(m_words.at(row));
}

// Rebuilds the table from the current words, so only sentences of words still in the list remain;
// the cost grows with the list size.
void WordList::forgetSentencesOfRemovedWords()
{
    if (m_sentences.isEmpty())
        return;
    QHash<QString, QString> kept;
    for (const QString &word : std::as_const(m_words)) {
        if (const auto found = m_sentences.constFind(word); found != m_sentences.cend())
            kept.insert(word, *found);
    }
    m_sentences = std::move(kept);
}

// m_sortedPrefix caches the length of the ascending run that starts at row 0, and is worked out
// only when it is UnknownOrder. Example: ["a", "c", "b"] gives 2.
qsizetype WordList::sortedPrefix() const
{
    if (m_sortedPrefix == UnknownOrder)
        m_sortedPrefix = std::is_sorted_until(m_words.cbegin(), m_words.cend()) - m_words.cbegin();
    return m_sortedPrefix;
}

void WordList::add(const QString &word)
{
    const int row = int(m_words.size());
    // Worked out before the append, because it needs the old count and the old last word. Example:
    // adding "cat" to a sorted ["ant", "bee"] makes the prefix 3, while adding "ape" leaves it at
    // 2.
    const bool stillSorted = sortedPrefix() == row && (row == 0 || !(word < m_words.constLast()));
    beginInsertRows({}, row, row);
    m_words.append(word);
    // An unknown slot keeps the cached lengths lined up row for row.
    if (lengthsKept())
        m_lengths.push_back(UnknownLength);
    changed();
    endInsertRows();
    if (stillSorted)
        m_sortedPrefix = row + 1;
}

void WordList::removeRow(int row)
{
    if (row < 0 || row >= m_words.size())
        return;
    beginRemoveRows({}, row, row);
    const QString removed = m_words.takeAt(row);
    // A word added again later comes without the sentence it had.
    if (m_sentences.contains(removed) && !m_words.contains(removed))
        m_sentences.remove(removed);
    if (lengthsKept())
        m_lengths.erase(m_lengths.begin() + row);
    changed();
    endRemoveRows();
    // Removing a row inside the run leaves the rows before the old end still ascending, one fewer
    // of them; removing a row after the run does not touch it.
    if (row < m_sortedPrefix)
        --m_sortedPrefix;
}

void WordList::clear()
{
    m_sentences.clear();
    resetTo({});
}

void WordList::sortAscending()
{
    // sort() does nothing unless m_keptInOrder is set, and this call sets it.
    m_keptInOrder = true;
    sort();
}

void WordList::sort()
{
    if (!m_keptInOrder)
        return;

    const qsizetype n = m_words.size();
    if (sortedPrefix() >= n)
        return;
    // upper_bound over the earlier rows puts the word after any equal ones. Example: in ["ant",
    // "cat", "dog", "bee"], "bee" moves from row 3 to row 1.
    if (m_sortedPrefix == n - 1) {
        // Only the last row is out of place: move it to where it belongs.
        const auto place =
            std::upper_bound(m_words.cbegin(), m_words.cend() - 1, m_words.constLast());
        const int to = int(place - m_words.cbegin());
        const int from = int(n - 1);
        beginMoveRows({}, from, from, {}, to);
        m_words.move(from, to);
        if (lengthsKept())
            std::rotate(m_lengths.begin() + to, m_lengths.end() - 1, m_lengths.end());
        changed();
        endMoveRows();
        m_sortedPrefix = n;
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The lengths are cleared because the rows are reordered; length() rebuilds them on demand.
    forgetLengths();
    const QModelIndexList before = persistentIndexList();
    if (before.isEmpty()) {
        std::stable_sort(m_words.begin(), m_words.end());
    } else {
        // A view's selection and current row must follow their words to the new rows.
        std::vector<int> order(size_t(n), 0);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return m_words.at(a) < m_words.at(b); });
        std::vector<int> newRow(size_t(n), 0);
        QStringList sorted;
        sorted.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            sorted.append(m_words.at(order[size_t(i)]));
            newRow[size_t(order[size_t(i)])] = int(i);
        }
        m_words = std::move(sorted);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &old : before)
            after.append(index(newRow[size_t(old.row())], 0));
        changePersistentIndexList(before, after);
    }
    m_sortedPrefix = n;
    changed();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void WordList::setWords(QStringList words, QHash<QString, QString> sentences)
{
    // Sentences are replaced as a whole, whereas appendWords keeps the ones already held.
    m_sentences = std::move(sentences);
    resetTo(std::move(words));
}

void WordList::appendWords(QStringList words)
{
    // An empty list takes the new words directly, with no merge copy.
    if (m_words.isEmpty()) {
        resetTo(std::move(words));
        return;
    }
    QStringList all = m_words;
    all.append(words);
    resetTo(std::move(all));
}

void WordList::resetTo(QStringList words)
{
    beginResetModel();
    m_words = std::move(words);
    forgetLengths();
    // An empty list counts as sorted; any other list stays unknown until sortedPrefix() is asked.
    m_sortedPrefix = m_words.isEmpty() ? 0 : UnknownOrder;
    changed();
    endResetModel();
}

// Results are remembered for each (shortest, longest) pair. Example: with lengths [3, 5, 4], the
// range 4 to 5 gives rows [1, 2].
QList<int> WordList::rowsOfLengths(qsizetype shortest, qsizetype longest) const
{
    for (const RowsOfLengths &known : m_rowsOfLengths) {
        if (known.shortest == shortest && known.longest == longest)
            return known.rows;
    }
    QList<int> rows;
    for (int row = 0; row < int(m_words.size()); ++row) {
        const qsizetype length = this->length(row);
        if (length >= shortest && length <= longest)
            rows.append(row);
    }
    m_rowsOfLengths.push_back({shortest, longest, rows});
    return rows;
}

qsizetype WordList::length(int row) const
{
    // Whenever the cache size differs from the word count, as after a reset, the cache is refilled
    // with unknown slots.
    if (m_lengths.size() != size_t(m_words.size()))
        m_lengths.assign(size_t(m_words.size()), UnknownLength);
    qint32 &known = m_lengths[size_t(row)];
    if (known == UnknownLength)
        known = qint32(std::min<qsizetype>(Spelling::length(m_words.at(row)),
                                           std::numeric_limits<qint32>::max()));
    return known;
}

int WordList::rowCount(const QModelIndex &parent) const
{
    // The model is a flat list, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_words.size());
}

QVariant WordList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_words.size())
        return {};
    // Display, edit and accessible text all give the word itself; every other role gives an empty
    // value.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return m_words.at(index.row());
    return {};
}

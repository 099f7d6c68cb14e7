// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/spelling.h"

#include <QTextBoundaryFinder>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace {

bool isAscii(const QString &word)
{
    for (const QChar c : word) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Qt's toCaseFolded() folds one code unit to one, so "ß" stays "ß"; ICU applies the full
// folding, which may make a word longer ("ß" to "ss").
QString foldCase(const QString &text)
{
    if (text.isEmpty())
        return text;
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    const auto sourceLength = int32_t(text.size());
    QString folded(text.size() + 8, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length =
            u_strFoldCase(reinterpret_cast<UChar *>(folded.data()), int32_t(folded.size()), source,
                          sourceLength, U_FOLD_CASE_DEFAULT, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            folded.resize(length);
            continue;
        }
        if (U_FAILURE(status))
            break;
        folded.resize(length);
        return folded;
    }
    return text.toCaseFolded();
}

} // namespace

namespace Spelling {

QString comparable(const QString &word)
{
    QString folded =
        foldCase(isPlainLatin(word) ? word : word.normalized(QString::NormalizationForm_C));
    // Folding may undo the composed form ("ǰ" folds to j and a combining caron), so the
    // result is composed again.
    if (!isPlainLatin(folded))
        folded = folded.normalized(QString::NormalizationForm_C);
    return folded;
}

bool sameWord(const QString &typed, const QString &word)
{
    if (isAscii(typed) && isAscii(word))
        return typed.compare(word, Qt::CaseInsensitive) == 0;
    return comparable(typed) == comparable(word);
}

qsizetype graphemeCount(const QString &word)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace Spelling

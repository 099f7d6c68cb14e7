// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordfiles.h"

#include "core/words/builtinsets.h"
#include "core/words/spelling.h"

#include <QCoreApplication>

namespace WordFiles {

// Counts graphemes, so e plus a combining accent counts as one letter; isLongWord counts UTF-16
// units instead.
bool isShortWord(const QString &word)
{
    return Spelling::length(word) < MinimumLength;
}

bool isLongWord(const QString &word)
{
    // Counted in code units: 100 letters each written as e plus a combining accent are 200 units,
    // so such a word counts as long.
    return word.size() > MaximumLength;
}

int removeShortWords(QStringList &words)
{
    // Returns how many words were dropped; removeIf keeps the others in their order.
    return int(words.removeIf(isShortWord));
}

namespace {

// Splits at the first tab. The word keeps its text exactly as written, while the sentence is
// trimmed. A tab followed only by spaces still cuts the line but records no sentence. For a
// repeated word, the later sentence replaces the earlier one.
void splitSentences(Loaded &loaded)
{
    for (QString &line : loaded.words) {
        // A line that starts with a tab has no word before it: it stays whole, as it was read
        // before lines carried sentences.
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        const QString sentence = line.mid(tab + 1).trimmed();
        line.truncate(tab);
        if (!sentence.isEmpty())
            loaded.sentences.insert(line, sentence);
    }
}

Loaded read(const QString &path, const QString &language, qint64 maxBytes, TextFile::Links links)
{
    TextFile::BytesResult file = TextFile::readBytes(path, maxBytes, links);
    Loaded loaded;
    loaded.status = file.status;
    // Only TooLarge gets this message. The limit is shown in whole MB by integer division, so
    // MaxFileBytes shows as 32.
    loaded.error = file.status == TextFile::Status::TooLarge
                       ? QCoreApplication::translate(
                             "WordFiles", "The file is larger than %1 MB, more than a word list "
                                          "can hold.")
                             .arg(maxBytes / (1024 * 1024))
                       : file.error;
    if (!loaded.ok())
        return loaded;
    // Most lists are a built-in set as it was first saved: those share the set's words
    // rather than make tens of thousands of their own.
    if (BuiltInSets::isBuiltInSetFile(file.bytes, language)) {
        loaded.words = BuiltInSets::words(language);
        return loaded;
    }
    TextFile::Decoded decoded =
        TextFile::decode(std::move(file.bytes), TextFile::Lines::BeforeFirstEmpty);
    loaded.words = std::move(decoded.lines);
    splitSentences(loaded);
    loaded.cut = decoded.cut;
    // A UTF-16 file keeps the encoding reported by readBytes; otherwise the encoding found while
    // decoding is used.
    loaded.encoding = file.encoding == TextFile::Encoding::Utf16 ? file.encoding : decoded.encoding;
    // Runs after the sentences are split off, so a sentence's length never makes its word too
    // long.
    loaded.tooLong = int(loaded.words.removeIf(isLongWord));
    return loaded;
}

} // namespace

Loaded readDictionary(const QString &path, qint64 maxBytes)
{
    // Reads with en-US as the language, so only an unchanged en-US set file shares the built-in
    // storage; links are followed here, unlike in readWordList.
    return read(path, QLatin1String(BuiltInSets::Fallback), maxBytes, TextFile::Links::Follow);
}

Loaded readWordList(const QString &path, const QString &language, qint64 maxBytes)
{
    return read(path, language, maxBytes, TextFile::Links::Refuse);
}

Loaded importWordFile(const QString &path, qint64 maxBytes)
{
    Loaded loaded = readDictionary(path, maxBytes);
    // Short words are dropped after reading, and their count is reported in removed.
    loaded.removed = removeShortWords(loaded.words);
    return loaded;
}

QStringList lines(const QStringList &words, const QHash<QString, QString> &sentences)
{
    // With no sentences, the words are the lines as they stand.
    if (sentences.isEmpty())
        return words;
    QStringList lines;
    lines.reserve(words.size());
    for (const QString &word : words) {
        const auto sentence = sentences.constFind(word);
        // Writes the same "word<TAB>sentence" form that splitSentences reads back.
        lines.append(sentence == sentences.cend() ? word : word + u'\t' + *sentence);
    }
    return lines;
}

bool write(const QString &path, const QStringList &words, QString *error)
{
    return TextFile::write(path, words, error);
}

bool writeList(const QString &path, const QStringList &words, QString *error)
{
    return TextFile::write(path, words, error, TextFile::Links::Refuse);
}

} // namespace WordFiles

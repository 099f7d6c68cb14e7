// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the dictionary or a word file: decoding, line splitting, reading up to the
// first empty line and the import's short-word rule; a list written reads back the same.
// Whether reading stopped before a word is told truly, and the same for either reading.

#include "core/io/textfile.h"
#include "core/words/wordfiles.h"
#include "fuzz/check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // As the file reader does: text files hold no NUL.
    if (bytes.contains('\0'))
        return 0;

    // What the dictionary reader keeps, and the same taken from every line.
    const QStringList words = TextFile::decodeLines(bytes, TextFile::Lines::BeforeFirstEmpty);
    const QStringList all = TextFile::decodeLines(bytes);
    const auto firstEmpty =
        std::find_if(all.cbegin(), all.cend(), [](const QString &line) { return line.isEmpty(); });
    FUZZ_CHECK(words == QStringList(all.cbegin(), firstEmpty));
    for (const QString &word : words)
        FUZZ_CHECK(!word.isEmpty() && !word.contains(u'\n') && !word.contains(u'\r'));

    // The reader says when it stopped before a word, and when a line was not UTF-8.
    const TextFile::Decoded decoded = TextFile::decode(bytes, TextFile::Lines::BeforeFirstEmpty);
    FUZZ_CHECK(decoded.lines == words);
    FUZZ_CHECK(decoded.cut == std::any_of(firstEmpty, all.cend(),
                                          [](const QString &line) { return !line.isEmpty(); }));
    // A line read as Latin-1 is one of the whole file's.
    FUZZ_CHECK(decoded.encoding == TextFile::Encoding::Utf8 ||
               TextFile::decode(bytes).encoding == TextFile::Encoding::Latin1);
    FUZZ_CHECK(decoded.encoding != TextFile::Encoding::Utf16);

    // The import keeps the long words in their order.
    QStringList imported = words;
    const int removed = WordFiles::removeShortWords(imported);
    FUZZ_CHECK(removed + imported.size() == words.size());
    qsizetype next = 0;
    for (const QString &word : std::as_const(imported)) {
        FUZZ_CHECK(word.size() >= WordFiles::MinimumLength);
        next = words.indexOf(word, next);
        FUZZ_CHECK(next >= 0);
        ++next;
    }

    // The list as written reads back word for word.
    FUZZ_CHECK(TextFile::decodeLines(TextFile::encode(words), TextFile::Lines::BeforeFirstEmpty) ==
               words);
    return 0;
}

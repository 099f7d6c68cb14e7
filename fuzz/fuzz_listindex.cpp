// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the index of the word lists: an index is either refused or whole (the
// dictionary first, only file names the program makes, known languages, tidy names, the
// list in use among them), and an index written reads back the same.

#include "core/io/textfile.h"
#include "core/words/builtinsets.h"
#include "core/words/listindex.h"
#include "core/words/wordfiles.h"
#include "fuzz/check.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<ListIndex::Index> index = ListIndex::parse(bytes);

    // Names are made tidy once and for all.
    for (const QString &line : TextFile::decodeLines(bytes)) {
        const QString tidy = ListIndex::tidyName(line);
        FUZZ_CHECK(ListIndex::tidyName(tidy) == tidy);
    }
    if (!index)
        return 0;

    FUZZ_CHECK(!index->entries.isEmpty());
    FUZZ_CHECK(index->current >= 0 && index->current < index->entries.size());
    FUZZ_CHECK(index->entries.first().fileName == QLatin1String(WordFiles::DictionaryFileName));
    QSet<QString> files;
    for (const ListIndex::Entry &entry : index->entries) {
        FUZZ_CHECK(ListIndex::isListFileName(entry.fileName));
        FUZZ_CHECK(!entry.fileName.contains(u'/') && !entry.fileName.startsWith(u'.'));
        FUZZ_CHECK(ListIndex::listFileName(ListIndex::listNumber(entry.fileName)) ==
                   entry.fileName);
        FUZZ_CHECK(!files.contains(entry.fileName));
        files.insert(entry.fileName);
        FUZZ_CHECK(BuiltInSets::hasSet(entry.language));
        FUZZ_CHECK(!entry.name.isEmpty() && ListIndex::tidyName(entry.name) == entry.name);
    }

    FUZZ_CHECK(ListIndex::parse(TextFile::encode(ListIndex::format(*index))) == index);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"
#include "core/words/defaultwords.h"
#include "core/words/wordfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that saving the built-in word set and reading it back gives the same words, and that only
// an unaltered file is recognised as the built-in set. Each Edit either changes the word list and
// re-encodes it, so the bytes and the expected words agree, or changes only the bytes and leaves
// the expected words as they were. The bytes go to isDefaultWordSetFile, and also, through a
// temporary file, to WordFiles::readDictionary.
enum class Edit {
    None,
    LetterChanged,
    LastLetterChanged,
    WordDropped,
    WordAdded,
    CrLf,
    Bom,
    EmptyLineAtEnd,
    NoFinalLineFeed
};
Q_DECLARE_METATYPE(Edit)

class tst_SavedWordSet : public QObject {
    Q_OBJECT

private slots:
    void savedListIsReadBack_data();
    void savedListIsReadBack();
};

void tst_SavedWordSet::savedListIsReadBack_data()
{
    QTest::addColumn<Edit>("edit");
    // Whether the list read back shares the built-in set's words.
    QTest::addColumn<bool>("shared");

    QTest::newRow("the default set as saved") << Edit::None << true;
    QTest::newRow("one letter changed") << Edit::LetterChanged << false;
    QTest::newRow("last letter changed") << Edit::LastLetterChanged << false;
    QTest::newRow("one word dropped") << Edit::WordDropped << false;
    QTest::newRow("one word added") << Edit::WordAdded << false;
    QTest::newRow("CRLF line ends") << Edit::CrLf << false;
    QTest::newRow("byte-order mark") << Edit::Bom << false;
    QTest::newRow("empty line at the end") << Edit::EmptyLineAtEnd << false;
    QTest::newRow("no line feed after the last word") << Edit::NoFinalLineFeed << false;
}

void tst_SavedWordSet::savedListIsReadBack()
{
    QFETCH(Edit, edit);
    QFETCH(bool, shared);

    QStringList words = defaultWordSet();
    QByteArray bytes = TextFile::encode(words);
    switch (edit) {
    case Edit::None:
        break;
    case Edit::LetterChanged:
        // Puts q in place of the second letter of word 1000, so the set must hold at least 1001
        // words.
        words[1000] = words[1000].left(1) + u'q' + words[1000].mid(2);
        bytes = TextFile::encode(words);
        break;
    case Edit::LastLetterChanged:
        words.last().chop(1);
        words.last().append(u'q');
        bytes = TextFile::encode(words);
        break;
    case Edit::WordDropped:
        words.removeAt(500);
        bytes = TextFile::encode(words);
        break;
    case Edit::WordAdded:
        words.insert(500, QStringLiteral("aaa"));
        bytes = TextFile::encode(words);
        break;
    // The four byte-only edits leave words as it was, so the reader must still return the built-in
    // list while isDefaultWordSetFile must refuse the changed bytes.
    case Edit::CrLf:
        bytes.replace("\n", "\r\n");
        break;
    case Edit::Bom:
        bytes.prepend("\xEF\xBB\xBF");
        break;
    case Edit::EmptyLineAtEnd:
        bytes.append('\n');
        break;
    case Edit::NoFinalLineFeed:
        bytes.chop(1);
        break;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    QCOMPARE(isDefaultWordSetFile(bytes), shared);
    const WordFiles::Loaded loaded = WordFiles::readDictionary(path);
    QVERIFY(loaded.ok());
    QCOMPARE(loaded.words, words);
    // Equal data pointers mean the first word read shares storage with the built-in set. The test
    // expects that only for the unchanged file, and it also needs defaultWordSet() to hand out the
    // same storage on each call.
    QCOMPARE(loaded.words.constFirst().constData() == defaultWordSet().constFirst().constData(),
             shared);
}

QTEST_GUILESS_MAIN(tst_SavedWordSet)
#include "tst_savedwordset.moc"

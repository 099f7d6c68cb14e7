// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordlists.h"

#include "core/io/textfile.h"
#include "core/words/builtinsets.h"
#include "core/words/spelling.h"
#include "core/words/wordlist.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Every path shown to the learner goes through this, so messages use the platform's own separators
// (backslashes on Windows).
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The glob for list files in the folder; loadIndex and newListNumber both scan with it. Names made
// by moveAside end in ".bak" and so never match it.
const QString ListFilePattern = QStringLiteral("vorblylist-*.txt");

// What stands at path without following a link: a regular file, a link, something else or
// nothing.
enum class Entry { None, File, Link, Other };

// Uses lstat rather than stat, so a symbolic link is reported as Link and never as what it leads
// to. A failed lstat counts as None, whatever the reason it failed.
Entry entryAt(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return Entry::None;
    if (S_ISLNK(info.st_mode))
        return Entry::Link;
    return S_ISREG(info.st_mode) ? Entry::File : Entry::Other;
}

} // namespace

// The WordList is a child of this object, so Qt deletes it along with WordLists. Nothing is read
// until load() is called.
WordLists::WordLists(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_words(new WordList(this))
{}

// Queued handed-list tasks capture this and read m_handedWrites, so every one of them must finish
// before the members go away.
WordLists::~WordLists()
{
    waitForHandedListsKept();
}

QString WordLists::dictionaryPath() const
{
    return QDir(m_folder).filePath(QLatin1String(WordFiles::DictionaryFileName));
}

QString WordLists::indexPath() const
{
    return QDir(m_folder).filePath(QLatin1String(ListIndex::FileName));
}

QString WordLists::currentListPath() const
{
    // m_currentList must be a valid row of m_lists; every caller that moves it keeps it inside the
    // list.
    return QDir(m_folder).filePath(m_lists.at(m_currentList).fileName);
}

// The key joins the kind of failure, the path and, where given, the error text with newlines. The
// same failure repeated during this object's life is silent, but a different error for the same
// file is told again.
void WordLists::tellOnce(const QString &key, const QString &text)
{
    if (m_toldFailures.contains(key))
        return;
    m_toldFailures.insert(key);
    emit message(text);
}

// --- Reading ------------------------------------------------------------------------------

void WordLists::load()
{
    // The index comes first, so m_lists and m_currentList exist before any list is read. The
    // handed-out cache comes next, because a handed list in use takes the place of reading the
    // learner's own file.
    loadIndex();
    readHandedLists();
    if (const int row = handedInUse(); row >= 0)
        takeHandedList(m_handed.at(row));
    else
        readCurrentList();
}

// Both flags are reset because a different file is now in play. A missing file gives an empty list
// for any list but the first. An unreadable file gives the built-in set, and a partly read file
// gives the words that were read; in both cases the file is moved aside before it is next written.
void WordLists::readCurrentList()
{
    m_changed = false;
    m_moveFileAside = false;
    const QString path = currentListPath();
    WordFiles::Loaded loaded = WordFiles::readWordList(path, m_language);
    if (loaded.status == TextFile::Status::Missing) {
        if (m_currentList > 0) {
            m_words->clear();
            return;
        }
        // A first start: the list is in the desktop's language. A list read from a file, or
        // one whose language the index holds, keeps the language it was set to.
        if (!QFileInfo::exists(indexPath()))
            setLanguage(BuiltInSets::languageForEnvironment());
        // The language is settled above before this call, because the built-in set is chosen by
        // m_language.
        setWordsFromBuiltInSet();
        // Nothing stands to be lost: the dictionary file is made when the list is left.
        m_changed = true;
        return;
    }
    if (!loaded.ok()) {
        reportUnreadableList(path, loaded.error);
        return;
    }
    if (loaded.partial())
        reportPartialList(path, loaded);
    m_words->setWords(std::move(loaded.words), std::move(loaded.sentences));
}

// m_changed stays false here, so the built-in words are not written back until the learner changes
// the list. At that point save() first moves the unreadable file aside.
void WordLists::reportUnreadableList(const QString &path, const QString &error)
{
    // Writing the list over a file we could not read would lose the learner's words.
    m_moveFileAside = true;
    tellOnce(QLatin1String("read\n") + path,
             QCoreApplication::translate(
                 "WordLists", "Your word list could not be read from %1.  %2  The default word "
                              "set is used for now, and the file is kept as it is until you "
                              "change the word list.")
                 .arg(shownPath(path), error));
    setWordsFromBuiltInSet();
}

// Joins every way the read differed from the file into one message. For example, a cut at an empty
// line plus two words that were too long gives "the words after its first empty line were not
// read; 2 words longer than N letters left out", where N is WordFiles::MaximumLength.
void WordLists::reportPartialList(const QString &path, const WordFiles::Loaded &loaded)
{
    m_moveFileAside = true;
    QStringList what;
    if (loaded.cut)
        what.append(QCoreApplication::translate(
            "WordLists", "the words after its first empty line were not read"));
    // A count of 1 uses "a word", so the sentence reads right in the singular.
    if (loaded.tooLong > 0) {
        what.append(
            QCoreApplication::translate("WordLists", "%1 longer than %2 letters left out")
                .arg(loaded.tooLong == 1
                         ? QCoreApplication::translate("WordLists", "a word")
                         : QCoreApplication::translate("WordLists", "%1 words").arg(loaded.tooLong))
                .arg(WordFiles::MaximumLength));
    }
    // Only Latin-1 and UTF-16 are named; any other encoding adds nothing to the message.
    if (loaded.encoding == TextFile::Encoding::Latin1)
        what.append(QCoreApplication::translate("WordLists",
                                                "lines that are not UTF-8 were read as Latin-1"));
    else if (loaded.encoding == TextFile::Encoding::Utf16)
        what.append(QCoreApplication::translate("WordLists", "it was read as UTF-16"));
    tellOnce(QLatin1String("partial\n") + path,
             QCoreApplication::translate(
                 "WordLists", "Your word list %1 was read with changes: %2.  The file is kept as "
                              "it is until you change the word list.")
                 .arg(shownPath(path), what.join(QStringLiteral("; "))));
}

// The index is read with a 1 MiB cap and never through a link. It counts as damaged when the file
// is there but no index came of it, either because the read did not succeed or because parsing
// failed. A file that is simply missing is not damage.
void WordLists::loadIndex()
{
    const QString path = indexPath();
    const TextFile::BytesResult read =
        TextFile::readBytes(path, 1024 * 1024, TextFile::Links::Refuse);
    std::optional<ListIndex::Index> index;
    if (read.status == TextFile::Status::Ok)
        index = ListIndex::parse(read.bytes);
    const bool damaged = read.status != TextFile::Status::Missing && !index;
    if (!index)
        index = ListIndex::firstOnly();

    // A list file the index does not name (the index is damaged or missing, or was not
    // saved after the list was made) comes back under a placeholder name: no list is lost.
    QList<int> found;
    // QDir::Name orders the files by text, so "vorblylist-10.txt" comes before "vorblylist-2.txt".
    // The numeric sort below puts them right.
    const QStringList files =
        QDir(m_folder).entryList({ListFilePattern}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        const bool listed =
            std::any_of(index->entries.cbegin(), index->entries.cend(),
                        [&](const ListIndex::Entry &e) { return e.fileName == file; });
        // Only numbers above 1 are brought back here, and only for files the index does not
        // already name.
        if (const int number = ListIndex::listNumber(file); number > 1 && !listed)
            found.append(number);
    }
    // For example, files numbered 10 and 2 arrive as [10, 2] in name order and leave as [2, 10].
    std::sort(found.begin(), found.end());
    m_lists.clear();
    // freeName compares against the entries added so far. Of two entries with the same name, the
    // first keeps it and the second becomes "Name (2)".
    auto add = [this](ListIndex::Entry entry) {
        // Names written before they had to differ get a number to tell them apart.
        entry.name = freeName(entry.name);
        m_lists.append(entry);
    };
    for (const ListIndex::Entry &entry : std::as_const(index->entries))
        add(entry);
    for (const int number : std::as_const(found)) {
        add({ListIndex::placeholderName(number), ListIndex::listFileName(number),
             QLatin1String(ListIndex::DefaultLanguage)});
    }

    // The index's current list is used to pick the language below and the file that is read next.
    m_currentList = index->current;
    // saveIndex writes nothing while m_keepIndexFile is set. m_moveIndexAside makes its first real
    // write move the damaged file out of the way first.
    m_keepIndexFile = damaged;
    m_moveIndexAside = damaged;
    if (damaged) {
        emit message(QCoreApplication::translate(
                         "WordLists", "The index of your word lists could not be read from %1.  "
                                      "Every word list found in the folder is shown, under a "
                                      "name of its own, and the index is kept as it is until "
                                      "you change the word lists.")
                         .arg(shownPath(path)));
    }
    // Makes m_language follow the current list. The index is rewritten here only if the entry's
    // language changes to one that has a built-in set.
    setLanguage(m_lists.at(m_currentList).language);
    emit listsChanged();
}

// Returns false without writing while a damaged index is being kept. Otherwise it writes the
// entries and the current list, refusing to write through a link. A failure is told once for each
// path and error.
bool WordLists::saveIndex()
{
    if (m_keepIndexFile)
        return false;
    const QString path = indexPath();
    // An index that could not be read (a link among them: never written through) was kept
    // until now, and is kept beside the new one.
    if (m_moveIndexAside) {
        moveAside(path);
        m_moveIndexAside = false;
    }
    QString error;
    if (TextFile::write(path, ListIndex::format({m_lists, m_currentList}), &error,
                        TextFile::Links::Refuse))
        return true;
    tellOnce(
        QLatin1String("index\n") + path + u'\n' + error,
        QCoreApplication::translate("WordLists", "Your word lists could not be saved to %1.  %2")
            .arg(shownPath(path), error));
    return false;
}

// Renames a regular file, or a link itself, out of the way; for anything else, or nothing, it
// returns false. The new name is the path plus "." plus the local time as yyyyMMdd-HHmmss plus
// ".bak".
bool WordLists::moveAside(const QString &path)
{
    const Entry entry = entryAt(path);
    if (entry != Entry::File && entry != Entry::Link)
        return false;
    // Not of the form of a list file: the kept file never comes back as a list.
    const QString stem =
        path + u'.' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem + QStringLiteral(".bak");
    // If stem.bak is taken, stem-2.bak is tried, then stem-3.bak, and so on.
    for (int n = 2; entryAt(aside) != Entry::None; ++n)
        aside = stem + QStringLiteral("-%1.bak").arg(n);
    // A failed rename returns false and tells the learner nothing.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return false;
    emit message(QCoreApplication::translate("WordLists", "The file %1 is kept as %2.")
                     .arg(shownPath(path), shownPath(aside)));
    return true;
}

// --- Writing ------------------------------------------------------------------------------

bool WordLists::save()
{
    if (!m_changed)
        return false;
    const QString path = currentListPath();
    // The kept file is moved out before the write, so the write never goes over it.
    if (m_moveFileAside) {
        moveAside(path);
        m_moveFileAside = false;
    }
    if (!writeWords(path, true))
        return false;
    m_changed = false;
    return true;
}

// ownFile picks WordFiles::writeList for the list's own file and WordFiles::write for an export
// path. Words and their sentences are turned into lines first, by WordFiles::lines.
bool WordLists::writeWords(const QString &path, bool ownFile)
{
    QString error;
    const QStringList lines = WordFiles::lines(m_words->words(), m_words->sentences());
    const bool written =
        ownFile ? WordFiles::writeList(path, lines, &error) : WordFiles::write(path, lines, &error);
    if (written)
        return true;
    const QString text =
        QCoreApplication::translate("WordLists", "Your word list could not be saved to %1.  %2")
            .arg(shownPath(path), error);
    // The learner's own choice of file is told each time, the list's own file once.
    if (ownFile)
        tellOnce(QLatin1String("write\n") + path + u'\n' + error, text);
    else
        emit message(text);
    return false;
}

// Writes to a file of the learner's choice; m_changed and the list's own file are left as they
// are.
bool WordLists::exportWords(const QString &path)
{
    return writeWords(path, false);
}

// --- The words of the list in use ---------------------------------------------------------

void WordLists::setWordsFromBuiltInSet()
{
    // Uses m_language, so callers set the language first. No sentences are passed, so setWords
    // gets its empty default and the words have no sentences.
    m_words->setWords(BuiltInSets::words(m_language));
}

// On success the word is added, the list is put in ascending order (which makes every later sort()
// keep that order), and the list is marked changed and saved at once.
bool WordLists::addWord(const QString &word)
{
    if (refusedWhileHanded())
        return false;
    // The short-word check comes first, so a word is tested for length before its characters are
    // looked at.
    if (WordFiles::isShortWord(word)) {
        emit message(
            QCoreApplication::translate("WordLists", "Words must have at least three letters."));
        return false;
    }
    if (WordFiles::isLongWord(word)) {
        emit message(QCoreApplication::translate("WordLists", "Words can have at most %1 letters.")
                         .arg(WordFiles::MaximumLength));
        return false;
    }
    // A pasted line break would split the word in the file, and an empty line there would
    // end the list when it is read back.
    if (word.contains(u'\n') || word.contains(u'\r')) {
        emit message(QCoreApplication::translate("WordLists", "Words cannot contain line breaks."));
        return false;
    }
    // A tab in the file starts the word's sentence.
    if (word.contains(u'\t')) {
        emit message(tr("Words cannot contain tabs."));
        return false;
    }
    m_words->add(word);
    m_words->sortAscending();
    changedByLearner();
    save();
    return true;
}

// The row is checked before refusedWhileHanded, so an out-of-range row returns without any
// message. Unlike addWord, nothing is saved here.
void WordLists::removeWord(int row)
{
    if (row < 0 || row >= m_words->count() || refusedWhileHanded())
        return;
    m_words->removeRow(row);
    m_words->sortAscending();
    changedByLearner();
}

void WordLists::useBuiltInWords()
{
    if (refusedWhileHanded())
        return;
    setWordsFromBuiltInSet();
    changedByLearner();
}

void WordLists::clearWords()
{
    if (refusedWhileHanded())
        return;
    m_words->clear();
    changedByLearner();
}

// Spelling::length below 7 goes: a 6-letter word is removed, a 7-letter word stays. The list is
// marked changed only when at least one row went.
void WordLists::keepLongWords()
{
    if (refusedWhileHanded())
        return;
    if (m_words->removeRowsIf([](const QString &word) { return Spelling::length(word) < 7; }) > 0)
        changedByLearner();
}

// An empty path removes the short words from the list in place instead of reading a file. The
// report then gets an empty Loaded, so only the short-word message can appear.
void WordLists::importWords(const QString &path)
{
    if (refusedWhileHanded())
        return;
    if (path.isEmpty()) {
        const int removed = m_words->removeRowsIf(WordFiles::isShortWord);
        if (removed > 0)
            changedByLearner();
        reportWordsLeftOut({}, removed);
        return;
    }
    // The list is replaced only by a file that was read.
    WordFiles::Loaded loaded = readImport(path);
    if (!loaded.ok())
        return;
    m_words->setWords(std::move(loaded.words), std::move(loaded.sentences));
    changedByLearner();
    // loaded.removed counts the short words the import left out.
    reportWordsLeftOut(loaded, loaded.removed);
}

WordFiles::Loaded WordLists::readImport(const QString &path)
{
    WordFiles::Loaded loaded = WordFiles::importWordFile(path);
    if (!loaded.ok()) {
        emit message(QCoreApplication::translate(
                         "WordLists", "The file %1 could not be loaded.  %2  Your word list "
                                      "has not been changed.")
                         .arg(shownPath(path), loaded.error));
    }
    return loaded;
}

void WordLists::reportWordsLeftOut(const WordFiles::Loaded &loaded, int shortRemoved)
{
    if (shortRemoved > 0)
        emit message(QCoreApplication::translate(
            "WordLists", "Words shorter than three letters have been removed."));
    if (loaded.tooLong > 0) {
        emit message(QCoreApplication::translate("WordLists",
                                                 "Words longer than %1 letters have been left out.")
                         .arg(WordFiles::MaximumLength));
    }
}

// Acts only on the first list, and only when no handed list is in use. An empty list is filled
// from the built-in set first. Then, when easy is asked for and no word has Spelling::length 3,
// the easy words are added.
void WordLists::fillFirstList(bool easy)
{
    if (m_currentList != 0 || handedListInUse())
        return;
    if (m_words->count() == 0) {
        emit message(QCoreApplication::translate(
            "WordLists",
            "Because you have no words in your list, the Default Dictionary will be used."));
        setWordsFromBuiltInSet();
        changedByLearner();
    }
    const QStringList &words = m_words->words();
    const bool hasEasyWords = std::any_of(
        words.cbegin(), words.cend(), [](const QString &w) { return Spelling::length(w) == 3; });
    // The check for three-letter words runs after any fill from the built-in set, so built-in
    // three-letter words also count.
    if (hasEasyWords || !easy)
        return;
    emit message(QCoreApplication::translate("WordLists",
                                             "No three letter words found.  Some will be added."));
    for (const QString &word : BuiltInSets::easyWords(m_language))
        m_words->add(word);
    // In order only when the learner has put the list in order before.
    m_words->sort();
    changedByLearner();
}

// The entry's language is stored only when a built-in set exists for it. followLanguage still runs
// with the given language, so a language without a set changes m_language but leaves the entry as
// it was.
void WordLists::setLanguage(const QString &language)
{
    if (refusedWhileHanded())
        return;
    ListIndex::Entry &list = m_lists[m_currentList];
    if (list.language != language && BuiltInSets::hasSet(language)) {
        list.language = language;
        saveIndex();
        emit listsChanged();
    }
    followLanguage(language);
}

// languageChanged is emitted only on a real change.
void WordLists::followLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged(language);
}

// --- The lists ----------------------------------------------------------------------------

bool WordLists::nameTaken(const QString &name, int except) const
{
    for (int i = 0; i < m_lists.size(); ++i) {
        if (i != except && ListIndex::sameName(m_lists.at(i).name, name))
            return true;
    }
    return false;
}

// Numbers are always built on the original name. For example, with "Animals" and "Animals (2)"
// both taken, the result is "Animals (3)", never "Animals (2) (2)".
QString WordLists::freeName(const QString &name) const
{
    QString free = name;
    for (int n = 2; nameTaken(free); ++n)
        free = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return free;
}

bool WordLists::acceptName(const QString &name, int except)
{
    if (!nameTaken(name, except))
        return true;
    emit message(QCoreApplication::translate(
                     "WordLists", "There is already a word list named \"%1\".  Choose another "
                                  "name.")
                     .arg(name));
    return false;
}

// With the learner's own list in use, choosing the same list, or failing to save the current one,
// stops here. With a handed list in use, even the same index goes on, because going back to an own
// list is a real change.
void WordLists::chooseList(int index)
{
    if (index < 0 || index >= m_lists.size())
        return;
    // A list handed out is never changed, so there is nothing of it to save.
    if (!handedListInUse() && (index == m_currentList || !leaveList()))
        return;
    // listInUseChanging is emitted before any state changes.
    emit listInUseChanging();
    if (handedListInUse()) {
        // Zero means no handed list is in use; the cache is rewritten to say so.
        m_handedInUse = 0;
        saveHandedLists();
    }
    m_currentList = index;
    // The language first: a list that is its language's built-in set shares the set's words.
    setLanguage(m_lists.at(m_currentList).language);
    readCurrentList();
    listsChangedByLearner();
    saveIndex();
    emit listsChanged();
}

// Returns true when there is nothing unsaved or the save succeeded. On false the caller keeps the
// current list, so its unsaved words are not lost.
bool WordLists::leaveList()
{
    if (!m_changed || save())
        return true;
    // Its words would be lost with the list in memory.
    emit message(QCoreApplication::translate(
        "WordLists", "The word list in use could not be saved, so it stays in use.  "
                     "\"Save File\" keeps its words in a file of your choice."));
    return false;
}

// For example, with lists {1, 3} and a stray file numbered 5, the result is 6. Once the highest
// number reaches ListIndex::MaxListNumber, the lowest free number from 2 upward is used instead; 0
// means every number is taken.
int WordLists::newListNumber() const
{
    // Past every number in use, in the index or in the folder, so that a new list never
    // takes the file of one whose entry was lost; past the last number, the lowest free one.
    QSet<int> used;
    for (const ListIndex::Entry &list : m_lists)
        used.insert(ListIndex::listNumber(list.fileName));
    // AllEntries also takes in directories, links and system entries, so a stray entry of any kind
    // with a list name reserves its number.
    const QStringList files = QDir(m_folder).entryList(
        {ListFilePattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &file : files)
        used.insert(ListIndex::listNumber(file));
    // Taking the max with 1 makes sure the result is at least 2 when no higher number is in use.
    const int highest = std::max(1, *std::max_element(used.cbegin(), used.cend()));
    if (highest < ListIndex::MaxListNumber)
        return highest + 1;
    for (int number = 2; number <= ListIndex::MaxListNumber; ++number) {
        if (!used.contains(number))
            return number;
    }
    return 0;
}

// The name and language are checked before the current list is left. The new list's empty file is
// written before its entry exists, so the index never names a file that was not made. With a
// handed list in use, leaveList passes, because takeHandedList cleared m_changed.
bool WordLists::addList(const QString &name, const QString &language)
{
    const QString tidy = ListIndex::tidyName(name);
    if (tidy.isEmpty() || !BuiltInSets::hasSet(language) || !acceptName(tidy))
        return false;
    const QString fileName = ListIndex::listFileName(newListNumber());
    const QString path = QDir(m_folder).filePath(fileName);

    if (!leaveList())
        return false;
    QString error;
    if (!WordFiles::writeList(path, {}, &error)) {
        emit message(
            QCoreApplication::translate("WordLists", "Your word list could not be saved to %1.  %2")
                .arg(shownPath(path), error));
        return false;
    }
    emit listInUseChanging();
    if (handedListInUse()) {
        m_handedInUse = 0;
        saveHandedLists();
    }
    m_lists.append({tidy, fileName, language});
    m_currentList = int(m_lists.size()) - 1;
    // The new list is empty and so is its file, so nothing is unsaved.
    m_changed = false;
    m_moveFileAside = false;
    m_words->clear();
    listsChangedByLearner();
    saveIndex();
    // The entry already carries this language, so setLanguage only makes m_language follow it and
    // does not write the index again.
    setLanguage(language);
    emit listsChanged();
    return true;
}

bool WordLists::renameList(int index, const QString &name)
{
    const QString tidy = ListIndex::tidyName(name);
    if (index < 0 || index >= m_lists.size() || tidy.isEmpty() || refusedWhileHanded() ||
        !acceptName(tidy, index))
        return false;
    m_lists[index].name = tidy;
    listsChangedByLearner();
    saveIndex();
    emit listsChanged();
    return true;
}

// Index 0, the first list, can never be deleted. A copy of the lists and the current row is kept
// so that a failed index save can roll everything back.
bool WordLists::deleteList(int index)
{
    if (index <= 0 || index >= m_lists.size() || refusedWhileHanded())
        return false;
    const QList<ListIndex::Entry> before = m_lists;
    const int currentBefore = m_currentList;
    const bool wasInUse = index == m_currentList;
    const QString path = QDir(m_folder).filePath(m_lists.at(index).fileName);
    m_lists.removeAt(index);
    // For example, with list 3 in use, deleting list 1 makes the current list 2. Deleting the list
    // in use falls back to the first list.
    if (wasInUse)
        m_currentList = 0;
    else if (index < m_currentList)
        --m_currentList;
    listsChangedByLearner();
    // The file goes only once the index no longer names it.
    if (!saveIndex()) {
        m_lists = before;
        m_currentList = currentBefore;
        return false;
    }
    // A link goes, never what it leads to.
    QFile::remove(path);
    // The deleted list's words in memory are replaced without save(), because its file is already
    // gone.
    if (wasInUse) {
        emit listInUseChanging();
        setLanguage(m_lists.at(m_currentList).language);
        readCurrentList();
    }
    emit listsChanged();
    return true;
}

bool WordLists::importList(const QString &path)
{
    if (path.isEmpty())
        return false;
    WordFiles::Loaded loaded = readImport(path);
    if (!loaded.ok())
        return false;
    // completeBaseName strips only the last suffix, so "birds.en.txt" gives "birds.en". A name
    // that tidies to empty gets the placeholder for the number the new list will take.
    QString name = ListIndex::tidyName(QFileInfo(path).completeBaseName());
    if (name.isEmpty())
        name = ListIndex::placeholderName(newListNumber());
    const QString language =
        BuiltInSets::hasSet(m_language) ? m_language : QLatin1String(ListIndex::DefaultLanguage);
    // freeName makes the name unique, so acceptName inside addList does not refuse it.
    if (!addList(freeName(name), language))
        return false;
    // addList left the new list empty; the imported words go in and are saved straight into its
    // new file.
    m_words->setWords(std::move(loaded.words), std::move(loaded.sentences));
    changedByLearner();
    save();
    reportWordsLeftOut(loaded, loaded.removed);
    return true;
}

void WordLists::setListLanguage(const QString &language)
{
    if (refusedWhileHanded())
        return;
    listsChangedByLearner();
    setLanguage(language);
}

// --- The lists handed out -------------------------------------------------------------

QString WordLists::handedListsPath() const
{
    return QDir(m_folder).filePath(QLatin1String(HandedLists::CacheFileName));
}

// An id of 0 means no handed list is in use. It returns the row in m_handed whose id matches, or
// -1 when no row matches.
int WordLists::handedInUse() const
{
    if (m_handedInUse == 0)
        return -1;
    for (int row = 0; row < m_handed.size(); ++row) {
        if (m_handed.at(row).id == m_handedInUse)
            return row;
    }
    return -1;
}

QString WordLists::listInUseName() const
{
    const int row = handedInUse();
    return row >= 0 ? m_handed.at(row).name : m_lists.at(m_currentList).name;
}

// Every change to the learner's own words or lists asks this first. It tells the learner why and
// returns true while a handed list is in use.
bool WordLists::refusedWhileHanded()
{
    const int row = handedInUse();
    if (row < 0)
        return false;
    emit message(QCoreApplication::translate(
                     "WordLists", "The word list \"%1\" is from your teacher and cannot be "
                                  "changed.  Choose one of your own word lists to make changes.")
                     .arg(m_handed.at(row).name));
    return true;
}

// m_changed is cleared so leaveList finds nothing to save. followLanguage, not setLanguage, is
// used, so no index entry takes the handed list's language. The words come without sentences.
void WordLists::takeHandedList(const HandedList &list)
{
    m_handedInUse = list.id;
    m_changed = false;
    m_moveFileAside = false;
    // A list whose language was not given (or not clean) is spoken as the learner's first.
    followLanguage(list.language.isEmpty() ? m_lists.at(0).language : list.language);
    m_words->setWords(list.words);
}

// Goes back to the learner's current list and reads it from its file again.
void WordLists::leaveHandedList()
{
    emit listInUseChanging();
    m_handedInUse = 0;
    setLanguage(m_lists.at(m_currentList).language);
    readCurrentList();
}

// Makes the first list the one behind the handed list, writing the index only when m_currentList
// actually moves.
void WordLists::useFirstListBehindHanded()
{
    if (m_currentList == 0)
        return;
    m_currentList = 0;
    listsChangedByLearner();
    saveIndex();
}

// Going from one handed list to another needs no save. Leaving an own list must succeed first.
void WordLists::chooseHandedList(int row)
{
    if (row < 0 || row >= m_handed.size() || m_handed.at(row).id == m_handedInUse)
        return;
    if (!handedListInUse() && !leaveList())
        return;
    emit listInUseChanging();
    useFirstListBehindHanded();
    takeHandedList(m_handed.at(row));
    saveHandedLists();
    emit listsChanged();
}

// The list in use is copied before m_handed is replaced, because its row may shift or disappear.
// If it is gone, the first own list takes over and the learner is told. If its words or language
// changed, it is taken again. Otherwise only the cache is rewritten.
void WordLists::setHandedLists(const QVector<HandedList> &lists)
{
    if (lists == m_handed)
        return;
    const int before = handedInUse();
    const std::optional<HandedList> inUse =
        before >= 0 ? std::optional<HandedList>(m_handed.at(before)) : std::nullopt;
    m_handed = lists;
    if (inUse) {
        const int now = handedInUse();
        if (now < 0) {
            useFirstListBehindHanded();
            leaveHandedList();
            emit message(QCoreApplication::translate(
                             "WordLists",
                             "Your teacher's word list \"%1\" is no longer there.  Your "
                             "word list \"%2\" is used in its place.")
                             .arg(inUse->name, m_lists.at(m_currentList).name));
        } else if (m_handed.at(now).words != inUse->words ||
                   m_handed.at(now).language != inUse->language) {
            emit listInUseChanging();
            takeHandedList(m_handed.at(now));
        }
    }
    saveHandedLists();
    emit listsChanged();
}

// The file removal is queued on the same keeper as the writes, so it runs after any write already
// queued and replaces any that has not started.
void WordLists::dropHandedLists()
{
    keepHandedLists([path = handedListsPath()] { QFile::remove(path); });
    if (m_handed.isEmpty() && !handedListInUse())
        return;
    m_handed.clear();
    if (handedListInUse())
        leaveHandedList();
    emit listsChanged();
}

// An in-use id that no cached list carries is dropped back to 0.
void WordLists::readHandedLists()
{
    m_handed.clear();
    m_handedInUse = 0;
    // Only a help for a start without the server: a cache that cannot be read is left out.
    const TextFile::ReadResult read = TextFile::read(handedListsPath(), TextFile::DefaultMaxBytes,
                                                     TextFile::Lines::All, TextFile::Links::Refuse);
    if (read.status != TextFile::Status::Ok)
        return;
    std::optional<HandedLists::Cache> cache = HandedLists::parse(read.lines);
    if (!cache)
        return;
    m_handed = std::move(cache->lists);
    m_handedInUse = cache->inUse;
    if (handedInUse() < 0)
        m_handedInUse = 0;
}

// The lambda captures a copy of the lists and the in-use id at this moment, so later changes do
// not alter the queued write. A null error pointer means write failures are not reported.
void WordLists::saveHandedLists()
{
    // Read again from the server at the next chance: a list not kept costs nothing.
    keepHandedLists(
        [path = handedListsPath(), cache = HandedLists::Cache{m_handed, m_handedInUse}] {
            TextFile::write(path, HandedLists::format(cache), nullptr, TextFile::Links::Refuse);
        });
}

// Each call numbers its task, and a task runs only if it is still the newest when it starts. For
// example, with calls 1, 2 and 3 queued behind a busy thread, tasks 1 and 2 find m_handedWrites at
// 3 and skip.
void WordLists::keepHandedLists(std::function<void()> write)
{
    // One thread, so the writes keep their order; only the newest is worth the disk.
    m_handedKeeper.setMaxThreadCount(1);
    const quint64 number = ++m_handedWrites;
    m_handedKeeper.start([this, number, write = std::move(write)] {
        if (number == m_handedWrites.load())
            write();
    });
}

// Blocks until every queued handed-list task has run or been skipped.
void WordLists::waitForHandedListsKept()
{
    m_handedKeeper.waitForDone();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/handedlist.h"
#include "core/words/listindex.h"
#include "core/words/wordfiles.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <functional>

class WordList;

// The learner's word lists in their folder: the index, the list in use and its words, and
// every change to them. The first list is the dictionary file and is always there; every
// change of the lists is saved in the index at once.
//
// A list is written only when the learner changed it since it was read: a list left as it
// was keeps its file byte for byte, whatever it holds. A file that was not read whole (a
// link, a file that cannot be read, words after an empty line, words too long, another
// encoding) is moved aside, not written over, the first time the changed list is saved.
//
// Beside them, the lists the learner's teacher handed out (HandedList): kept in a file of
// their own (HandedLists::CacheFileName), never in the index or a list file. One of them may
// be the list in use; its words are then the words in use, and every change to them, to its
// language or to the learner's lists is refused (told) until the learner chooses another.
class WordLists final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordLists)

public:
    explicit WordLists(const QString &folder, QObject *parent = nullptr);
    ~WordLists() override;

    QString dictionaryPath() const;
    QString indexPath() const;
    // The file of the list in use.
    QString currentListPath() const;

    // Reads the index and the lists handed out, and fills the word list from the file of the list
    // in use (the dictionary file when there is no index), or from the built-in set when there is
    // none or it cannot be read (told once). An index that cannot be read brings back every list
    // file in the folder under a placeholder name (told), and is not written over until the
    // lists change. A list handed out that was in use is in use again if it is still kept.
    void load();

    WordList &words() const { return *m_words; }

    // The language of the list in use ("en-US", "de", ...); the voice follows it. Setting a
    // language with a built-in set sets the list's.
    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    // --- The words of the list in use ---------------------------------------------------
    // Each of these changes the list as the learner asked and tells what went wrong.

    // Adds one word, keeps the list in order and saves it. False when the word was refused.
    bool addWord(const QString &word);
    void removeWord(int row);
    void useBuiltInWords();
    void clearWords();
    // Keeps the words of seven letters and more.
    void keepLongWords();
    // Replaces the list by a word file's words (short and overlong words left out, which is
    // told); a file that cannot be read leaves the list as it was. An empty path (the open
    // dialog was cancelled) only removes the short words from the list as it is.
    void importWords(const QString &path);
    // Writes the list to a word file of the learner's choice. False when it failed (told).
    bool exportWords(const QString &path);
    // Writes the list in use to its file when it changed since it was read. False when it
    // was not written: unchanged, or it failed (told once for each path and reason).
    bool save();
    bool changed() const { return m_changed; }

    // The rules of leaving the first list, which was once the only one: an empty list gets
    // the built-in set, and at Easy a list without three-letter words gets a few. Each is
    // told. Lists the learner named are never filled.
    void fillFirstList(bool easy);

    // --- The lists ----------------------------------------------------------------------

    const QList<ListIndex::Entry> &lists() const { return m_lists; }
    int currentList() const { return m_currentList; }
    // Makes that list the one in use: the list in use is saved if it changed, then the
    // other is read and the language follows it. A changed list that cannot be saved stays
    // in use (told).
    void chooseList(int index);
    // Saves the list in use if it changed and makes a new, empty list with that name and
    // language the one in use. False when the name is empty or taken (told), the list in
    // use changed and cannot be saved (told), or the list file could not be made (told).
    bool addList(const QString &name, const QString &language);
    // False for an empty name or one another list has (told).
    bool renameList(int index, const QString &name);
    // Removes a list other than the first, and its file; when it was in use, the first
    // list takes its place. False for the first list or when the index could not be saved.
    bool deleteList(int index);
    // A word file becomes a new list in use, named after the file ("name (2)" when the name
    // is taken), in the language of the list in use (short words left out, which is told).
    // A file that cannot be read changes nothing. False when no list was made.
    bool importList(const QString &path);
    // The learner chose the language of the list in use.
    void setListLanguage(const QString &language);

    // Whether another list than except has that name, in any letter case.
    bool nameTaken(const QString &name, int except = -1) const;
    // True when name may name a list other than except; else tells why not.
    bool acceptName(const QString &name, int except = -1);

    // --- The lists handed out -------------------------------------------------------------

    QString handedListsPath() const;
    const QVector<HandedList> &handedLists() const { return m_handed; }
    // The row in handedLists() of the list in use, or -1 when one of the learner's is.
    int handedInUse() const;
    bool handedListInUse() const { return m_handedInUse != 0; }
    // The name of the list in use, the learner's or one handed out.
    QString listInUseName() const;
    // The lists as the school's server has them now, kept for the next start. A list in use
    // whose words or language changed is taken again; one that is gone gives way to the
    // first list (told).
    void setHandedLists(const QVector<HandedList> &lists);
    // The learner left the school: the lists go with their file, and a list in use gives way
    // to the learner's list.
    void dropHandedLists();
    // Makes that list handed out the one in use, once the learner's list in use is saved if
    // it changed (a changed list that cannot be saved stays in use, told). The first of the
    // learner's lists is the one in use again when the handed one goes, now or at a start
    // without it.
    void chooseHandedList(int row);
    // Their file is written on a thread of its own (a list of a million words takes a tenth of
    // a second); this waits until the last change is on disk.
    void waitForHandedListsKept();

signals:
    // A modal message for the learner.
    void message(const QString &text);
    void languageChanged(const QString &language);
    // The lists, their names or languages, or the list in use changed.
    void listsChanged();
    // Another list's words are about to take the place of the words in use.
    void listInUseChanging();

private:
    void setWordsFromBuiltInSet();
    // The words in use are in that language now; the voice follows it.
    void followLanguage(const QString &language);
    // Saves the list in use if it changed, before another takes its place; false (told) when
    // it could not be saved.
    bool leaveList();
    void changedByLearner() { m_changed = true; }
    void loadIndex();
    bool saveIndex();
    // Fills the word list from the file of the list in use; a missing file is an empty list.
    void readCurrentList();
    void readDictionaryAtStart();
    void takeLoaded(const QString &path, WordFiles::Loaded loaded);
    void reportUnreadableList(const QString &path, const QString &error);
    void reportPartialList(const QString &path, const WordFiles::Loaded &loaded);
    bool writeWords(const QString &path, bool reportOnce);
    WordFiles::Loaded readImport(const QString &path);
    void reportWordsLeftOut(const WordFiles::Loaded &loaded, int shortRemoved);
    // Moves what stands at path (a file or a link) to a name of its own beside it. False
    // when nothing was moved.
    bool moveAside(const QString &path);
    void listsChangedByLearner() { m_keepIndexFile = false; }
    int newListNumber() const;
    QString freeName(const QString &name) const;
    // True (told) when a list handed out is in use: nothing of the learner's changes then.
    bool refusedWhileHanded();
    // Makes the list handed out the words in use; the language follows it.
    void takeHandedList(const HandedList &list);
    // The learner's list in use takes the place of the one handed out.
    void leaveHandedList();
    // The first of the learner's lists is the one in use under a list handed out, in the index
    // too: the one a start without the list handed out begins with.
    void useFirstListBehindHanded();
    void readHandedLists();
    void saveHandedLists();
    void keepHandedLists(std::function<void()> write);
    void tellOnce(const QString &key, const QString &text);

    QString m_folder;
    WordList *m_words;
    QString m_language = QLatin1String(ListIndex::DefaultLanguage);
    QList<ListIndex::Entry> m_lists = ListIndex::firstOnly().entries;
    int m_currentList = 0;
    // The list in use differs from its file: the learner changed it since it was read.
    bool m_changed = false;
    // The file of the list in use was not read whole: it is moved aside before the list is
    // first written there.
    bool m_moveFileAside = false;
    // The index file exists but could not be read: it is not written over until the
    // learner changes the lists.
    bool m_keepIndexFile = false;
    bool m_moveIndexAside = false;
    QVector<HandedList> m_handed;
    // The id of the list handed out that is in use, 0 when the learner's is.
    qint64 m_handedInUse = 0;
    std::atomic<quint64> m_handedWrites = 0;
    // Declared after what its writes read, so that it is gone (and done) before them.
    QThreadPool m_handedKeeper;
    // Failures already told in this run, so that each is told once, not after every word.
    QSet<QString> m_toldFailures;
};

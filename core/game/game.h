// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/answer.h"
#include "core/game/level.h"
#include "core/progress/answerrecord.h"
#include "core/services.h"
#include "core/words/listindex.h"
#include "core/words/wordfiles.h"

#include <QDateTime>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Random;
class WordList;

// The game: its state for the whole run and its rules. It owns the word list and the
// built-in set, the level, the current word, the wrong tries and the applause setting, and
// loads and saves the settings and dictionary files in its folder. It shows nothing: views
// show its state and hand it the user's actions, and its signals say what should be heard
// or read. Signals that ask for sound or a message are delivered before the call that
// emitted them goes on, so their order is the order the user sees.
class Game final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Game)

public:
    using Clock = std::function<QDateTime()>;
    // Words to practise, the first to ask first.
    using PracticeWords = std::function<QStringList()>;

    // The files live in folder (the user's preferences folder in the program). The clock
    // stamps the words asked (the time of day when none is given).
    Game(Random &random, const QString &folder, Clock clock = {}, QObject *parent = nullptr);
    ~Game() override;

    QString settingsPath() const;
    // The first word list's file.
    QString dictionaryPath() const;
    QString indexPath() const;
    // The file of the word list in use.
    QString currentListPath() const;

    // --- Starting and stopping ----------------------------------------------------------

    // Reads the index of the word lists and fills the word list from the file of the list
    // in use (the dictionary file when there is no index), or from the built-in set when
    // there is none or it cannot be read (told once; the file is then kept until the list
    // changes). An index that cannot be read brings back every list file in the folder
    // under a placeholder name (told), and is not written over until the lists change.
    void loadWordList();
    // Reads the settings file, making it first when there is none: selects the saved level
    // (its check runs, as for any level that becomes selected), sets applause and the
    // window position. A file that cannot be read counts as a new one.
    void loadSettings();
    // Writes the settings file; a failure is told once in the run. False when it failed.
    bool saveSettings();

    // --- The word and the answer --------------------------------------------------------

    Level level() const { return m_level; }
    // Makes level the selected one and runs its check: an empty list is reported, and a level
    // whose words the probe cannot find is lowered step by step, each step with a message.
    void selectLevel(Level level);
    // The check of a level change, on its own: the list's emptiness, then the level's words.
    void checkWordList();

    // Picks a word of the level at random and says it; the wrong tries start again.
    void newWord();
    // Says the current word again, as it now stands in its row.
    void sayAgain();
    // As sayAgain(), at a slower rate than the chosen one.
    void sayAgainSlowly();
    // The learner has seen the word ("Show Word", or the third miss): it counts as missed.
    void revealWord();
    // The learner leaves the word (a new word, or the end of the run): after wrong tries it
    // counts as missed.
    void leaveWord();
    // Decides a typed answer and starts its sound; reacted() follows when the sound has
    // ended, or at once when there is none. None while an earlier answer's sound still
    // plays: one typed answer is one try, however often it is sent.
    std::optional<Reaction> answer(const QString &typed);
    // The answer's sound has ended (or will not be heard): answers count again, and the
    // reaction is shown.
    void soundEnded();
    bool soundPlaying() const { return m_soundPlaying; }

    QString currentWord() const { return m_currentWord; }
    int currentRow() const { return m_currentRow; }
    int wrongTries() const { return m_wrongTries; }

    bool applause() const { return m_applause; }
    void setApplause(bool on);

    // In practice, "New Word" asks the words that source gives, in turn, whatever their
    // length; when it gives none, the game says so and goes back to the word list.
    void setPracticeWords(PracticeWords source) { m_practiceWords = std::move(source); }
    bool practising() const { return m_practising; }
    void setPractising(bool on);

    // The language of the word list ("en-US", "en-GB", "de", "fr", ...); the voice follows it.
    // Setting it sets the language of the list in use.
    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    // Where the main window stood, as the settings file keeps it.
    QPoint windowPosition() const { return m_windowPosition; }

    // --- The word list ------------------------------------------------------------------

    WordList &words() const { return *m_words; }

    // Each of these changes the list as the user asked and tells what went wrong.
    // Adds one word, keeps the list in order and saves it. False when the word was refused.
    bool addWord(const QString &word);
    void removeWord(int row);
    void useBuiltInWords();
    void clearWords();
    // Keeps the words of seven letters and more.
    void keepLongWords();
    // Replaces the list by a word file's words (shorter words left out, which is told); a
    // file that cannot be read leaves the list as it was. An empty path (the open dialog was
    // cancelled) only removes the short words from the list as it is.
    void importWords(const QString &path);
    // Writes the list to a word file of the user's choice. False when it failed (told).
    bool exportWords(const QString &path);
    // Writes the list to the dictionary file. False when it was not written: it failed (told
    // once for each path and reason), or the file is one that could not be read and the
    // user has not changed the list since.
    bool saveWordList();
    // The rules of leaving the word list: an empty list gets the built-in set, Easy gets its
    // three-letter words when there are none, the level is checked again, and the list is
    // saved.
    void finishEditing();

    // --- The learner's word lists -------------------------------------------------------
    // The first list is the dictionary file and is always there. Every change here is
    // saved in the index at once.

    const QList<ListIndex::Entry> &lists() const { return m_lists; }
    int currentList() const { return m_currentList; }
    // Makes that list the one in use: the list in use is left first, with the rules of
    // finishEditing(), then the other is read and the language follows it.
    void chooseList(int index);
    // Leaves the list in use and makes a new, empty list with that name and language the
    // one in use. False when the name is empty or the list file could not be made (told).
    bool addList(const QString &name, const QString &language);
    bool renameList(int index, const QString &name);
    // Removes a list other than the first, and its file; when it was in use, the first
    // list takes its place. False for the first list or when the index could not be saved.
    bool deleteList(int index);
    // A word file becomes a new list in use, named after the file, in the language of the
    // list in use (shorter words left out, which is told). A file that cannot be read
    // changes nothing. False when no list was made.
    bool importList(const QString &path);
    // The learner chose the language of the list in use.
    void setListLanguage(const QString &language);

signals:
    void speak(const QString &word);
    void speakSlowly(const QString &word);
    // The word the next "New Word" asks, drawn ahead so that it can be made ready to say.
    void nextWordDrawn(const QString &word);
    // An answer's sound is to be played; soundEnded() is to be called when it has ended.
    void playSound(SoundId sound);
    // The rest of the reaction to an answer is to be shown: when its sound has ended, or
    // at once when it has none. Not after "New Word" came while the sound played.
    void reacted(Reaction reaction);
    // A modal message for the user.
    void message(const QString &text);
    // The empty-list check wants the word list in view, to be filled.
    void wordListWanted();
    // A level became selected, by the user or by a rule; its check runs after this.
    void levelChanged(Level level);
    void applauseChanged(bool on);
    void practisingChanged(bool on);
    void languageChanged(const QString &language);
    // The lists, their names or languages, or the list in use changed.
    void listsChanged();
    // A word asked is done with: spelled right, shown, or left for a new word after wrong
    // tries. A word left untried is not reported.
    void wordFinished(const AnswerRecord &answer);

private:
    void countWords(int letterCount);
    void speakCurrentWord();
    // The next row of the level, the one drawn ahead when there is one; -1 when the level
    // has no word.
    int takeNextRow();
    void drawAhead();
    void dropWordAhead() { m_rowAhead = -1; }
    // Asks the next word in practice; false when there is none.
    bool askPracticeWord();
    void startAsking();
    void finishWord(int rightOnTry);
    void setWordsFromBuiltInSet();
    void addEasyWordsWhenNone();
    void listChangedByUser();
    bool writeWords(const QString &path, bool reportOnce);
    // A word file the user chose, without its short words; one that cannot be read is told.
    WordFiles::Loaded readImport(const QString &path);
    void reportShortWordsRemoved();
    void loadIndex();
    bool saveIndex();
    // Fills the word list from the file of the list in use; a missing file is an empty list.
    void readCurrentList();
    void reportUnreadableList(const QString &path, const QString &error);
    // Makes the index answer for itself again (after a damaged one was kept).
    void listsChangedByUser() { m_keepIndexFile = false; }
    int newListNumber() const;

    Random &m_random;
    Clock m_clock;
    QString m_folder;
    WordList *m_words;
    Level m_level = Level::Easy;
    int m_currentRow = 0;
    QString m_currentWord;
    // The row drawn ahead for the next "New Word", -1 for none. Drawn from the list and
    // level as they stand, so any change to either drops it.
    int m_rowAhead = -1;
    int m_wrongTries = 0;
    bool m_applause = false;
    QPoint m_windowPosition;
    QString m_language = QStringLiteral("en-US");
    bool m_answering = false;
    // An answer's sound plays: no answer counts until it has ended.
    bool m_soundPlaying = false;
    std::optional<Reaction> m_reactionAfterSound;
    // The word being asked, for the record: when it was asked, the wrong answers typed, and
    // whether it is done with.
    bool m_asking = false;
    QDateTime m_askedAt;
    QStringList m_wrongAttempts;
    PracticeWords m_practiceWords;
    bool m_practising = false;
    // The practice words asked since the round began: each comes once before any comes again.
    QSet<QString> m_practisedThisRound;
    // The dictionary file exists but could not be read: it is not written over until the
    // user changes the list.
    bool m_keepDictionaryFile = false;
    QList<ListIndex::Entry> m_lists = ListIndex::firstOnly().entries;
    int m_currentList = 0;
    // The index file exists but could not be read: it is not written over until the
    // learner changes the lists.
    bool m_keepIndexFile = false;
    // Failures already told in this run, so that each is told once, not after every word.
    QSet<QString> m_toldFailures;
};

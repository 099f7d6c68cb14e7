// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/answer.h"
#include "core/game/level.h"
#include "core/progress/answerrecord.h"
#include "core/services.h"
#include "core/words/wordnet.h"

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
class WordLists;

// The game: its state for the whole run and its rules. It owns the learner's word lists
// (WordLists), the level, the current word, the wrong tries and the applause setting, and
// loads and saves the settings file in its folder. It shows nothing: views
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

    // --- Starting and stopping ----------------------------------------------------------

    // Reads the word lists and the words of the list in use (WordLists::load()).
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
    // Says the current word in a sentence (see sentence()).
    void sayInSentence();
    // What shows word at work: the list's sentence for it, our own for a common word that
    // sounds like another, or for English the example or meaning WordNet gives (as "word:
    // meaning"); empty when there is none.
    QString sentence(const QString &word) const;
    // Where WordNet's files are (the system's by default); a folder without them gives no
    // meanings.
    void setWordNetFolder(const QString &folder) { m_wordNet = WordNet(folder); }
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

    // The copy step: after the word is shown, the learner types it once, right, before "New
    // Word" asks the next. The copy is no try and is not recorded. Turning it off ends a copy
    // that is waited for.
    bool copyStep() const { return m_copyStep; }
    void setCopyStep(bool on);
    // The copy of the shown word is waited for.
    bool copying() const { return m_copying; }
    // Hints while trying: after a wrong try, the letters already right in their places.
    bool hints() const { return m_hints; }
    void setHints(bool on) { m_hints = on; }

    // In practice, "New Word" asks the words that source gives, in turn, whatever their
    // length; when it gives none, the game says so and goes back to the word list.
    void setPracticeWords(PracticeWords source) { m_practiceWords = std::move(source); }
    bool practising() const { return m_practising; }
    void setPractising(bool on);

    // The language of the word list in use ("en-US", "en-GB", "de", "fr", ...); the voice
    // follows it.
    QString language() const;

    // Where the main window stood, as the settings file keeps it.
    QPoint windowPosition() const { return m_windowPosition; }

    // --- The word lists -----------------------------------------------------------------

    WordLists &wordLists() const { return *m_lists; }
    // The words of the list in use.
    WordList &words() const { return *m_words; }

    // The rules of leaving the word list: the first list, once the only one, gets the
    // built-in set when it is empty and, at Easy, three-letter words when it has none; a
    // level the list cannot serve is lowered, each step told; and the list is saved if it
    // changed. A list the learner named is never filled.
    void finishEditing();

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
    // A word asked is done with: spelled right, shown, or left for a new word after wrong
    // tries. A word left untried is not reported.
    void wordFinished(const AnswerRecord &answer);
    // The word is shown ("Show Word", or the third miss), with the learner's last attempt at
    // it (empty when none was typed). The voice spells it next.
    void wordShown(const QString &word, const QString &lastAttempt);
    // The copy of the shown word is waited for (on), or was typed right or is no longer
    // wanted (off).
    void copyingChanged(bool on);
    // "New Word" came while the copy is waited for: the copy comes first.
    void copyWanted();
    // The letters right so far, the rest as blanks ("e _ e _ _ a n t"); empty when there is
    // no hint to show.
    void hintChanged(const QString &hint);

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
    // Whether typed sounds like the current word: the same phonemes, or one group of our
    // table of words that sound alike.
    bool soundsLikeWord(const QString &typed) const;
    // Whether text is a word of the list, of the language's built-in set, or of our table.
    bool isKnownWord(const QString &text) const;
    void setCopying(bool on);
    void setHint(const QString &hint);
    Random &m_random;
    Clock m_clock;
    QString m_folder;
    WordLists *m_lists;
    // The words of the list in use, owned by m_lists.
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
    bool m_answering = false;
    // An answer's sound plays: no answer counts until it has ended.
    bool m_soundPlaying = false;
    std::optional<Reaction> m_reactionAfterSound;
    // The word being asked, for the record: when it was asked, the wrong answers typed, and
    // whether it is done with.
    bool m_asking = false;
    QDateTime m_askedAt;
    QStringList m_wrongAttempts;
    QList<bool> m_wrongSoundsAlike;
    WordNet m_wordNet;
    // Beside each wrong attempt, the code of its main kind of error.
    QStringList m_wrongKinds;
    // The wrong tries at the word since it was asked, recorded or not: the hint and the
    // shown word's marks come from them.
    QStringList m_tries;
    bool m_copyStep = true;
    bool m_copying = false;
    bool m_hints = false;
    QString m_hint;
    PracticeWords m_practiceWords;
    bool m_practising = false;
    // The practice words asked since the round began: each comes once before any comes again.
    QSet<QString> m_practisedThisRound;
    // Failures already told in this run, so that each is told once, not after every word.
    QSet<QString> m_toldFailures;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"

#include "core/feedback/misspelling.h"
#include "core/io/textfile.h"
#include "core/random.h"
#include "core/settings/settingsfile.h"
#include "core/words/builtinsets.h"
#include "core/words/homophones.h"
#include "core/words/spelling.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

QString nothingToPractise()
{
    return QCoreApplication::translate(
        "Game", "There are no missed words to practise.  \"New Word\" asks words from your list.");
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

Game::Game(Random &random, const QString &folder, Clock clock, QObject *parent)
    : QObject(parent)
    , m_random(random)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
    , m_folder(folder)
    , m_lists(new WordLists(folder, this))
    , m_words(&m_lists->words())
{
    connect(m_lists, &WordLists::message, this, &Game::message);
    connect(m_lists, &WordLists::languageChanged, this, &Game::languageChanged);
    // The word being asked is no row of the other list: it stays as it is.
    connect(m_lists, &WordLists::listInUseChanging, this, [this] { m_currentRow = -1; });
    // The row drawn ahead may stand for another word once the list has changed.
    connect(m_words, &WordList::rowsInserted, this, &Game::dropWordAhead);
    connect(m_words, &WordList::rowsRemoved, this, &Game::dropWordAhead);
    connect(m_words, &WordList::rowsMoved, this, &Game::dropWordAhead);
    connect(m_words, &WordList::modelReset, this, &Game::dropWordAhead);
    connect(m_words, &WordList::layoutChanged, this, &Game::dropWordAhead);
    connect(m_words, &WordList::dataChanged, this, &Game::dropWordAhead);
}

Game::~Game() = default;

QString Game::settingsPath() const
{
    return QDir(m_folder).filePath(QLatin1String(SettingsFile::FileName));
}

// --- Starting and stopping --------------------------------------------------------------

void Game::loadWordList()
{
    m_lists->load();
}

void Game::loadSettings()
{
    const QString path = settingsPath();
    if (!QFileInfo::exists(path))
        TextFile::write(path, SettingsFile::defaults());

    const TextFile::ReadResult read = TextFile::read(path, 1024 * 1024);
    const SettingsFile::Values values = SettingsFile::parse(
        read.status == TextFile::Status::Ok ? read.lines : SettingsFile::defaults());
    // The saved level is selected even when it is the one already selected: its check runs
    // in either case.
    if (values.level)
        selectLevel(*values.level);
    setApplause(values.applause);
    m_windowPosition = QPoint(values.left, values.top);
}

bool Game::saveSettings()
{
    const QString path = settingsPath();
    const QStringList lines =
        SettingsFile::format(m_level, m_applause, m_windowPosition.x(), m_windowPosition.y());
    QString error;
    if (TextFile::write(path, lines, &error))
        return true;
    const QString key = QLatin1String("settings\n") + path;
    if (!m_toldFailures.contains(key)) {
        m_toldFailures.insert(key);
        emit message(
            QCoreApplication::translate("Game", "Your settings could not be saved to %1.  %2")
                .arg(shownPath(path), error));
    }
    return false;
}

// --- Levels -----------------------------------------------------------------------------

void Game::selectLevel(Level level)
{
    m_level = level;
    dropWordAhead();
    emit levelChanged(level);
    checkWordList();
}

void Game::checkWordList()
{
    if (m_words->count() == 0) {
        emit message(QCoreApplication::translate(
            "Game",
            "There are no words in your Maintenance Dictionary.  Use the Maintenance window "
            "to load the default word list, add words or load a word file."));
        emit wordListWanted();
        return;
    }
    if (const auto letters = Levels::letterCount(m_level))
        countWords(*letters);
}

void Game::countWords(int letterCount)
{
    for (;;) {
        if (probeFindsWords(m_words->words(), letterCount, m_random))
            return;
        if (m_level == Level::Easy || m_level == Level::Mixed)
            return;
        emit message(QCoreApplication::translate(
            "Game", "Not enough words at this level of difficulty.  I will reduce difficulty."));
        // The lower level is checked at once, nested in this call; then this check probes
        // again for the level now in force.
        selectLevel(Levels::lower(m_level));
        if (const auto letters = Levels::letterCount(m_level))
            letterCount = *letters;
    }
}

// --- The word and the answer ------------------------------------------------------------

void Game::newWord()
{
    if (m_copying) {
        emit copyWanted();
        return;
    }
    // A wrong try's sound that still plays says no word again: this one is said now.
    m_reactionAfterSound.reset();
    leaveWord();
    m_wrongTries = 0;
    m_tries.clear();
    setHint({});
    if (m_practising && askPracticeWord())
        return;
    if (m_words->count() == 0) {
        checkWordList();
        return;
    }
    const int row = takeNextRow();
    if (row < 0) {
        emit message(QCoreApplication::translate(
            "Game", "There are no words of this level of difficulty in your word list.  Choose "
                    "another level, or add words in the Maintenance window."));
        return;
    }
    m_currentRow = row;
    startAsking();
    speakCurrentWord();
    drawAhead();
}

int Game::takeNextRow()
{
    // The word drawn ahead is the next draw's word: the words asked are the words drawn, in
    // the order they were drawn.
    const int row = m_rowAhead >= 0 ? m_rowAhead : pickRow(*m_words, m_level, m_random);
    m_rowAhead = -1;
    return row;
}

void Game::drawAhead()
{
    m_rowAhead = pickRow(*m_words, m_level, m_random);
    if (m_rowAhead >= 0)
        emit nextWordDrawn(m_words->word(m_rowAhead));
}

bool Game::askPracticeWord()
{
    const QStringList words = m_practiceWords ? m_practiceWords() : QStringList();
    if (words.isEmpty()) {
        setPractising(false);
        emit message(nothingToPractise());
        return false;
    }
    auto next = std::find_if(words.cbegin(), words.cend(), [this](const QString &word) {
        return !m_practisedThisRound.contains(word);
    });
    if (next == words.cend()) {
        m_practisedThisRound.clear();
        next = words.cbegin();
    }
    m_practisedThisRound.insert(*next);
    // Not a row of the list: the word stays as it is, whatever the list does meanwhile.
    m_currentRow = -1;
    m_currentWord = *next;
    startAsking();
    emit speak(m_currentWord);
    return true;
}

void Game::setPractising(bool on)
{
    m_practisedThisRound.clear();
    dropWordAhead();
    if (on && (!m_practiceWords || m_practiceWords().isEmpty())) {
        emit message(nothingToPractise());
        on = false;
    }
    m_practising = on;
    emit practisingChanged(on);
}

void Game::startAsking()
{
    m_asking = true;
    m_askedAt = m_clock();
    m_wrongAttempts.clear();
    m_wrongKinds.clear();
    m_wrongSoundsAlike.clear();
    // The engine starts in the background while the learner listens and types.
    Services::phonemes().prepare(language());
}

void Game::finishWord(int rightOnTry)
{
    m_asking = false;
    AnswerRecord answer;
    answer.when = m_askedAt;
    answer.word = m_currentWord;
    answer.level = m_level;
    answer.wrongAttempts = m_wrongAttempts;
    answer.wrongKinds = m_wrongKinds;
    answer.wrongSoundsAlike = m_wrongSoundsAlike;
    answer.rightOnTry = rightOnTry;
    emit wordFinished(answer);
}

void Game::leaveWord()
{
    if (m_asking && !m_wrongAttempts.isEmpty())
        finishWord(0);
    m_asking = false;
}

void Game::revealWord()
{
    if (m_asking)
        finishWord(0);
    if (m_currentWord.isEmpty())
        return;
    setHint({});
    emit wordShown(m_currentWord, m_tries.value(m_tries.size() - 1));
    emit speak(spelledAloud(m_currentWord));
    if (m_copyStep)
        setCopying(true);
}

void Game::setCopyStep(bool on)
{
    m_copyStep = on;
    if (!on)
        setCopying(false);
}

void Game::setCopying(bool on)
{
    if (m_copying == on)
        return;
    m_copying = on;
    emit copyingChanged(on);
}

void Game::setHint(const QString &hint)
{
    if (m_hint == hint)
        return;
    m_hint = hint;
    emit hintChanged(hint);
}

void Game::sayAgain()
{
    speakCurrentWord();
}

void Game::sayAgainSlowly()
{
    if (m_currentRow >= 0 && m_currentRow < m_words->count())
        m_currentWord = m_words->word(m_currentRow);
    emit speakSlowly(m_currentWord);
}

void Game::sayInSentence()
{
    if (m_currentRow >= 0 && m_currentRow < m_words->count())
        m_currentWord = m_words->word(m_currentRow);
    if (m_currentWord.isEmpty())
        return;
    const QString text = sentence(m_currentWord);
    emit speak(text.isEmpty() ? m_currentWord : text);
}

QString Game::sentence(const QString &word) const
{
    // The row's own sentence first: the current word's row, else any row with the word.
    if (m_currentRow >= 0 && m_words->word(m_currentRow) == word) {
        if (const QString own = m_words->sentence(m_currentRow); !own.isEmpty())
            return own;
    }
    if (const QString own = m_words->sentences().value(word); !own.isEmpty())
        return own;
    const QString lang = language();
    if (const QString ours = Homophones::sentence(word, lang); !ours.isEmpty())
        return ours;
    if (!lang.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
        return {};
    const std::optional<QString> meaning = m_wordNet.meaning(word);
    if (!meaning)
        return {};
    // An example uses the word; a definition is said after it.
    const QRegularExpression wholeWord(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
        QRegularExpression::CaseInsensitiveOption);
    return meaning->contains(wholeWord) ? *meaning : word + QLatin1String(": ") + *meaning;
}

bool Game::soundsLikeWord(const QString &typed) const
{
    if (typed.trimmed().isEmpty() || m_currentWord.isEmpty())
        return false;
    const QString lang = language();
    if (Homophones::soundAlike(typed, m_currentWord, lang))
        return true;
    PhonemeSource &phonemes = Services::phonemes();
    const std::optional<QString> typedSound = phonemes.phonemes(typed, lang);
    if (!typedSound || typedSound->isEmpty())
        return false;
    const std::optional<QString> wordSound = phonemes.phonemes(m_currentWord, lang);
    return wordSound && *wordSound == *typedSound;
}

bool Game::isKnownWord(const QString &text) const
{
    const QString lang = language();
    if (Homophones::contains(text, lang))
        return true;
    const QString lower = text.toLower();
    const QStringList &listed = m_words->words();
    if (listed.contains(text) || listed.contains(lower))
        return true;
    if (!BuiltInSets::hasSet(lang))
        return false;
    // The set is in ascending code point order.
    const QStringList set = BuiltInSets::words(lang);
    return std::binary_search(set.cbegin(), set.cend(), text) ||
           std::binary_search(set.cbegin(), set.cend(), lower);
}

void Game::speakCurrentWord()
{
    // After the list was shortened the row may be gone: the current word stays.
    if (m_currentRow >= 0 && m_currentRow < m_words->count())
        m_currentWord = m_words->word(m_currentRow);
    emit speak(m_currentWord);
}

std::optional<Reaction> Game::answer(const QString &typed)
{
    if (m_answering || m_soundPlaying)
        return std::nullopt;
    // The copy of the shown word is no try: a wrong one waits to be mended.
    if (m_copying) {
        if (Spelling::sameWord(typed, m_currentWord))
            setCopying(false);
        return std::nullopt;
    }
    const QScopedValueRollback<bool> answering(m_answering, true);

    const AnswerDecision decision = decideAnswer(typed, m_currentWord, m_wrongTries, m_applause);
    const bool wrong =
        decision.reaction == Reaction::TryAgain || decision.reaction == Reaction::Reveal;
    const bool soundsAlike = wrong && soundsLikeWord(typed);
    if (soundsAlike && isKnownWord(typed)) {
        // No wrong try: the voice alone could not tell the two words apart.
        emit message(tr("That word sounds the same, but it is another word.  Listen to the "
                        "word in a sentence, and try again."));
        sayInSentence();
        emit reacted(Reaction::SoundsAlike);
        return Reaction::SoundsAlike;
    }
    m_wrongTries = decision.wrongAnswers;
    const bool sound =
        decision.reaction == Reaction::Applause || decision.reaction == Reaction::TryAgain;
    // The sound starts before the answer is recorded, which may wait for the disk.
    if (sound) {
        // Set first: the sound may end before the signal returns.
        m_soundPlaying = true;
        m_reactionAfterSound = decision.reaction;
        emit playSound(decision.reaction == Reaction::Applause ? SoundId::Applause
                                                               : SoundId::TryAgain);
    }
    const bool right =
        decision.reaction == Reaction::Applause || decision.reaction == Reaction::ShowCorrect;
    if (!right)
        m_tries.append(typed);
    if (m_asking) {
        if (right) {
            finishWord(int(m_wrongAttempts.size()) + 1);
        } else {
            m_wrongAttempts.append(typed);
            m_wrongKinds.append(errorKindCode(analyseMisspelling(m_currentWord, typed).mainKind()));
            m_wrongSoundsAlike.append(soundsAlike);
            if (decision.reaction == Reaction::Reveal)
                finishWord(0);
        }
    }
    if (right)
        setHint({});
    else if (decision.reaction == Reaction::Reveal)
        revealWord();
    else if (decision.reaction == Reaction::TryAgain && m_hints)
        setHint(rightLettersHint(m_currentWord, m_tries));
    if (!sound)
        emit reacted(decision.reaction);
    return decision.reaction;
}

void Game::soundEnded()
{
    if (!m_soundPlaying)
        return;
    m_soundPlaying = false;
    if (const std::optional<Reaction> reaction = std::exchange(m_reactionAfterSound, {}))
        emit reacted(*reaction);
}

QString Game::language() const
{
    return m_lists->language();
}

void Game::setApplause(bool on)
{
    m_applause = on;
    emit applauseChanged(on);
}

// --- The word lists ---------------------------------------------------------------------

void Game::finishEditing()
{
    m_lists->fillFirstList(m_level == Level::Easy);
    // An empty list the learner named stays empty; "New Word" tells it.
    if (m_words->count() > 0)
        checkWordList();
    m_lists->save();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"

#include "core/io/textfile.h"
#include "core/random.h"
#include "core/settings/settingsfile.h"
#include "core/words/builtinsets.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

const QString NothingToPractise = QStringLiteral(
    "There are no missed words to practise.  \"New Word\" asks words from your list.");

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
    , m_words(new WordList(this))
{}

Game::~Game() = default;

QString Game::settingsPath() const
{
    return QDir(m_folder).filePath(QLatin1String(SettingsFile::FileName));
}

QString Game::dictionaryPath() const
{
    return QDir(m_folder).filePath(QLatin1String(WordFiles::DictionaryFileName));
}

// --- Starting and stopping --------------------------------------------------------------

void Game::loadWordList()
{
    const QString path = dictionaryPath();
    WordFiles::Loaded loaded = WordFiles::readDictionary(path);
    if (loaded.status == TextFile::Status::Missing) {
        // A first start: the list is in the desktop's language. A list read from a file keeps
        // the language it was set to.
        setLanguage(BuiltInSets::languageForEnvironment());
        setWordsFromBuiltInSet();
        return;
    }
    if (!loaded.ok()) {
        // Writing the list over a file we could not read would lose the user's words.
        m_keepDictionaryFile = true;
        const QString key = QLatin1String("read\n") + path;
        if (!m_toldFailures.contains(key)) {
            m_toldFailures.insert(key);
            emit message(QStringLiteral("Your word list could not be read from %1.  %2  The "
                                        "default word set is used for now, and the file is "
                                        "kept as it is until you change the word list.")
                             .arg(shownPath(path), loaded.error));
        }
        setWordsFromBuiltInSet();
        return;
    }
    m_words->setWords(std::move(loaded.words));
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
        emit message(QStringLiteral("Your settings could not be saved to %1.  %2")
                         .arg(shownPath(path), error));
    }
    return false;
}

// --- Levels -----------------------------------------------------------------------------

void Game::selectLevel(Level level)
{
    m_level = level;
    emit levelChanged(level);
    checkWordList();
}

void Game::checkWordList()
{
    if (m_words->count() == 0) {
        emit message(QStringLiteral(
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
        emit message(QStringLiteral(
            "Not enough words at this level of difficulty.  I will reduce difficulty."));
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
    leaveWord();
    m_wrongTries = 0;
    if (m_practising && askPracticeWord())
        return;
    if (m_words->count() == 0) {
        checkWordList();
        return;
    }
    const int row = pickRow(*m_words, m_level, m_random);
    if (row < 0) {
        emit message(QStringLiteral(
            "There are no words of this level of difficulty in your word list.  Choose "
            "another level, or add words in the Maintenance window."));
        return;
    }
    m_currentRow = row;
    startAsking();
    speakCurrentWord();
}

bool Game::askPracticeWord()
{
    const QStringList words = m_practiceWords ? m_practiceWords() : QStringList();
    if (words.isEmpty()) {
        setPractising(false);
        emit message(NothingToPractise);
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
    if (on && (!m_practiceWords || m_practiceWords().isEmpty())) {
        emit message(NothingToPractise);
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
}

void Game::finishWord(int rightOnTry)
{
    m_asking = false;
    AnswerRecord answer;
    answer.when = m_askedAt;
    answer.word = m_currentWord;
    answer.level = m_level;
    answer.wrongAttempts = m_wrongAttempts;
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

void Game::speakCurrentWord()
{
    // After the list was shortened the row may be gone: the current word stays.
    if (m_currentRow >= 0 && m_currentRow < m_words->count())
        m_currentWord = m_words->word(m_currentRow);
    emit speak(m_currentWord);
}

std::optional<Reaction> Game::answer(const QString &typed)
{
    if (m_answering)
        return std::nullopt;
    const QScopedValueRollback<bool> answering(m_answering, true);

    const AnswerDecision decision = decideAnswer(typed, m_currentWord, m_wrongTries, m_applause);
    m_wrongTries = decision.wrongAnswers;
    if (m_asking) {
        if (decision.reaction == Reaction::Applause || decision.reaction == Reaction::ShowCorrect) {
            finishWord(int(m_wrongAttempts.size()) + 1);
        } else {
            m_wrongAttempts.append(typed);
            if (decision.reaction == Reaction::Reveal)
                finishWord(0);
        }
    }
    if (decision.reaction == Reaction::Applause)
        emit playSound(SoundId::Applause);
    else if (decision.reaction == Reaction::TryAgain)
        emit playSound(SoundId::TryAgain);
    return decision.reaction;
}

void Game::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged(language);
}

void Game::setApplause(bool on)
{
    m_applause = on;
    emit applauseChanged(on);
}

// --- The word list ----------------------------------------------------------------------

void Game::setWordsFromBuiltInSet()
{
    m_words->setWords(BuiltInSets::words(m_language));
}

void Game::listChangedByUser()
{
    // The user has made this list their own: from now on it may replace a dictionary file
    // that could not be read.
    m_keepDictionaryFile = false;
}

bool Game::addWord(const QString &word)
{
    if (WordFiles::isShortWord(word)) {
        emit message(QStringLiteral("Words must have at least three letters."));
        return false;
    }
    // A pasted line break would split the word in the file, and an empty line there would
    // end the list when it is read back.
    if (word.contains(u'\n') || word.contains(u'\r')) {
        emit message(QStringLiteral("Words cannot contain line breaks."));
        return false;
    }
    m_words->add(word);
    m_words->sortAscending();
    listChangedByUser();
    saveWordList();
    return true;
}

void Game::removeWord(int row)
{
    if (row < 0 || row >= m_words->count())
        return;
    m_words->removeRow(row);
    m_words->sortAscending();
    listChangedByUser();
}

void Game::useBuiltInWords()
{
    setWordsFromBuiltInSet();
    listChangedByUser();
}

void Game::clearWords()
{
    m_words->clear();
    listChangedByUser();
}

void Game::keepLongWords()
{
    if (m_words->removeRowsIf([](const QString &word) { return word.size() < 7; }) > 0)
        listChangedByUser();
}

void Game::importWords(const QString &path)
{
    int removed = 0;
    if (path.isEmpty()) {
        removed = m_words->removeRowsIf(WordFiles::isShortWord);
    } else {
        WordFiles::Loaded loaded = WordFiles::importWordFile(path);
        if (!loaded.ok()) {
            // The list is replaced only by a file that was read.
            emit message(QStringLiteral("The file %1 could not be loaded.  %2  Your word list "
                                        "has not been changed.")
                             .arg(shownPath(path), loaded.error));
            return;
        }
        m_words->setWords(std::move(loaded.words));
        removed = loaded.removed;
        listChangedByUser();
    }
    if (removed > 0) {
        listChangedByUser();
        emit message(QStringLiteral("Words shorter than three letters have been removed."));
    }
}

bool Game::exportWords(const QString &path)
{
    // The user asked for this file: every failure is told.
    return writeWords(path, false);
}

bool Game::saveWordList()
{
    if (m_keepDictionaryFile)
        return false;
    return writeWords(dictionaryPath(), true);
}

bool Game::writeWords(const QString &path, bool reportOnce)
{
    QString error;
    if (WordFiles::write(path, m_words->words(), &error))
        return true;
    const QString key = QLatin1String("write\n") + path + u'\n' + error;
    if (!reportOnce || !m_toldFailures.contains(key)) {
        m_toldFailures.insert(key);
        emit message(QStringLiteral("Your word list could not be saved to %1.  %2")
                         .arg(shownPath(path), error));
    }
    return false;
}

void Game::finishEditing()
{
    if (m_words->count() == 0) {
        emit message(QStringLiteral(
            "Because you have no words in your list, the Default Dictionary will be used."));
        setWordsFromBuiltInSet();
    }
    addEasyWordsWhenNone();
    checkWordList();
    saveWordList();
}

void Game::addEasyWordsWhenNone()
{
    const QStringList &words = m_words->words();
    const bool hasEasyWords =
        std::any_of(words.cbegin(), words.cend(), [](const QString &w) { return w.size() == 3; });
    if (hasEasyWords || m_level != Level::Easy)
        return;
    emit message(QStringLiteral("No three letter words found.  Some will be added."));
    for (const QString &word : BuiltInSets::easyWords(m_language))
        m_words->add(word);
    // In order only when the user has put the list in order before.
    m_words->sort();
    saveWordList();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"

#include "core/io/textfile.h"
#include "core/random.h"
#include "core/settings/settingsfile.h"
#include "core/words/builtinsets.h"
#include "core/words/spelling.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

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
{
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

QString Game::dictionaryPath() const
{
    return QDir(m_folder).filePath(QLatin1String(WordFiles::DictionaryFileName));
}

QString Game::indexPath() const
{
    return QDir(m_folder).filePath(QLatin1String(ListIndex::FileName));
}

QString Game::currentListPath() const
{
    return QDir(m_folder).filePath(m_lists.at(m_currentList).fileName);
}

// --- Starting and stopping --------------------------------------------------------------

void Game::loadWordList()
{
    loadIndex();
    if (m_currentList > 0) {
        readCurrentList();
        return;
    }
    const QString path = dictionaryPath();
    WordFiles::Loaded loaded = WordFiles::readWordList(path, m_language);
    if (loaded.status == TextFile::Status::Missing) {
        // A first start: the list is in the desktop's language. A list read from a file, or
        // one whose language the index holds, keeps the language it was set to.
        if (!QFileInfo::exists(indexPath()))
            setLanguage(BuiltInSets::languageForEnvironment());
        setWordsFromBuiltInSet();
        return;
    }
    if (!loaded.ok()) {
        reportUnreadableList(path, loaded.error);
        return;
    }
    m_words->setWords(std::move(loaded.words));
}

void Game::reportUnreadableList(const QString &path, const QString &error)
{
    // Writing the list over a file we could not read would lose the user's words.
    m_keepDictionaryFile = true;
    const QString key = QLatin1String("read\n") + path;
    if (!m_toldFailures.contains(key)) {
        m_toldFailures.insert(key);
        emit message(QStringLiteral("Your word list could not be read from %1.  %2  The "
                                    "default word set is used for now, and the file is "
                                    "kept as it is until you change the word list.")
                         .arg(shownPath(path), error));
    }
    setWordsFromBuiltInSet();
}

void Game::readCurrentList()
{
    m_keepDictionaryFile = false;
    const QString path = currentListPath();
    WordFiles::Loaded loaded = WordFiles::readWordList(path, m_language);
    if (loaded.status == TextFile::Status::Missing)
        m_words->clear();
    else if (!loaded.ok())
        reportUnreadableList(path, loaded.error);
    else
        m_words->setWords(std::move(loaded.words));
}

void Game::loadIndex()
{
    const QString path = indexPath();
    const TextFile::BytesResult read = TextFile::readBytes(path, 1024 * 1024);
    std::optional<ListIndex::Index> index;
    if (read.status == TextFile::Status::Ok)
        index = ListIndex::parse(read.bytes);
    const bool damaged = read.status != TextFile::Status::Missing && !index;
    if (!index)
        index = ListIndex::firstOnly();

    // A list file the index does not name (the index is damaged or missing, or was not
    // saved after the list was made) comes back under a placeholder name: no list is lost.
    QList<int> found;
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("vorblylist-*.txt")},
                                                       QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        const bool listed =
            std::any_of(index->entries.cbegin(), index->entries.cend(),
                        [&](const ListIndex::Entry &e) { return e.fileName == file; });
        if (const int number = ListIndex::listNumber(file); number > 1 && !listed)
            found.append(number);
    }
    std::sort(found.begin(), found.end());
    for (const int number : std::as_const(found)) {
        index->entries.append({ListIndex::placeholderName(number), ListIndex::listFileName(number),
                               QLatin1String(ListIndex::DefaultLanguage)});
    }

    m_lists = index->entries;
    m_currentList = index->current;
    m_keepIndexFile = damaged;
    if (damaged) {
        emit message(QStringLiteral("The index of your word lists could not be read from %1.  "
                                    "Every word list found in the folder is shown, under a "
                                    "name of its own, and the index is kept as it is until "
                                    "you change the word lists.")
                         .arg(shownPath(path)));
    }
    setLanguage(m_lists.at(m_currentList).language);
    emit listsChanged();
}

bool Game::saveIndex()
{
    if (m_keepIndexFile)
        return false;
    const QString path = indexPath();
    QString error;
    if (TextFile::write(path, ListIndex::format({m_lists, m_currentList}), &error))
        return true;
    const QString key = QLatin1String("index\n") + path + u'\n' + error;
    if (!m_toldFailures.contains(key)) {
        m_toldFailures.insert(key);
        emit message(QStringLiteral("Your word lists could not be saved to %1.  %2")
                         .arg(shownPath(path), error));
    }
    return false;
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
    dropWordAhead();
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
    // A wrong try's sound that still plays says no word again: this one is said now.
    m_reactionAfterSound.reset();
    leaveWord();
    m_wrongTries = 0;
    if (m_practising && askPracticeWord())
        return;
    if (m_words->count() == 0) {
        checkWordList();
        return;
    }
    const int row = takeNextRow();
    if (row < 0) {
        emit message(QStringLiteral(
            "There are no words of this level of difficulty in your word list.  Choose "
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
    dropWordAhead();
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
    if (m_answering || m_soundPlaying)
        return std::nullopt;
    const QScopedValueRollback<bool> answering(m_answering, true);

    const AnswerDecision decision = decideAnswer(typed, m_currentWord, m_wrongTries, m_applause);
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
    if (m_asking) {
        if (decision.reaction == Reaction::Applause || decision.reaction == Reaction::ShowCorrect) {
            finishWord(int(m_wrongAttempts.size()) + 1);
        } else {
            m_wrongAttempts.append(typed);
            if (decision.reaction == Reaction::Reveal)
                finishWord(0);
        }
    }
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

void Game::setLanguage(const QString &language)
{
    ListIndex::Entry &list = m_lists[m_currentList];
    if (list.language != language && BuiltInSets::hasSet(language)) {
        list.language = language;
        saveIndex();
        emit listsChanged();
    }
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
    if (m_words->removeRowsIf([](const QString &word) { return Spelling::length(word) < 7; }) > 0)
        listChangedByUser();
}

void Game::importWords(const QString &path)
{
    int removed = 0;
    if (path.isEmpty()) {
        removed = m_words->removeRowsIf(WordFiles::isShortWord);
    } else {
        // The list is replaced only by a file that was read.
        WordFiles::Loaded loaded = readImport(path);
        if (!loaded.ok())
            return;
        m_words->setWords(std::move(loaded.words));
        removed = loaded.removed;
        listChangedByUser();
    }
    if (removed > 0) {
        listChangedByUser();
        reportShortWordsRemoved();
    }
}

WordFiles::Loaded Game::readImport(const QString &path)
{
    WordFiles::Loaded loaded = WordFiles::importWordFile(path);
    if (!loaded.ok()) {
        emit message(QStringLiteral("The file %1 could not be loaded.  %2  Your word list "
                                    "has not been changed.")
                         .arg(shownPath(path), loaded.error));
    }
    return loaded;
}

void Game::reportShortWordsRemoved()
{
    emit message(QStringLiteral("Words shorter than three letters have been removed."));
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
    return writeWords(currentListPath(), true);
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
    const bool hasEasyWords = std::any_of(
        words.cbegin(), words.cend(), [](const QString &w) { return Spelling::length(w) == 3; });
    if (hasEasyWords || m_level != Level::Easy)
        return;
    emit message(QStringLiteral("No three letter words found.  Some will be added."));
    for (const QString &word : BuiltInSets::easyWords(m_language))
        m_words->add(word);
    // In order only when the user has put the list in order before.
    m_words->sort();
    saveWordList();
}

// --- The learner's word lists -----------------------------------------------------------

void Game::chooseList(int index)
{
    if (index < 0 || index >= m_lists.size() || index == m_currentList)
        return;
    finishEditing();
    m_currentList = index;
    // The word being asked is no row of the other list: it stays as it is.
    m_currentRow = -1;
    readCurrentList();
    listsChangedByUser();
    saveIndex();
    setLanguage(m_lists.at(m_currentList).language);
    emit listsChanged();
}

int Game::newListNumber() const
{
    // Past every number in use, in the index or in the folder, so that a new list never
    // takes the file of one whose entry was lost.
    int highest = 1;
    for (const ListIndex::Entry &list : m_lists)
        highest = std::max(highest, ListIndex::listNumber(list.fileName));
    const QStringList files =
        QDir(m_folder).entryList({QStringLiteral("vorblylist-*.txt")}, QDir::Files | QDir::Hidden);
    for (const QString &file : files)
        highest = std::max(highest, ListIndex::listNumber(file));
    return highest + 1;
}

bool Game::addList(const QString &name, const QString &language)
{
    const QString tidy = ListIndex::tidyName(name);
    if (tidy.isEmpty() || !BuiltInSets::hasSet(language))
        return false;
    const QString fileName = ListIndex::listFileName(newListNumber());
    const QString path = QDir(m_folder).filePath(fileName);

    finishEditing();
    QString error;
    if (!WordFiles::write(path, {}, &error)) {
        emit message(QStringLiteral("Your word list could not be saved to %1.  %2")
                         .arg(shownPath(path), error));
        return false;
    }
    m_lists.append({tidy, fileName, language});
    m_currentList = int(m_lists.size()) - 1;
    m_keepDictionaryFile = false;
    m_currentRow = -1;
    m_words->clear();
    listsChangedByUser();
    saveIndex();
    setLanguage(language);
    emit listsChanged();
    return true;
}

bool Game::renameList(int index, const QString &name)
{
    const QString tidy = ListIndex::tidyName(name);
    if (index < 0 || index >= m_lists.size() || tidy.isEmpty())
        return false;
    m_lists[index].name = tidy;
    listsChangedByUser();
    saveIndex();
    emit listsChanged();
    return true;
}

bool Game::deleteList(int index)
{
    if (index <= 0 || index >= m_lists.size())
        return false;
    const QList<ListIndex::Entry> before = m_lists;
    const int currentBefore = m_currentList;
    const bool wasInUse = index == m_currentList;
    const QString path = QDir(m_folder).filePath(m_lists.at(index).fileName);
    m_lists.removeAt(index);
    if (wasInUse)
        m_currentList = 0;
    else if (index < m_currentList)
        --m_currentList;
    listsChangedByUser();
    // The file goes only once the index no longer names it.
    if (!saveIndex()) {
        m_lists = before;
        m_currentList = currentBefore;
        return false;
    }
    QFile::remove(path);
    if (wasInUse) {
        m_currentRow = -1;
        readCurrentList();
        setLanguage(m_lists.at(m_currentList).language);
    }
    emit listsChanged();
    return true;
}

bool Game::importList(const QString &path)
{
    if (path.isEmpty())
        return false;
    WordFiles::Loaded loaded = readImport(path);
    if (!loaded.ok())
        return false;
    QString name = ListIndex::tidyName(QFileInfo(path).completeBaseName());
    if (name.isEmpty())
        name = ListIndex::placeholderName(newListNumber());
    const QString language =
        BuiltInSets::hasSet(m_language) ? m_language : QLatin1String(ListIndex::DefaultLanguage);
    if (!addList(name, language))
        return false;
    m_words->setWords(std::move(loaded.words));
    listChangedByUser();
    saveWordList();
    if (loaded.removed > 0)
        reportShortWordsRemoved();
    return true;
}

void Game::setListLanguage(const QString &language)
{
    listsChangedByUser();
    setLanguage(language);
}

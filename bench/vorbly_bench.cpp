// SPDX-License-Identifier: GPL-3.0-or-later
// The word list's operations and the word pick, each next to its floor: the least work
// plain Qt code does for the same result. Names are "operation/list/side", side being
// "ours" or "floor"; bench/run.py pairs them up into the table.
#include "app/app.h"
#include "core/game/game.h"
#include "core/game/level.h"
#include "core/io/textfile.h"
#include "core/progress/progressrecord.h"
#include "core/words/defaultwords.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "ui/mainwindow.h"
#include "ui/wordlistwindow.h"
#include "ui/wordview.h"

#include "core/random.h"
#include "core/school/handedlist.h"
#include "core/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Under callgrind (--collect-atstart=no), only the timed calls are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <limits>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// The services of a run that nobody watches: silent, no dialogs; the open-file dialog
// answers with the paths queued for it.
class QuietServices final : public ServiceProvider,
                            Speech,
                            SoundPlayer,
                            Messages,
                            FileDialogs,
                            Desktop,
                            PrintDialogs {
public:
    QuietServices() { Services::setProvider(this); }
    ~QuietServices() override { Services::setProvider(nullptr); }
    Q_DISABLE_COPY_MOVE(QuietServices)

    QStringList openAnswers;

    Speech &speech() override { return *this; }
    SoundPlayer &sound() override { return *this; }
    Messages &messages() override { return *this; }
    FileDialogs &files() override { return *this; }
    Desktop &desktop() override { return *this; }
    PrintDialogs &printing() override { return *this; }

    void say(const QString &) override {}
    void sayWithRate(const QString &, double) override {}
    void findVoices(QObject *, VoicesFound found) override { found({}, true); }
    void applySettings(const SpeechSettings &) override {}
    void play(SoundId, QObject *, std::function<void()> ended) override { ended(); }
    void message(const QString &) override {}
    bool confirm(const QString &) override { return false; }
    UpgradeChoice askUpgrade(const QString &, const QString &, const QString &) override
    {
        return UpgradeChoice::Cancel;
    }
    void beep() override {}
    QString openFile(const QString &, const QString &) override
    {
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFile(const QString &) override { return {}; }
    void openUrl(const QUrl &) override {}
    bool choosePrinter(QPrinter &) override { return false; }
};

struct WordSet {
    std::string name;
    QStringList words;
    QString path; // the words as a dictionary file, one per line
};

QTemporaryDir *workDir = nullptr;
std::vector<WordSet> wordSets;

// Every n-th word, spread evenly over the whole list so that the sample keeps the list's
// order and its mix of lengths.
QStringList sampleOf(const QStringList &all, qsizetype n)
{
    QStringList sample;
    sample.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        sample.append(all.at(i * all.size() / n));
    return sample;
}

// n made-up lower-case words with the default set's mix of lengths, sorted; the same
// words on every run.
QStringList syntheticWords(qsizetype n)
{
    const QStringList defaults = defaultWordSet();
    quint64 state = 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    QStringList words;
    words.reserve(n);
    QString word;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype length = defaults.at(qsizetype(next() % quint64(defaults.size()))).size();
        word.resize(length);
        for (qsizetype c = 0; c < length; ++c)
            word[c] = QChar(u'a' + char16_t(next() % 26));
        words.append(word);
    }
    std::sort(words.begin(), words.end());
    return words;
}

QString writeWordFile(const std::string &name, const QStringList &words)
{
    const QString path = workDir->filePath(QString::fromStdString(name) + QStringLiteral(".txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(TextFile::encode(words)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A list that shares no storage with the set, as a list read from a file would be.
QStringList ownCopy(const QStringList &words)
{
    return QStringList(words.cbegin(), words.cend());
}

double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The game as the program runs it, made in main().
App *app = nullptr;

Game &game()
{
    return app->game();
}

// The word list window as the menu opens it.
WordListWindow &wordListWindow()
{
    return *app->showWordList();
}

// Runs one timed call per iteration, with untimed preparation before and tidying after.
template<typename Before, typename Op, typename After>
void timed(benchmark::State &state, Before before, Op op, After after)
{
    for (auto _ : state) {
        before();
        QElapsedTimer timer;
        timer.start();
        CALLGRIND_TOGGLE_COLLECT;
        op();
        CALLGRIND_TOGGLE_COLLECT;
        const qint64 ns = timer.nsecsElapsed();
        state.SetIterationTime(double(ns) * 1e-9);
        after();
    }
}

void recordHeap(benchmark::State &state, double bytes)
{
    state.counters["heap_MiB"] =
        benchmark::Counter(bytes / (1024.0 * 1024.0), benchmark::Counter::kAvgIterations);
}

QStringList readAndSplit(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// --- Loading the dictionary file ---------------------------------------------------------

void loadOurs(benchmark::State &state, const WordSet &set)
{
    QFile::remove(game().wordLists().dictionaryPath());
    QFile::copy(set.path, game().wordLists().dictionaryPath());
    double heap = 0;
    double start = 0;
    timed(
        state,
        [&] {
            game().words().clear();
            settle();
            start = heapInUse();
        },
        [&] { game().loadWordList(); },
        [&] {
            heap += heapInUse() - start;
            if (game().words().count() != set.words.size())
                state.SkipWithError("the list was not loaded");
        });
    recordHeap(state, heap);
}

void loadFloor(benchmark::State &state, const WordSet &set)
{
    QStringList words;
    double heap = 0;
    double start = 0;
    timed(
        state,
        [&] {
            words = QStringList();
            start = heapInUse();
        },
        [&] { words = readAndSplit(set.path); }, [&] { heap += heapInUse() - start; });
    recordHeap(state, heap);
}

// A shown QListView over a QStringListModel: what plain Qt code shows a list with. The
// Qt floors below make the same change through it and let the view catch up, as ours do.
struct PlainListView {
    QStringListModel model;
    QListView view;

    explicit PlainListView(const QStringList &words)
        : model(words)
    {
        view.setUniformItemSizes(true);
        view.setModel(&model);
        view.resize(262, 171);
        view.show();
        settle();
    }
};

// --- Importing a word file ("Load File") --------------------------------------------------

void importOurs(benchmark::State &state, const WordSet &set, QuietServices &services)
{
    WordListWindow &window = wordListWindow();
    window.show();
    settle();
    double heap = 0;
    double start = 0;
    timed(
        state,
        [&] {
            game().words().clear();
            settle();
            services.openAnswers.append(set.path);
            start = heapInUse();
        },
        [&] {
            window.loadButton()->click();
            settle();
        },
        [&] {
            heap += heapInUse() - start;
            if (game().words().count() != set.words.size())
                state.SkipWithError("the file was not imported");
        });
    recordHeap(state, heap);
    window.hide();
}

void importQtFloor(benchmark::State &state, const WordSet &set)
{
    PlainListView plain({});
    timed(
        state,
        [&] {
            plain.model.setStringList({});
            settle();
        },
        [&] {
            plain.model.setStringList(readAndSplit(set.path));
            settle();
        },
        [] {});
}

// --- "Add Word": an ordered insert and the checked atomic save -----------------------------

const QString AddedWord = QStringLiteral("middling");

void addOurs(benchmark::State &state, const WordSet &set)
{
    WordListWindow &window = wordListWindow();
    window.show();
    // Each add finds the list as a load leaves it, not yet known to be in order.
    timed(
        state,
        [&] {
            game().words().setWords(ownCopy(set.words));
            window.newWordField()->setText(AddedWord);
            settle();
        },
        [&] {
            window.addButton()->click();
            settle();
        },
        [&] {
            const QStringList &words = game().words().words();
            const auto at = std::lower_bound(words.cbegin(), words.cend(), AddedWord);
            if (at == words.cend() || *at != AddedWord)
                state.SkipWithError("the word was not added");
        });
    window.hide();
}

QByteArray bytesWithAddedWord(const WordSet &set)
{
    QStringList words = set.words;
    words.insert(std::lower_bound(words.cbegin(), words.cend(), AddedWord) - words.cbegin(),
                 AddedWord);
    return TextFile::encode(words);
}

bool saveBytes(const QByteArray &bytes)
{
    QSaveFile file(workDir->filePath(QStringLiteral("floor-save.txt")));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void addFloor(benchmark::State &state, const WordSet &set)
{
    const QByteArray bytes = bytesWithAddedWord(set);
    timed(
        state, [] {},
        [&] {
            if (!saveBytes(bytes))
                state.SkipWithError("the floor's save failed");
        },
        [] {});
}

void addQtFloor(benchmark::State &state, const WordSet &set)
{
    const QByteArray bytes = bytesWithAddedWord(set);
    PlainListView plain({});
    timed(
        state,
        [&] {
            plain.model.setStringList(ownCopy(set.words));
            settle();
        },
        [&] {
            const QStringList &words = plain.model.stringList();
            const int row =
                int(std::lower_bound(words.cbegin(), words.cend(), AddedWord) - words.cbegin());
            plain.model.insertRows(row, 1);
            plain.model.setData(plain.model.index(row), AddedWord);
            settle();
            if (!saveBytes(bytes))
                state.SkipWithError("the floor's save failed");
        },
        [] {});
}

// --- "Edit": keep the words of seven letters or more --------------------------------------

bool shorterThanSeven(const QString &word)
{
    return word.size() < 7;
}

void editOurs(benchmark::State &state, const WordSet &set)
{
    WordListWindow &window = wordListWindow();
    window.show();
    timed(
        state,
        [&] {
            game().words().setWords(ownCopy(set.words));
            settle();
        },
        [&] {
            window.keepLongWordsButton()->click();
            settle();
        },
        [] {});
    window.hide();
}

void editFloor(benchmark::State &state, const WordSet &set)
{
    QStringList words;
    timed(
        state, [&] { words = ownCopy(set.words); },
        [&] {
            words.erase(std::remove_if(words.begin(), words.end(), shorterThanSeven), words.end());
        },
        [] {});
}

void editQtFloor(benchmark::State &state, const WordSet &set)
{
    PlainListView plain({});
    QStringList words;
    timed(
        state,
        [&] {
            plain.model.setStringList({});
            words = ownCopy(set.words);
            settle();
        },
        [&] {
            words.erase(std::remove_if(words.begin(), words.end(), shorterThanSeven), words.end());
            plain.model.setStringList(words);
            settle();
        },
        [] {});
}

// --- "Delete Selected Word" ---------------------------------------------------------------

void deleteOurs(benchmark::State &state, const WordSet &set)
{
    WordListWindow &window = wordListWindow();
    window.show();
    const int middle = int(set.words.size() / 2);
    timed(
        state,
        [&] {
            game().words().setWords(ownCopy(set.words));
            window.listView()->setCurrentIndex(game().words().index(middle, 0));
            settle();
        },
        [&] {
            window.deleteButton()->click();
            settle();
        },
        [&] {
            if (game().words().count() != set.words.size() - 1)
                state.SkipWithError("the word was not deleted");
        });
    window.hide();
}

void deleteFloor(benchmark::State &state, const WordSet &set)
{
    QStringList words;
    const qsizetype middle = set.words.size() / 2;
    timed(
        state, [&] { words = ownCopy(set.words); }, [&] { words.removeAt(middle); }, [] {});
}

void deleteQtFloor(benchmark::State &state, const WordSet &set)
{
    PlainListView plain({});
    const int middle = int(set.words.size() / 2);
    timed(
        state,
        [&] {
            plain.model.setStringList(ownCopy(set.words));
            plain.view.setCurrentIndex(plain.model.index(middle));
            settle();
        },
        [&] {
            plain.model.removeRows(middle, 1);
            settle();
        },
        [] {});
}

// --- From Return to the reaction shown ------------------------------------------------------

// Return on a wrong answer in the main window, up to the window painted with its reaction:
// the second try's (the field emptied, the word said again) or the third's (the word shown
// with the last attempt marked under it, and in the field without the copy step). Sounds end
// at once.
void answerOurs(benchmark::State &state, int wrongTry, bool copyStep)
{
    SystemRandom random;
    const QString folder = workDir->filePath(QStringLiteral("answer"));
    QDir().mkpath(folder);
    Game game(random, folder);
    game.words().setWords({QStringLiteral("elephant")});
    game.selectLevel(Level::Mixed);
    game.setCopyStep(copyStep);
    MainWindow window(game);
    window.show();
    const QString typo = QStringLiteral("elefant");
    timed(
        state,
        [&] {
            // The copy of a word shown before (a right answer where there is no copy step).
            game.answer(QStringLiteral("elephant"));
            window.newWordButton()->click();
            window.enterButton()->setEnabled(true);
            for (int i = 1; i < wrongTry; ++i) {
                window.answerField()->setText(typo);
                window.enterButton()->click();
            }
            window.answerField()->setText(typo);
            window.repaint();
        },
        [&] {
            window.enterButton()->click();
            window.repaint();
        },
        [] { QCoreApplication::processEvents(); });
}

// --- Opening the maintenance window -------------------------------------------------------

// The window as the menu item makes it: the game's list in a new window, shown.
void openOurs(benchmark::State &state, const WordSet &set)
{
    timed(
        state,
        [&] {
            // Deleted, not closed: closing would apply the list's rules and save it.
            delete app->wordListWindow();
            game().words().setWords(ownCopy(set.words));
            settle();
        },
        [&] {
            app->showWordList();
            settle();
        },
        [] {});
    delete app->wordListWindow();
    settle();
}

void openFloor(benchmark::State &state, const WordSet &set)
{
    std::unique_ptr<PlainListView> plain;
    QStringList words;
    timed(
        state,
        [&] {
            plain.reset();
            words = ownCopy(set.words);
            settle();
        },
        [&] { plain = std::make_unique<PlainListView>(words); }, [] {});
    plain.reset();
    settle();
}

// --- A list handed out by the teacher --------------------------------------------------

HandedList handedList(qint64 id, const QStringList &words)
{
    HandedList list;
    list.id = id;
    list.name = QStringLiteral("Week %1").arg(id);
    list.language = QStringLiteral("en-GB");
    list.words = ownCopy(words);
    return list;
}

// The window open on the list handed out in use, and the server sends it changed: what the
// window's thread spends taking it, keeping the lists for the next start and showing it.
void handedChangedOurs(benchmark::State &state, const WordSet &set)
{
    WordLists &lists = game().wordLists();
    HandedList list = handedList(1, set.words);
    lists.setHandedLists({list});
    lists.chooseHandedList(0);
    wordListWindow();
    settle();
    int round = 0;
    timed(
        state,
        [&] {
            // Another word at the end each time: the list differs from the one in use.
            list.words = ownCopy(set.words);
            list.words.append(QStringLiteral("extra%1").arg(++round));
            settle();
        },
        [&] {
            lists.setHandedLists({list});
            settle();
        },
        [&] {
            if (lists.words().count() != list.words.size())
                state.SkipWithError("the list was not taken");
        });
    lists.dropHandedLists();
    delete app->wordListWindow();
    settle();
}

// The learner chooses the list handed out in the window's chooser, from a list of their own.
void handedChosenOurs(benchmark::State &state, const WordSet &set)
{
    WordLists &lists = game().wordLists();
    lists.setHandedLists({handedList(1, set.words)});
    wordListWindow();
    settle();
    timed(
        state,
        [&] {
            lists.chooseList(0);
            settle();
        },
        [&] {
            lists.chooseHandedList(0);
            settle();
        },
        [&] {
            if (lists.handedInUse() != 0)
                state.SkipWithError("the list was not chosen");
        });
    lists.dropHandedLists();
    delete app->wordListWindow();
    settle();
}

// A start with a list handed out in use: the index, the kept lists and the list in use read.
void handedStartOurs(benchmark::State &state, const WordSet &set)
{
    WordLists &lists = game().wordLists();
    lists.setHandedLists({handedList(1, set.words)});
    lists.chooseHandedList(0);
    settle();
    timed(
        state, [] { settle(); }, [] { game().loadWordList(); },
        [&] {
            if (lists.handedInUse() != 0 || lists.words().count() != set.words.size())
                state.SkipWithError("the list was not read");
        });
    lists.dropHandedLists();
    settle();
}

// --- "New Word": the pick ---------------------------------------------------------------

// As "New Word" picks: from the game's word list.
void pickOurs(benchmark::State &state, const QStringList &words, Level level)
{
    WordList list;
    list.setWords(words);
    SystemRandom random;
    double draws = 0;
    for (auto _ : state) {
        int made = 0;
        benchmark::DoNotOptimize(pickRow(list, level, random, &made));
        draws += made;
    }
    state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
}

// The first pick after the list changed: where the band is rare, the list looks at every
// word once to find the band's rows.
void pickFirstOurs(benchmark::State &state, const QStringList &words, Level level)
{
    WordList list;
    SystemRandom random;
    double draws = 0;
    timed(
        state, [&] { list.setWords(words); },
        [&] {
            int made = 0;
            benchmark::DoNotOptimize(pickRow(list, level, random, &made));
            draws += made;
        },
        [] {});
    state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
}

void pickFloor(benchmark::State &state, const QStringList &words)
{
    SystemRandom random;
    const int last = int(words.size()) - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(random.InRange(0, last));
    state.counters["draws"] = 1;
}

// A list in which one word in 10,000 lies in the level's pick band.
QStringList rareBandList(Level level, qsizetype n)
{
    const QString in = QString(level == Level::Easy     ? 3
                               : level == Level::Medium ? 5
                               : level == Level::Hard   ? 8
                                                        : 11,
                               u'q');
    const QString out = QString(level == Level::Easy || level == Level::Medium ? 8 : 5, u'x');
    QStringList words(n, out);
    for (qsizetype row = 5000; row < n; row += 10000)
        words[row] = in;
    return words;
}

// --- Recording an answer in the progress record ------------------------------------------

AnswerRecord benchAnswer(qint64 n)
{
    AnswerRecord answer;
    answer.when = QDateTime(QDate(2024, 3, 5), QTime(9, 0)).addSecs(n);
    answer.word = QStringLiteral("encyclopedia");
    answer.level = Level::Hardest;
    answer.wrongAttempts = {QStringLiteral("encyclopidia"), QStringLiteral("encyclopedya")};
    answer.rightOnTry = 3;
    return answer;
}

// atSchool: each answer also waits in the record to be sent to a school's server.
void recordOurs(benchmark::State &state, bool atSchool)
{
    ProgressRecord record(workDir->filePath(atSchool ? QStringLiteral("school/progress.sqlite")
                                                     : QStringLiteral("ours/progress.sqlite")));
    record.setSending(atSchool);
    // Google Benchmark runs this more than once on the same file.
    const QVector<ProgressRecord::Learner> learners = record.learners();
    const qint64 learner = learners.isEmpty() ? record.addLearner(QStringLiteral("Ana")).value_or(0)
                                              : learners.constFirst().id;
    qint64 n = 0;
    for (auto _ : state) {
        if (!record.recordAnswer(learner, benchAnswer(++n)))
            state.SkipWithError("the answer was not recorded");
    }
}

// The same row put in the same table by one prepared INSERT, the attempts already encoded,
// on a database in the same WAL mode.
void recordFloor(benchmark::State &state)
{
    const QString connection = QStringLiteral("floor");
    {
        QDir().mkpath(workDir->filePath(QStringLiteral("floor")));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(workDir->filePath(QStringLiteral("floor/progress.sqlite")));
        db.open();
        QSqlQuery query(db);
        for (const char *sql :
             {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
              "CREATE TABLE learners (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
              "INSERT INTO learners (name) VALUES ('Ana')",
              "CREATE TABLE answers (id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL"
              " REFERENCES learners(id) ON DELETE CASCADE, asked_at INTEGER NOT NULL,"
              " utc_offset INTEGER NOT NULL, day TEXT NOT NULL, word TEXT NOT NULL,"
              " list TEXT NOT NULL, level TEXT NOT NULL, wrong_attempts TEXT NOT NULL,"
              " right_on_try INTEGER NOT NULL)",
              "CREATE INDEX answers_by_learner_day ON answers(learner_id, day)"})
            query.exec(QLatin1String(sql));
        query.prepare(QStringLiteral("INSERT INTO answers (learner_id, asked_at, utc_offset, day,"
                                     " word, list, level, wrong_attempts, right_on_try)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QString attempts = QStringLiteral("[\"encyclopidia\",\"encyclopedya\"]");
        qint64 n = 0;
        for (auto _ : state) {
            const AnswerRecord answer = benchAnswer(++n);
            query.bindValue(0, 1);
            query.bindValue(1, answer.when.toMSecsSinceEpoch());
            query.bindValue(2, 0);
            query.bindValue(3, QStringLiteral("2024-03-05"));
            query.bindValue(4, answer.word);
            query.bindValue(5, answer.listName);
            query.bindValue(6, QStringLiteral("Hardest"));
            query.bindValue(7, attempts);
            query.bindValue(8, answer.rightOnTry);
            if (!query.exec())
                state.SkipWithError("the row was not inserted");
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

template<typename Fn, typename... Args>
benchmark::internal::Benchmark *add(const std::string &name, Fn fn, Args &&...args)
{
    auto *registered = benchmark::RegisterBenchmark(name.c_str(), fn, std::forward<Args>(args)...)
                           ->Unit(benchmark::kMicrosecond);
    // A fixed count, for profiling one operation under callgrind.
    if (const int iterations = qEnvironmentVariableIntValue("VORBLY_BENCH_ITERATIONS"))
        registered->Iterations(iterations);
    return registered;
}

void registerAll(QuietServices &services)
{
    for (const WordSet &set : wordSets) {
        const std::string n = set.name;
        // The million-word runs take long enough that three repetitions settle them.
        auto sized = [&](benchmark::internal::Benchmark *b) {
            if (set.words.size() >= 1000000)
                b->Repetitions(3);
        };
        sized(add("load/" + n + "/ours", loadOurs, set)->UseManualTime());
        sized(add("load/" + n + "/floor", loadFloor, set)->UseManualTime());
        sized(add("import/" + n + "/ours", importOurs, set, std::ref(services))->UseManualTime());
        sized(add("import/" + n + "/floor", loadFloor, set)->UseManualTime());
        sized(add("import/" + n + "/qtfloor", importQtFloor, set)->UseManualTime());
        sized(add("add/" + n + "/ours", addOurs, set)->UseManualTime());
        sized(add("add/" + n + "/floor", addFloor, set)->UseManualTime());
        sized(add("add/" + n + "/qtfloor", addQtFloor, set)->UseManualTime());
        sized(add("edit/" + n + "/ours", editOurs, set)->UseManualTime());
        sized(add("edit/" + n + "/floor", editFloor, set)->UseManualTime());
        sized(add("edit/" + n + "/qtfloor", editQtFloor, set)->UseManualTime());
        sized(add("delete/" + n + "/ours", deleteOurs, set)->UseManualTime());
        sized(add("delete/" + n + "/floor", deleteFloor, set)->UseManualTime());
        sized(add("delete/" + n + "/qtfloor", deleteQtFloor, set)->UseManualTime());
        sized(add("open/" + n + "/ours", openOurs, set)->UseManualTime());
        sized(add("open/" + n + "/floor", openFloor, set)->UseManualTime());
        sized(add("handed-changed/" + n + "/ours", handedChangedOurs, set)->UseManualTime());
        sized(add("handed-chosen/" + n + "/ours", handedChosenOurs, set)->UseManualTime());
        sized(add("handed-start/" + n + "/ours", handedStartOurs, set)->UseManualTime());
    }

    add("record/answer/ours", recordOurs, false);
    add("record/answer, at school/ours", recordOurs, true);
    add("answer/second wrong try/ours", answerOurs, 2, true)->UseManualTime();
    add("answer/third wrong try, word shown/ours", answerOurs, 3, true)->UseManualTime();
    add("answer/third wrong try, word shown, no copy step/ours", answerOurs, 3, false)
        ->UseManualTime();
    add("record/answer/floor", recordFloor);

    static const QStringList defaults = defaultWordSet();
    for (Level level : Levels::all) {
        const std::string name = Levels::name(level).toStdString();
        add("pick/default " + name + "/ours", pickOurs, defaults, level);
        add("pick/default " + name + "/floor", pickFloor, defaults);
        add("pick/default " + name + ", first after a change/ours", pickFirstOurs, defaults, level)
            ->UseManualTime();
        add("pick/default " + name + ", first after a change/floor", pickFloor, defaults);
    }
    static std::vector<QStringList> rare;
    rare.reserve(8);
    for (Level level : {Level::Easy, Level::Medium, Level::Hard, Level::Hardest}) {
        const std::string name = Levels::name(level).toStdString();
        rare.push_back(rareBandList(level, 100000));
        add("pick/1 in 10,000 " + name + "/ours", pickOurs, rare.back(), level);
        add("pick/1 in 10,000 " + name + "/floor", pickFloor, rare.back());
    }
    for (qsizetype n : {10000, 100000, 1000000}) {
        const std::string name = n == 10000 ? "10k" : n == 100000 ? "100k" : "1M";
        rare.push_back(rareBandList(Level::Easy, n));
        add("pick-rare-easy/" + name + "/ours", pickOurs, rare.back(), Level::Easy);
        add("pick-rare-easy/" + name + "/floor", pickFloor, rare.back());
        add("pick-rare-easy-first/" + name + "/ours", pickFirstOurs, rare.back(), Level::Easy)
            ->UseManualTime();
        add("pick-rare-easy-first/" + name + "/floor", pickFloor, rare.back());
    }
}

// The offscreen platform says at every show that it cannot raise a window: not news here.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    standardHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap keeps what is freed, for ours and the floors alike: rounds then compare the
    // work each does, not whether the allocator happened to hand memory back to the
    // system between them (on a virtual machine a fresh page costs microseconds). The
    // start-up timings in bench/run.py include those first-touch costs.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    standardHandler = qInstallMessageHandler(quietHandler);
    QTemporaryDir dir;
    workDir = &dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QuietServices services;
    const QString folder = dir.filePath(QStringLiteral("config/vorbly"));
    QDir().mkpath(folder);
    App theApp(std::make_unique<SystemRandom>(), folder);
    app = &theApp;

    const QStringList defaults = defaultWordSet();
    const auto addSet = [](const std::string &name, QStringList words) {
        const QString path = writeWordFile(name, words);
        wordSets.push_back({name, std::move(words), path});
    };
    addSet("47k", sampleOf(defaults, 47555));
    addSet("60k", defaults);
    addSet("10k", syntheticWords(10000));
    addSet("100k", syntheticWords(100000));
    addSet("1M", syntheticWords(1000000));

    // Start-up is measured on the same files by bench/run.py.
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--write-word-files"));
        at >= 0 && at + 1 < arguments.size()) {
        for (const WordSet &set : wordSets)
            QFile::copy(set.path,
                        QDir(arguments.at(at + 1)).filePath(QFileInfo(set.path).fileName()));
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    registerAll(services);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A helper process for the fault tests, running the program's own file code:
//
//   faultdriver save PATH FIRST   saves list FIRST, then the other, and so on for ever,
//                                 with the dictionary writer; it writes "ready" before the
//                                 first save and "b N" / "e N" around save N, unbuffered, so
//                                 that whoever kills it knows where the kill landed.
//   faultdriver read KIND PATH    reads PATH once as the dictionary or a word file (KIND:
//                                 dictionary, import) and prints "status S lines N peak-kib K";
//                                 or, with KIND settings, starts a game on the settings file
//                                 PATH (named as the game names it) and prints
//                                 "level L applause A left X top Y peak-kib K".
//   faultdriver record PATH RUN   records answers in the progress database PATH for ever,
//                                 the words "RUN-1", "RUN-2", ...; it writes "ready" once
//                                 the database is open and "c N" after answer N is committed.

#include "core/game/game.h"
#include "core/progress/progressrecord.h"
#include "core/random.h"
#include "core/settings/settingsfile.h"
#include "core/words/wordfiles.h"
#include "fault/lists.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            ::_exit(3);
        done += n;
    }
}

int save(const QString &path, int first)
{
    const QStringList lists[2] = {FaultLists::list(0), FaultLists::list(1)};
    say("ready");
    for (qint64 n = 1;; ++n) {
        say("b " + QByteArray::number(n));
        QString error;
        if (!WordFiles::write(path, lists[(first + n - 1) % 2], &error)) {
            say("failed " + error.toUtf8());
            return 2;
        }
        say("e " + QByteArray::number(n));
    }
}

void sayPeakMemory()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak-kib %ld\n", usage.ru_maxrss);
}

int read(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("settings")) {
        const QFileInfo file(path);
        if (file.fileName() != QLatin1String(SettingsFile::FileName))
            return 64;
        SystemRandom random;
        Game game(random, file.absolutePath());
        game.loadSettings();
        std::printf("level %s applause %d left %d top %d ", qPrintable(Levels::name(game.level())),
                    int(game.applause()), game.windowPosition().x(), game.windowPosition().y());
        sayPeakMemory();
        return 0;
    }
    const WordFiles::Loaded loaded = kind == QLatin1String("import")
                                         ? WordFiles::importWordFile(path)
                                         : WordFiles::readDictionary(path);
    std::printf("status %d lines %lld ", int(loaded.status),
                static_cast<long long>(loaded.words.size()));
    sayPeakMemory();
    return 0;
}

int record(const QString &path, const QString &run)
{
    ProgressRecord progress(path);
    QObject::connect(&progress, &ProgressRecord::failed, [](const QString &message) {
        say("failed " + message.toUtf8());
        ::_exit(2);
    });
    QObject::connect(&progress, &ProgressRecord::movedAside,
                     [](const QString &aside) { say("moved aside " + aside.toUtf8()); });
    // As a first start does: two drivers at once share the learner.
    const std::optional<qint64> learner = progress.learnerNamed(QStringLiteral("Ana"));
    if (!learner)
        return 2;
    say("ready");
    AnswerRecord answer;
    answer.when = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
    answer.wrongAttempts = QStringList{QStringLiteral("wrong, \"typed\"")};
    answer.rightOnTry = 2;
    for (qint64 n = 1;; ++n) {
        answer.word = run + u'-' + QString::number(n);
        answer.when = answer.when.addSecs(1);
        if (!progress.recordAnswer(*learner, answer))
            return 2;
        say("c " + QByteArray::number(n));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("save"))
        return save(args.at(2), args.at(3).toInt() % 2);
    if (args.size() == 4 && args.at(1) == QLatin1String("read"))
        return read(args.at(2), args.at(3));
    if (args.size() == 4 && args.at(1) == QLatin1String("record"))
        return record(args.at(2), args.at(3));
    std::fprintf(stderr, "usage: faultdriver save PATH FIRST | read KIND PATH | record PATH RUN\n");
    return 64;
}

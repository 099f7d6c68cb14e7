// SPDX-License-Identifier: GPL-3.0-or-later
// The school's server under a class at work, timed from the teacher's side; bench/school.py
// makes the server, the logins and the answers, and prints the figures.
//
//   bench_school load PORT LEARNERS SECONDS INTERVAL_MS
//       Learners learner1..N (password "<login>-bench") each add an answer every
//       INTERVAL_MS over their own connection, while teacher "bench_teacher" polls the class
//       window's query. Prints JSON: answers sent, failed and lost, and the time from an
//       answer's commit to the first poll that shows it.
//   bench_school open PORT RUNS
//       Times what the class window asks at open (the classes, then the first class's
//       figures) through the window's own worker, RUNS times, each with a new connection.
//       Prints JSON.

#include "core/school/classqueries.h"
#include "core/school/schoolclasssource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Both modes log in as this teacher; its password follows setUp's rule.
const QString Teacher = QStringLiteral("bench_teacher");

// Points a connection at the vorbly database on the local host and port. The password is the login
// plus "-bench", so learner3 uses "learner3-bench".
void setUp(QSqlDatabase &db, int port, const QString &login)
{
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(port);
    db.setDatabaseName(QStringLiteral("vorbly"));
    db.setUserName(login);
    db.setPassword(login + QStringLiteral("-bench"));
}

// Takes values by copy, so sorting leaves the caller's order alone. Returns -1 when there are no
// values. The index is share × size, clamped to the last entry: with 20 values, 0.5 gives index
// 10, 0.95 gives 19, and 1.0 gives 20, clamped to 19, which is the maximum.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(share * values.size()));
    return values[index];
}

// Prints the object as compact JSON, so each run's figures fit on one stdout line.
void print(const QJsonObject &object)
{
    std::printf("%s\n", QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
}

// Each learner thread writes committed and failed, and the teacher loop reads them; both sides
// hold lock while doing so.
struct Learner {
    QString login;
    // Commit times of the answers, in the order sent; failed ones are not there.
    std::vector<Clock::time_point> committed;
    int failed = 0;
    // The mutex makes Learner impossible to move, which is why the learners are kept behind
    // unique_ptr.
    std::mutex lock;
};

// Starts one thread per learner, each with its own connection, to insert answers on a schedule.
// Meanwhile this thread acts as the teacher and polls the class figures, measuring how long each
// commit takes to become visible. Returns 1 if any connection failed or if the final count differs
// from the answers sent.
int load(int port, int learnerCount, int seconds, int intervalMs)
{
    std::vector<std::unique_ptr<Learner>> learners;
    for (int i = 1; i <= learnerCount; ++i) {
        learners.push_back(std::make_unique<Learner>());
        learners.back()->login = QStringLiteral("learner%1").arg(i);
    }
    const QDate today = QDate::currentDate();
    // Answers per learner: 60 seconds at 500 ms gives 120 rounds. The integer division drops any
    // part of an interval left over at the end.
    const int rounds = seconds * 1000 / intervalMs;
    // Every schedule is counted from one shared instant, one second ahead, so all threads are
    // running before the first send.
    const Clock::time_point start = Clock::now() + std::chrono::seconds(1);
    std::atomic<bool> connectFailed{false};

    std::vector<std::thread> threads;
    for (int i = 0; i < learnerCount; ++i) {
        // Each thread captures its own i by value and everything else by reference.
        threads.emplace_back([&, i] {
            Learner &learner = *learners[i];
            const QString name = QStringLiteral("learner-%1").arg(i);
            {
                // Each thread gets its own connection name. The inner scope destroys db and insert
                // before removeDatabase, so no handle to the connection is left when it is
                // removed.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                setUp(db, port, learner.login);
                if (!db.open()) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(learner.login),
                                 qPrintable(db.lastError().text()));
                    // A failed connect sends nothing and sets connectFailed, which keeps the
                    // teacher loop from starting or ends it early.
                    connectFailed = true;
                } else {
                    QSqlQuery insert(db);
                    insert.prepare(QStringLiteral(
                        "INSERT INTO vorbly.answers (id, asked_at, utc_offset, day, word, list,"
                        " level, wrong_attempts, right_on_try, computer)"
                        " VALUES (?::uuid, now(), 0, ?, ?, 'Week', 'Medium', ?::text[], ?, ?)"
                        " ON CONFLICT (id) DO NOTHING"));
                    // Spread over the interval: a room's learners do not answer in step.
                    const auto offset = std::chrono::milliseconds(intervalMs * i / learnerCount);
                    // Round r fires at start + offset + r × interval. With 4 learners at 1000 ms,
                    // learner 2 gets an offset of 1000 × 2 / 4 = 500 ms and sends at 0.5 s, 1.5 s,
                    // and so on.
                    for (int round = 0; round < rounds; ++round) {
                        std::this_thread::sleep_until(
                            start + offset + std::chrono::milliseconds(intervalMs) * round);
                        // A fresh UUID for each row; ON CONFLICT DO NOTHING turns a repeated id
                        // into no row.
                        insert.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
                        insert.addBindValue(today);
                        // The word cycles through 40 names. Every third round records one wrong
                        // attempt and success on the second try; the other rounds record success
                        // on the first try with no wrong attempts.
                        insert.addBindValue(QStringLiteral("word%1").arg(round % 40));
                        insert.addBindValue(round % 3 == 0 ? QStringLiteral("{wrod}")
                                                           : QStringLiteral("{}"));
                        insert.addBindValue(round % 3 == 0 ? 2 : 1);
                        insert.addBindValue(QStringLiteral("room-%1").arg(i));
                        const bool ok = insert.exec();
                        // The commit time is read before taking the lock, so waiting for the lock
                        // is not counted in the latency.
                        const Clock::time_point now = Clock::now();
                        const std::lock_guard<std::mutex> guard(learner.lock);
                        if (ok)
                            learner.committed.push_back(now);
                        else
                            ++learner.failed;
                    }
                }
            }
            QSqlDatabase::removeDatabase(name);
        });
    }

    // The teacher polls until every answer sent is seen, or a while after the last one.
    std::vector<double> latencies;
    int polls = 0;
    double slowestPollMs = 0;
    int seen = 0;
    int sent = 0;
    int failed = 0;
    {
        // The teacher connection is named "t". If it fails to open, the loop below is skipped, but
        // the final count still runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("t"));
        setUp(db, port, Teacher);
        if (!db.open()) {
            std::fprintf(stderr, "teacher: %s\n", qPrintable(db.lastError().text()));
            connectFailed = true;
        }
        QString error;
        // Uses the first class's id, or 0 when there are no classes or the query failed.
        const auto classes = ClassQueries::classes(db, &error);
        const qint64 classId = classes && !classes->isEmpty() ? classes->first().id : 0;
        // shown[i] is how many of learner i's commits have already been matched to a poll.
        std::vector<std::size_t> shown(learners.size(), 0);
        // The polling deadline is the last scheduled send plus ten seconds of grace.
        const Clock::time_point end =
            start + std::chrono::milliseconds(intervalMs) * rounds + std::chrono::seconds(10);
        while (!connectFailed && Clock::now() < end) {
            const Clock::time_point asked = Clock::now();
            // Each poll is timed around the figures query, and the slowest poll is kept.
            const ClassQueries::ClassFigures figures = ClassQueries::figures(db, classId, today);
            const Clock::time_point answered = Clock::now();
            ++polls;
            slowestPollMs = std::max(
                slowestPollMs, std::chrono::duration<double, std::milli>(answered - asked).count());
            if (!figures.error.isEmpty()) {
                std::fprintf(stderr, "poll: %s\n", qPrintable(figures.error));
                // A poll that returns an error still counts, and the next poll starts at once
                // without the 100 ms pause.
                continue;
            }
            bool all = true;
            for (std::size_t i = 0; i < learners.size(); ++i) {
                Learner &learner = *learners[i];
                const auto row = std::find_if(figures.learners.cbegin(), figures.learners.cend(),
                                              [&](const ClassQueries::LearnerFigures &f) {
                                                  return f.login == learner.login;
                                              });
                // The learner's weekly word count, or 0 if the figures have no row for that login.
                const std::size_t count = row == figures.learners.cend() ? 0 : row->wordsThisWeek;
                const std::lock_guard<std::mutex> guard(learner.lock);
                // An answer counts as shown by the first poll begun after its commit.
                while (shown[i] < count && shown[i] < learner.committed.size() &&
                       learner.committed[shown[i]] <= asked) {
                    // Latency runs from commit to the poll's answer: a commit at 10.00 s, polled
                    // at 10.05 s and answered at 10.08 s, counts as 80 ms. A commit that lands
                    // after asked waits for a later poll.
                    latencies.push_back(std::chrono::duration<double, std::milli>(
                                            answered - learner.committed[shown[i]])
                                            .count());
                    ++shown[i];
                }
                // A learner is complete once shown reaches rounds minus failures; for example, 120
                // rounds with 2 failures need 118.
                if (shown[i] < std::size_t(rounds) - learner.failed)
                    all = false;
            }
            if (all)
                break;
            // The 100 ms pause between polls limits how finely latency can be measured.
            QThread::msleep(100);
        }
        // Joining first means committed and failed no longer change, so the final tally reads them
        // without the lock.
        for (auto &thread : threads)
            thread.join();
        // Every answer sent, counted once more after the run: none may be missing.
        const ClassQueries::ClassFigures last = ClassQueries::figures(db, classId, today);
        for (std::size_t i = 0; i < learners.size(); ++i) {
            const auto row = std::find_if(last.learners.cbegin(), last.learners.cend(),
                                          [&](const ClassQueries::LearnerFigures &f) {
                                              return f.login == learners[i]->login;
                                          });
            // seen comes from one fresh query after the run. Only committed answers count as sent,
            // and lost is sent minus seen.
            seen += row == last.learners.cend() ? 0 : row->wordsThisWeek;
            sent += int(learners[i]->committed.size());
            failed += learners[i]->failed;
        }
    }
    // Removed only after the scope holding the teacher's db has closed.
    QSqlDatabase::removeDatabase(QStringLiteral("t"));
    print({{QStringLiteral("learners"), learnerCount},
           {QStringLiteral("seconds"), seconds},
           {QStringLiteral("sent"), sent},
           {QStringLiteral("failed"), failed},
           {QStringLiteral("lost"), sent - seen},
           {QStringLiteral("polls"), polls},
           {QStringLiteral("slowest_poll_ms"), slowestPollMs},
           {QStringLiteral("visible_p50_ms"), percentile(latencies, 0.50)},
           {QStringLiteral("visible_p95_ms"), percentile(latencies, 0.95)},
           {QStringLiteral("visible_max_ms"), percentile(latencies, 1.0)},
           {QStringLiteral("connect_failed"), connectFailed.load()}});
    // Failure also covers seen exceeding sent, since any nonzero difference returns 1.
    return connectFailed || sent - seen != 0 ? 1 : 0;
}

// Each run builds a new SchoolClassSource and times the classes request followed by the first
// class's figures. QSignalSpy::wait runs the event loop until each signal arrives.
int open(int port, int runs)
{
    const QDate today = QDate::currentDate();
    QJsonArray times;
    std::vector<double> values;
    int learnersShown = 0;
    for (int run = 0; run < runs; ++run) {
        // The source calls this lambda to set up each connection it opens as the teacher.
        SchoolClassSource source([port](QSqlDatabase &db) { setUp(db, port, Teacher); });
        QSignalSpy classes(&source, &ClassSource::classesRead);
        QSignalSpy figures(&source, &ClassSource::figuresRead);
        QElapsedTimer timer;
        timer.start();
        source.requestClasses();
        // Waits up to 60 seconds; on a timeout the program returns 1 without printing anything.
        if (!classes.wait(60000))
            return 1;
        // The signal's second argument holds the classes. The third holds a text that is printed
        // when the list is empty.
        const auto list = classes.at(0).at(1).value<QVector<ClassQueries::SchoolClass>>();
        if (list.isEmpty()) {
            std::fprintf(stderr, "no class: %s\n", qPrintable(classes.at(0).at(2).toString()));
            return 1;
        }
        source.requestFigures(list.first().id, today);
        if (!figures.wait(60000))
            return 1;
        // The time is read after the figures arrive, so it covers both requests.
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const auto read = figures.at(0).at(1).value<ClassQueries::ClassFigures>();
        if (!read.error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(read.error));
            return 1;
        }
        // Only the last run's learner count is reported.
        learnersShown = int(read.learners.size());
        times.append(ms);
        values.push_back(ms);
    }
    // values.front() is the first run, read before percentile sorts its own copies. times_ms keeps
    // the runs in the order they ran.
    print({{QStringLiteral("runs"), runs},
           {QStringLiteral("learners"), learnersShown},
           {QStringLiteral("first_ms"), values.front()},
           {QStringLiteral("median_ms"), percentile(values, 0.5)},
           {QStringLiteral("max_ms"), percentile(values, 1.0)},
           {QStringLiteral("times_ms"), times}});
    return 0;
}

} // namespace

// Chooses the mode by argument count and name, and prints usage with exit code 2 for anything
// else. Arguments that are not numbers turn into 0 through toInt.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args.at(1) == QLatin1String("load"))
        return load(args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt());
    if (args.size() == 4 && args.at(1) == QLatin1String("open"))
        return open(args.at(2).toInt(), args.at(3).toInt());
    std::fprintf(stderr, "usage: bench_school load PORT LEARNERS SECONDS INTERVAL_MS\n"
                         "       bench_school open PORT RUNS\n");
    return 2;
}

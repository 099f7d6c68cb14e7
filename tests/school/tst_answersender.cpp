// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's answers sent to a real school's server made by tools/school-server.sh, with the
// server stopped and started while they go.
#include "core/progress/outbox.h"
#include "core/progress/progressrecord.h"
#include "core/school/answersender.h"

#include "progressfixtures.h"
#include "schoolserver.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The server started in initTestCase is shared by every test function. Each function keeps its
// learner's progress record in its own file under m_temp, so the functions do not see each other's
// local answers.
class tst_AnswerSender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachAnswerOnceAcrossARestart();
    void answersKeptWhenNotTaken_data();
    void answersKeptWhenNotTaken();
    void listsHandedOutArriveCleaned();

private:
    std::unique_ptr<AnswerSender> sender(const QString &login, const QString &recordPath);
    QString unsentOf(const QString &recordPath, const QString &login);

    // Holds the record files and the password file for as long as the test object lives.
    QTemporaryDir m_temp;
    std::unique_ptr<SchoolServer> m_server;
};

void tst_AnswerSender::initTestCase()
{
    // Skips rather than fails where PostgreSQL 15's initdb is not at this path.
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/postgresql/15/bin/initdb")))
        QSKIP("PostgreSQL 15 is not installed (tools/deps.sh test installs postgresql-15)");
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")),
             "Qt's PostgreSQL driver is missing (libqt6sql6-psql)");
    QVERIFY(m_temp.isValid());
    m_server = std::make_unique<SchoolServer>();
    QString failed;
    // The class holds lena and leo. The password file written next gives lena and tina their
    // server passwords and leo a wrong one. tina is the login the data rows below use as a
    // teacher's.
    QVERIFY2(m_server->startClass({QStringLiteral("lena"), QStringLiteral("leo")}, &failed),
             qPrintable(failed));
    // leo's password here is not the server's.
    QVERIFY(SchoolServer::usePasswordFile(
        m_temp.filePath(QStringLiteral("pgpass")),
        QStringLiteral("127.0.0.1:%1:*:lena:%2\n127.0.0.1:%1:*:tina:%3\n"
                       "127.0.0.1:%1:*:leo:not-leos\n")
            .arg(QString::number(m_server->port()), SchoolServer::password(QStringLiteral("lena")),
                 SchoolServer::password(QStringLiteral("tina")))));
}

void tst_AnswerSender::cleanupTestCase()
{
    // Drops the server as soon as the last test function has run.
    m_server.reset();
}

// Builds an unstarted AnswerSender for the login and record file. Its factory makes a new
// SchoolTarget each time it is called, always with the same settings and the computer name pc-7.
// eachAnswerOnceAcrossARestart reads pc-7 back from the server's row.
std::unique_ptr<AnswerSender> tst_AnswerSender::sender(const QString &login,
                                                       const QString &recordPath)
{
    SchoolConnection::Settings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = m_server->port();
    settings.database = QStringLiteral("vorbly");
    settings.user = login;
    // The settings are captured by value, so the factory stays usable after this function returns.
    auto made = std::make_unique<AnswerSender>(recordPath, login, [settings] {
        return std::make_unique<SchoolTarget>(settings, QStringLiteral("pc-7"));
    });
    // A short poll interval keeps the waits in these tests short.
    made->setPollInterval(100);
    return made;
}

// Counts the unsent answers for the login straight from the record file, as text, with at most
// 100000 counted. It uses its own named connection, peek. When Outbox::unsent gives nothing,
// value_or yields an empty batch and the result is "0". When the file cannot be opened, the result
// is an empty text.
QString tst_AnswerSender::unsentOf(const QString &recordPath, const QString &login)
{
    QString count;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(recordPath);
        if (db.open())
            count = QString::number(
                Outbox::unsent(db, login, 100000, nullptr).value_or(Outbox::Batch()).rows.size());
        db.close();
    }
    // The inner block has already destroyed the QSqlDatabase handle. Removing the connection while
    // a handle still refers to it makes Qt warn that the connection is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return count;
}

// Records 3000 answers, starts sending, and stops the server after the first sent signal. It
// records 20 more answers and expects one unreachable signal. It then starts the server again and
// waits for the record to empty. Finally it checks that the server holds 3020 rows with 3020
// distinct words, which means no answer went twice and none was lost.
void tst_AnswerSender::eachAnswerOnceAcrossARestart()
{
    const QString path = m_temp.filePath(QStringLiteral("lena.sqlite"));
    ProgressRecord record(path);
    QVERIFY(record.open());
    record.setSending(true);
    const qint64 lena = record.learnerNamed(QStringLiteral("lena")).value();
    constexpr int Before = 3000;
    for (int i = 0; i < Before; ++i) {
        // Worked example: i = 4 gives word w4, right on try 1 + 4 % 3 = 2, day onDay(1 + 4 % 7) =
        // 5 March, and 4 % 3 = 1 wrong attempt. These are the values the last check reads back
        // from the server.
        AnswerRecord given = answer(QStringLiteral("w%1").arg(i), 1 + i % 3, onDay(1 + i % 7));
        // The wrong attempt holds a quote, a comma, braces and a backslash. PostgreSQL array text
        // gives all of these a meaning, so the server's row must show the attempt unchanged.
        given.wrongAttempts = QStringList(i % 3, QStringLiteral("a \"quoted\", {braced} \\ try"));
        given.wrongKinds = QStringList(i % 3, QStringLiteral("wrong"));
        given.wrongSoundsAlike = QList<bool>(i % 3, true);
        QVERIFY(record.recordAnswer(lena, given));
    }

    const std::unique_ptr<AnswerSender> lenas = sender(QStringLiteral("lena"), path);
    QSignalSpy sent(lenas.get(), &AnswerSender::sent);
    QSignalSpy unreachable(lenas.get(), &AnswerSender::unreachable);
    QSignalSpy reachable(lenas.get(), &AnswerSender::reachable);
    QSignalSpy refused(lenas.get(), &AnswerSender::refused);
    lenas->start();
    // With 3000 answers still to go, waiting for only the first sent signal lets the stop below
    // land while batches remain.
    QVERIFY(sent.wait(60000));
    // Stopped while the batches go; answers given meanwhile wait.
    QString failed;
    QVERIFY2(m_server->command(QStringLiteral("stop"), &failed), qPrintable(failed));
    for (int i = 0; i < 20; ++i) {
        QVERIFY(record.recordAnswer(lena, answer(QStringLiteral("offline%1").arg(i), 1, onDay(8))));
        // Waking after each answer makes the sender try again and again while the server is down.
        // The check below still expects a single unreachable signal.
        lenas->wake();
    }
    // Exactly one, though the sender was woken 20 times.
    QTRY_COMPARE_WITH_TIMEOUT(unreachable.count(), 1, 60000);
    QCOMPARE(unreachable.at(0).at(0).toString(), AnswerSender::unreachableMessage());
    // At least 20, because none of the offline answers can have gone. Some of the first 3000 may
    // still be waiting too.
    QVERIFY(unsentOf(path, QStringLiteral("lena")).toInt() >= 20);

    QVERIFY2(m_server->command(QStringLiteral("start"), &failed), qPrintable(failed));
    // Up to two minutes for everything to go once the server is back. After that, one reachable
    // signal, still one unreachable signal, and no refusal.
    QTRY_COMPARE_WITH_TIMEOUT(unsentOf(path, QStringLiteral("lena")), QStringLiteral("0"), 120000);
    QTRY_COMPARE(reachable.count(), 1);
    QCOMPARE(unreachable.count(), 1);
    QCOMPARE(refused.count(), 0);

    // Every answer there once, as it was recorded.
    QCOMPARE(m_server->value(QStringLiteral("SELECT count(*), count(DISTINCT word) FROM"
                                            " vorbly.answers WHERE learner = 'lena'")),
             QStringLiteral("%1|%1").arg(Before + 20));
    // Index 4 is the answer recorded with i = 4 in the first loop.
    const AnswerRecord fourth = record.answers(lena).at(4);
    // The server's columns come back joined by |. The day comes back as an ISO date and asked_at
    // as whole epoch seconds, so the time must survive to the second. The first element of
    // wrong_sounds_alike reads as t, for true.
    QCOMPARE(m_server->value(
                 QStringLiteral("SELECT word, right_on_try, wrong_attempts[1], wrong_kinds[1],"
                                " wrong_sounds_alike[1], computer, day, extract(epoch FROM"
                                " asked_at)::bigint FROM vorbly.answers WHERE id = '%1'")
                     .arg(fourth.id.toString(QUuid::WithoutBraces))),
             QStringLiteral("w4|2|a \"quoted\", {braced} \\ try|wrong|t|pc-7|%1|%2")
                 .arg(fourth.when.date().toString(Qt::ISODate))
                 .arg(fourth.when.toSecsSinceEpoch()));
}

// Two logins whose answers the server does not take: leo with a wrong password, and tina, who is
// not a learner.
void tst_AnswerSender::answersKeptWhenNotTaken_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("told"); // part of the one message; empty: none
    QTest::newRow("password not the server's") << "leo"
                                               << "refused the login";
    // A teacher trying the game: the answers are not a learner's, and no list is handed to them.
    QTest::newRow("teacher's login") << "tina"
                                     << "";
}

// Records one answer and starts the sender. It waits for the refusal, or for the handed lists
// where no refusal is expected. It then records two more answers. All three must stay unsent in
// the record and none may reach the server. The refusal must be told once at most.
void tst_AnswerSender::answersKeptWhenNotTaken()
{
    QFETCH(QString, login);
    QFETCH(QString, told);

    const QString path = m_temp.filePath(login + QStringLiteral(".sqlite"));
    ProgressRecord record(path);
    QVERIFY(record.open());
    record.setSending(true);
    const qint64 player = record.learnerNamed(login).value();
    QVERIFY(record.recordAnswer(player, answer(QStringLiteral("owl"), 1, onDay(1))));

    const std::unique_ptr<AnswerSender> sending = sender(login, path);
    QSignalSpy refused(sending.get(), &AnswerSender::refused);
    QSignalSpy unreachable(sending.get(), &AnswerSender::unreachable);
    QSignalSpy lists(sending.get(), &AnswerSender::handedListsChanged);
    sending->start();
    // Either is heard only after the first answer was tried.
    QVERIFY(told.isEmpty() ? lists.wait(60000) : refused.wait(60000));
    if (!told.isEmpty())
        QVERIFY2(refused.at(0).at(0).toString().contains(told),
                 qPrintable(refused.at(0).at(0).toString()));
    else
        QCOMPARE(lists.at(0).at(0).value<QVector<HandedList>>().size(), 0);
    // Answers still go into the record, and wait there.
    for (const char *word : {"cat", "dog"}) {
        QVERIFY(record.recordAnswer(player, answer(QLatin1String(word), 1, onDay(2))));
        sending->wake();
    }
    QCOMPARE(record.answers(player).size(), 3);
    // Three: the first answer plus cat and dog.
    QCOMPARE(unsentOf(path, login), QStringLiteral("3"));
    // Told once at most, however often it is tried.
    QTest::qWait(1000);
    QCOMPARE(refused.count(), told.isEmpty() ? 0 : 1);
    QCOMPARE(unreachable.count(), 0);
    // Checked on the server itself: no row for this login.
    QCOMPARE(m_server->value(QStringLiteral("SELECT count(*) FROM vorbly.answers WHERE "
                                            "learner = '%1'")
                                 .arg(login)),
             QStringLiteral("0"));
}

// The superuser hands class 3a a list of 100005 words. The sender must deliver 100001 of them: the
// 100000 generated words plus última. The word with a line break, the one with a bell, the
// two-letter ab and the 3000000-letter word are dropped. The name loses its control character and
// becomes Week12.
void tst_AnswerSender::listsHandedOutArriveCleaned()
{
    // 100,000 words, with a line break, a control character, a short word and a word of
    // megabytes among them; the name with a control character of its own.
    const QString failed = m_server->value(QStringLiteral(
        "INSERT INTO vorbly.handed_lists (class_id, name, language, words, due, handed_by)"
        " SELECT id, E'Week\\u000712', 'en-US', array_cat(ARRAY(SELECT 'word' || g FROM"
        " generate_series(1, 100000) g), ARRAY[E'two\\nlines', E'bell\\u0007', 'ab',"
        " repeat('x', 3000000), 'última']), DATE '2026-03-20', 'tina' FROM vorbly.classes"
        " WHERE name = '3a' RETURNING 'ok'"));
    // RETURNING 'ok' makes a successful insert read back as ok. Anything else is the error text,
    // which the comparison then shows.
    QCOMPARE(failed, QStringLiteral("ok"));

    const QString path = m_temp.filePath(QStringLiteral("lists.sqlite"));
    ProgressRecord record(path);
    QVERIFY(record.open());
    const std::unique_ptr<AnswerSender> lenas = sender(QStringLiteral("lena"), path);
    QSignalSpy lists(lenas.get(), &AnswerSender::handedListsChanged);
    lenas->start();
    // The record is opened but sending is not turned on here; the lists are still expected.
    QVERIFY(lists.wait(60000));
    const auto handed = lists.at(0).at(0).value<QVector<HandedList>>();
    QCOMPARE(handed.size(), 1);
    const HandedList &week = handed.constFirst();
    QCOMPARE(week.name, QStringLiteral("Week12"));
    QCOMPARE(HandedLists::shownName(week), QStringLiteral("Week12 (from your teacher)"));
    QCOMPARE(week.language, QStringLiteral("en-US"));
    QCOMPARE(week.due, QDate(2026, 3, 20));
    // 100000 generated words plus última; four were left out.
    QCOMPARE(week.words.size(), 100001);
    QCOMPARE(week.words.first(), QStringLiteral("word1"));
    // Index 99999 holds the last generated word, so the order is kept.
    QCOMPARE(week.words.at(99999), QStringLiteral("word100000"));
    QCOMPARE(week.words.last(), QStringLiteral("última"));
    // Read again and again, told once while nothing changes.
    QTest::qWait(2 * AnswerSender::HandedListsMs);
    QCOMPARE(lists.count(), 1);
    // Another list handed out comes after the first, with its words.
    QCOMPARE(m_server->value(QStringLiteral(
                 "INSERT INTO vorbly.handed_lists (class_id, name, language, words, handed_by)"
                 " SELECT id, 'Week 13', 'de', ARRAY['Hund', 'Katze'], 'tina'"
                 " FROM vorbly.classes WHERE name = '3a' RETURNING 'ok'")),
             QStringLiteral("ok"));
    // The second signal carries both lists, with the first still first and still whole.
    QVERIFY(lists.wait(60000));
    const auto both = lists.at(1).at(0).value<QVector<HandedList>>();
    QCOMPARE(both.size(), 2);
    QCOMPARE(both.at(0).words.size(), 100001);
    QCOMPARE(both.at(1).name, QStringLiteral("Week 13"));
    QCOMPARE(both.at(1).words, QStringList({QStringLiteral("Hund"), QStringLiteral("Katze")}));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_AnswerSender)
#include "tst_answersender.moc"

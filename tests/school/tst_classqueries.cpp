// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's queries against a real PostgreSQL server: what a teacher sees of a class, the
// export, and lists handed out, with the server's row-level rules in force.

#include "core/school/classqueries.h"
#include "core/school/schoolclasssource.h"
#include "core/school/schoolschema.h"
#include "schoolserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A Wednesday: the week runs from Monday 14 December.
const QDate Today(2026, 12, 16);

// Reads ISO text that has no offset and marks it as UTC. For example, "2026-12-13T23:30:00" is
// 23:30 UTC whatever the machine's zone is.
QDateTime utc(const char *text)
{
    QDateTime when = QDateTime::fromString(QLatin1String(text), Qt::ISODate);
    when.setTimeSpec(Qt::UTC);
    return when;
}

} // namespace

// One PostgreSQL server for all test functions. Connections are named after logins: ann, bob and
// dee for the learners, t for mrs_t, and o for mr_o, which classId opens when first needed.
// Answers are inserted through each learner's own connection, so the server's row-level rules
// apply to the data as well as to the queries.
class tst_ClassQueries final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void role_data();
    void role();
    void classes_data();
    void classes();
    void learners_data();
    void learners();
    void mostMissed();
    void otherTeachersClass_showsNothing();
    void exportCsv();
    void handOut_data();
    void handOut();
    void handOut_refusedByServer_data();
    void handOut_refusedByServer();
    void source_answersBySignals();
    void source_wrongPassword_saysSo();
    void source_givenUpWhileTheServerHangs();
    void source_otherSchema_refused_data();
    void source_otherSchema_refused();

private:
    QSqlDatabase teacher() const { return QSqlDatabase::database(QStringLiteral("t")); }
    qint64 classId(const QString &name) const;
    void addAnswer(const QString &learner, const char *askedAt, int utcOffset, const char *day,
                   const QString &word, const QString &list, const QString &wrongAttempts,
                   int rightOnTry);

    // A plain member, so the server lives exactly as long as the test object.
    SchoolServer m_server;
};

// mrs_t teaches 4B and 3C, and mr_o teaches 5A. ann, bob and cid are in 4B, and dee is in 5A. cid
// never answers, which gives the learners test its empty row.
void tst_ClassQueries::initTestCase()
{
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
    QVERIFY2(m_server.addTeacher(QStringLiteral("mrs_t"), &error), qPrintable(error));
    QVERIFY2(m_server.addTeacher(QStringLiteral("mr_o"), &error), qPrintable(error));
    QVERIFY2(m_server.addClass(QStringLiteral("4B"), QStringLiteral("mrs_t"), &error),
             qPrintable(error));
    QVERIFY2(m_server.addClass(QStringLiteral("3C"), QStringLiteral("mrs_t"), &error),
             qPrintable(error));
    QVERIFY2(m_server.addClass(QStringLiteral("5A"), QStringLiteral("mr_o"), &error),
             qPrintable(error));
    QVERIFY2(m_server.addLearner(QStringLiteral("ann"), QStringLiteral("4B"),
                                 QStringLiteral("Ann Able"), &error),
             qPrintable(error));
    QVERIFY2(m_server.addLearner(QStringLiteral("bob"), QStringLiteral("4B"),
                                 QStringLiteral("Bob Baker"), &error),
             qPrintable(error));
    QVERIFY2(m_server.addLearner(QStringLiteral("cid"), QStringLiteral("4B"),
                                 QStringLiteral("Cid Cole"), &error),
             qPrintable(error));
    QVERIFY2(m_server.addLearner(QStringLiteral("dee"), QStringLiteral("5A"),
                                 QStringLiteral("Dee Dale"), &error),
             qPrintable(error));

    // Opens each learner's connection under the learner's own login. addAnswer finds it by that
    // name.
    for (const char *login : {"ann", "bob", "dee"})
        QVERIFY(m_server.connect(QLatin1String(login), QLatin1String(login)).isOpen());
    // Ann: Monday counts by her own date, though it was still Sunday in UTC.
    addAnswer(QStringLiteral("ann"), "2026-12-13T23:30:00", 3600, "2026-12-14",
              QStringLiteral("could"), QStringLiteral("=SUM(A1)"), QStringLiteral("{}"), 1);
    // Ann's answers give utc_offset 3600 and a day of her own choosing. The day column, not the
    // UTC date, decides which week an answer belongs to.
    addAnswer(QStringLiteral("ann"), "2026-12-14T09:00:00", 3600, "2026-12-14",
              QStringLiteral("because"), QStringLiteral("Week 51"), QStringLiteral("{}"), 1);
    addAnswer(QStringLiteral("ann"), "2026-12-15T09:00:00", 3600, "2026-12-15",
              QStringLiteral("because"), QStringLiteral("Week 51"), QStringLiteral("{becuase}"), 2);
    addAnswer(QStringLiteral("ann"), "2026-12-16T10:30:00", 3600, "2026-12-16",
              QStringLiteral("friend"), QStringLiteral("Week 51"),
              QStringLiteral("{freind,\"fr,end\"}"), 3);
    // Last week's Sunday: not this week, but among the missed words.
    addAnswer(QStringLiteral("ann"), "2026-12-13T09:00:00", 3600, "2026-12-13",
              QStringLiteral("friend"), QStringLiteral("Week 50"), QStringLiteral("{\"fr,end\"}"),
              0);
    // Bob's answers use offset 0, so their UTC date and day agree.
    addAnswer(QStringLiteral("bob"), "2026-12-16T08:00:00", 0, "2026-12-16",
              QStringLiteral("friend"), QStringLiteral("Week 51"), QStringLiteral("{\"fr,end\"}"),
              2);
    addAnswer(QStringLiteral("bob"), "2026-12-16T08:01:00", 0, "2026-12-16",
              QStringLiteral("which"), QStringLiteral("Week 51"), QStringLiteral("{}"), 1);
    // Too long ago for the missed words.
    addAnswer(QStringLiteral("bob"), "2026-11-01T08:00:00", 0, "2026-11-01",
              QStringLiteral("which"), QStringLiteral("Week 44"), QStringLiteral("{wich}"), 2);
    // Another teacher's class.
    addAnswer(QStringLiteral("dee"), "2026-12-16T08:00:00", 0, "2026-12-16",
              QStringLiteral("friend"), QStringLiteral("Week 51"), QStringLiteral("{frieng}"), 2);

    // Opened last, as mrs_t. teacher() hands out this connection.
    QVERIFY(m_server.connect(QStringLiteral("t"), QStringLiteral("mrs_t")).isOpen());
}

// Closes and removes every named connection before the server stops. database(name, false) fetches
// a connection without opening it again.
void tst_ClassQueries::cleanupTestCase()
{
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    m_server.stop();
}

// Inserts one answer as the learner. The time is bound as milliseconds and turned into a timestamp
// by to_timestamp(ms / 1000.0). wrongAttempts is PostgreSQL array text cast to text[], so
// {freind,"fr,end"} becomes the two attempts freind and fr,end. The id, the level Medium and the
// computer room-4 are fixed by the statement; the export test reads the last two back.
void tst_ClassQueries::addAnswer(const QString &learner, const char *askedAt, int utcOffset,
                                 const char *day, const QString &word, const QString &list,
                                 const QString &wrongAttempts, int rightOnTry)
{
    QSqlQuery query(QSqlDatabase::database(learner));
    query.prepare(QStringLiteral(
        "INSERT INTO vorbly.answers (id, asked_at, utc_offset, day, word, list, level,"
        " wrong_attempts, right_on_try, computer)"
        " VALUES (gen_random_uuid(), to_timestamp(? / 1000.0), ?, ?::date, ?, ?, 'Medium',"
        " ?::text[], ?, 'room-4')"));
    query.addBindValue(utc(askedAt).toMSecsSinceEpoch());
    query.addBindValue(utcOffset);
    query.addBindValue(QLatin1String(day));
    query.addBindValue(word);
    query.addBindValue(list);
    query.addBindValue(wrongAttempts);
    query.addBindValue(rightOnTry);
    // A failure here marks the test failed and leaves this helper. The caller goes on to its next
    // line.
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

// Tries mrs_t's connection first, then mr_o's. Each teacher sees only their own classes, so
// between them all three classes are found. The result is -1 when neither connection finds the
// name.
qint64 tst_ClassQueries::classId(const QString &name) const
{
    // As the superuser would: the teacher's own view misses other teachers' classes.
    const QStringList logins{QStringLiteral("t"), QStringLiteral("o")};
    // mr_o's connection is opened once and found by name on later calls.
    if (!QSqlDatabase::contains(QStringLiteral("o")))
        m_server.connect(QStringLiteral("o"), QStringLiteral("mr_o"));
    for (const QString &login : logins) {
        QSqlQuery query(QSqlDatabase::database(login));
        query.prepare(QStringLiteral("SELECT id FROM vorbly.classes WHERE name = ?"));
        query.addBindValue(name);
        if (query.exec() && query.next())
            return query.value(0).toLongLong();
    }
    return -1;
}

void tst_ClassQueries::role_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("teacher");
    QTest::newRow("teacher") << QStringLiteral("t") << true;
    QTest::newRow("learner") << QStringLiteral("ann") << false;
}

void tst_ClassQueries::role()
{
    QFETCH(QString, login);
    QFETCH(bool, teacher);
    QString error;
    // true for mrs_t and false for ann.
    QCOMPARE(ClassQueries::isTeacher(QSqlDatabase::database(login), &error), teacher);
}

void tst_ClassQueries::classes_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QStringList>("names");
    // 3C comes before 4B, though 4B was added first. A learner sees no class.
    QTest::newRow("teacher of two") << QStringLiteral("t") << QStringList{"3C", "4B"};
    QTest::newRow("learner") << QStringLiteral("ann") << QStringList{};
}

void tst_ClassQueries::classes()
{
    QFETCH(QString, login);
    QFETCH(QStringList, names);
    QString error;
    const auto classes = ClassQueries::classes(QSqlDatabase::database(login), &error);
    QVERIFY2(classes, qPrintable(error));
    QStringList got;
    for (const ClassQueries::SchoolClass &schoolClass : *classes) {
        // Each id must also match what classId finds under a teacher's view.
        QCOMPARE(schoolClass.id, classId(schoolClass.name));
        got.append(schoolClass.name);
    }
    QCOMPARE(got, names);
}

void tst_ClassQueries::learners_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("rightAtFirstTry");
    QTest::addColumn<QDateTime>("lastPlayed");
    // Worked example for ann, with the week running from 14 December. Her answers on days 14
    // (could), 14 (because), 15 (because) and 16 (friend) give 4 words. could and the first
    // because were right on try 1, which gives 2. The answer on the 13th belongs to last week.
    QTest::newRow("ann") << 0 << "ann"
                         << "Ann Able" << 4 << 2 << utc("2026-12-16T10:30:00");
    QTest::newRow("bob") << 1 << "bob"
                         << "Bob Baker" << 2 << 1 << utc("2026-12-16T08:01:00");
    // A learner with no answers still gets a row, with zero counts and a null last-played time.
    QTest::newRow("never played") << 2 << "cid"
                                  << "Cid Cole" << 0 << 0 << QDateTime();
}

void tst_ClassQueries::learners()
{
    QFETCH(int, row);
    QString error;
    const auto learners =
        ClassQueries::learners(teacher(), classId(QStringLiteral("4B")), Today, &error);
    QVERIFY2(learners, qPrintable(error));
    // Three rows, in the order ann, bob, cid that the data rows use as indices.
    QCOMPARE(learners->size(), 3);
    const ClassQueries::LearnerFigures &learner = learners->at(row);
    QTEST(learner.login, "login");
    QTEST(learner.name, "name");
    QTEST(learner.wordsThisWeek, "words");
    QTEST(learner.rightAtFirstTry, "rightAtFirstTry");
    QTEST(learner.lastPlayed, "lastPlayed");
}

// friend counts 3 misses: ann on the 16th, ann on the 13th and bob on the 16th. dee's miss is in
// another class and does not count. because counts ann's one miss. bob's which on 1 November is
// outside the days looked at. The attempts typed for friend are distinct: fr,end appears three
// times but is listed once.
void tst_ClassQueries::mostMissed()
{
    QString error;
    const auto missed = ClassQueries::mostMissed(teacher(), classId(QStringLiteral("4B")), Today,
                                                 ClassQueries::MissedDays, 20, &error);
    QVERIFY2(missed, qPrintable(error));
    QCOMPARE(missed->size(), 2);
    QCOMPARE(missed->at(0).word, QStringLiteral("friend"));
    QCOMPARE(missed->at(0).misses, 3);
    QCOMPARE(missed->at(0).typed, (QStringList{"fr,end", "freind"}));
    QCOMPARE(missed->at(1).word, QStringLiteral("because"));
    QCOMPARE(missed->at(1).misses, 1);
    QCOMPARE(missed->at(1).typed, QStringList{"becuase"});

    // With a limit of 1, only the most-missed word remains. Its typed attempts are not cut, so the
    // limit applies to words only.
    const auto top = ClassQueries::mostMissed(teacher(), classId(QStringLiteral("4B")), Today,
                                              ClassQueries::MissedDays, 1, &error);
    QVERIFY2(top, qPrintable(error));
    QCOMPARE(top->size(), 1);
    QCOMPARE(top->at(0).typed.size(), 2);
}

// Asking for another teacher's class is no error. The row-level rules simply leave nothing to
// show.
void tst_ClassQueries::otherTeachersClass_showsNothing()
{
    const ClassQueries::ClassFigures figures =
        ClassQueries::figures(teacher(), classId(QStringLiteral("5A")), Today);
    QCOMPARE(figures.error, QString());
    QCOMPARE(figures.learners.size(), 0);
    QCOMPARE(figures.missed.size(), 0);
}

// Worked example of the export. Rows are ordered by learner, then time. Times are UTC with
// milliseconds. The day is as stored, so 23:30 UTC on the 13th keeps day 14. Several wrong
// attempts are joined by a line break, and any field holding a comma or line break is quoted. The
// list =SUM(A1) is written with a leading apostrophe. An answer with right_on_try 0 reads
// revealed, with an empty try. cid has no rows, and dee is in another class.
void tst_ClassQueries::exportCsv()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("4B.csv"));
    QString error;
    QVERIFY2(ClassQueries::exportCsv(teacher(), classId(QStringLiteral("4B")), path, &error),
             qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expected =
        "learner,name,time,day,word,list,level,wrong attempts,outcome,try,computer\n"
        "ann,Ann Able,2026-12-13T09:00:00.000Z,2026-12-13,friend,Week 50,Medium,\"fr,end\","
        "revealed,,room-4\n"
        "ann,Ann Able,2026-12-13T23:30:00.000Z,2026-12-14,could,'=SUM(A1),Medium,,right,1,"
        "room-4\n"
        "ann,Ann Able,2026-12-14T09:00:00.000Z,2026-12-14,because,Week 51,Medium,,right,1,"
        "room-4\n"
        "ann,Ann Able,2026-12-15T09:00:00.000Z,2026-12-15,because,Week 51,Medium,becuase,right,"
        "2,room-4\n"
        "ann,Ann Able,2026-12-16T10:30:00.000Z,2026-12-16,friend,Week 51,Medium,\"freind\n"
        "fr,end\",right,3,room-4\n"
        "bob,Bob Baker,2026-11-01T08:00:00.000Z,2026-11-01,which,Week 44,Medium,wich,right,2,"
        "room-4\n"
        "bob,Bob Baker,2026-12-16T08:00:00.000Z,2026-12-16,friend,Week 51,Medium,\"fr,end\","
        "right,2,room-4\n"
        "bob,Bob Baker,2026-12-16T08:01:00.000Z,2026-12-16,which,Week 51,Medium,,right,1,"
        "room-4\n";
    QCOMPARE(file.readAll(), expected);
}

// Each row gives the words handed out, the due date, the words expected on the server, and the
// expected error text.
void tst_ClassQueries::handOut_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QDate>("due");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("error");

    QTest::newRow("as given, with a due date")
        << QStringList{"which", "because", "O'Neill", "naïve"} << QDate(2026, 12, 18)
        << QStringList{"which", "because", "O'Neill", "naïve"} << QString();
    // Words with a bell, a tab or a line separator are left out, as are the two-letter ox and the
    // 101-letter word. {a,b} is kept as one word, braces and all.
    QTest::newRow("control characters, short and long words left out")
        << QStringList{"bell\u0007", "tab\tbed", "line\u2028break", "ox", QString(101, u'a'),
                       "friend",     "{a,b}"}
        << QDate() << QStringList{"friend", "{a,b}"} << QString();
    QStringList many;
    for (int i = 0; i < 100000; ++i)
        many.append(QStringLiteral("word%1").arg(i));
    // Too many words refuses the whole list rather than cutting it, and nothing is stored.
    QTest::newRow("100,000 words")
        << many << QDate() << QStringList() << "A list handed out may hold at most 5000 words.";
    // Every word is filtered out, and an empty list is refused.
    QTest::newRow("no word left") << QStringList{"ox", "\u0001\u0002\u0003"} << QDate()
                                  << QStringList() << "The list has no words to hand out.";
}

void tst_ClassQueries::handOut()
{
    QFETCH(QStringList, words);
    QFETCH(QDate, due);
    QFETCH(QStringList, stored);
    QFETCH(QString, error);
    // The data tag gives each row its own list name, so the lookup below finds only this row's
    // list.
    const QString name = QStringLiteral("List %1").arg(QTest::currentDataTag());
    QString why;
    const bool ok = ClassQueries::handOut(
        teacher(), {classId(QStringLiteral("4B")), name, QStringLiteral("en-GB"), words, due},
        &why);
    QCOMPARE(why, error);
    QCOMPARE(ok, error.isEmpty());

    // Read through ann's connection. A learner of 4B can see the lists handed to her class. A
    // refused list must leave no row.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("ann")));
    query.prepare(QStringLiteral("SELECT language, array_to_json(words)::text, due,"
                                 " handed_by FROM vorbly.handed_lists WHERE name = ?"));
    query.addBindValue(name);
    QVERIFY(query.exec());
    if (!ok) {
        QVERIFY(!query.next());
        return;
    }
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("en-GB"));
    // array_to_json lets the words be read as JSON, so commas and braces inside a word come back
    // exactly as stored.
    const QJsonArray array = QJsonDocument::fromJson(query.value(1).toString().toUtf8()).array();
    QStringList got;
    for (const QJsonValue &value : array)
        got.append(value.toString());
    QCOMPARE(got, stored);
    QCOMPARE(query.value(2).toDate(), due);
    // handed_by is the teacher's login, mrs_t. The call did not pass it in.
    QCOMPARE(query.value(3).toString(), QStringLiteral("mrs_t"));
}

void tst_ClassQueries::handOut_refusedByServer_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("className");
    QTest::newRow("another teacher's class") << QStringLiteral("t") << QStringLiteral("5A");
    QTest::newRow("a learner") << QStringLiteral("ann") << QStringLiteral("4B");
}

void tst_ClassQueries::handOut_refusedByServer()
{
    QFETCH(QString, login);
    QFETCH(QString, className);
    QString error;
    // The client-side checks pass here, so the refusal comes from the server.
    QVERIFY(!ClassQueries::handOut(
        QSqlDatabase::database(login),
        {classId(className), QStringLiteral("Sneaky"), QStringLiteral("en-US"), {"friend"}, {}},
        &error));
    // The server says one or the other, depending on whether a row rule or a missing right stops
    // the insert.
    QVERIFY2(error.contains(QLatin1String("row-level security")) ||
                 error.contains(QLatin1String("permission denied")),
             qPrintable(error));
    // Counted through mr_o's connection, which classId has opened by now. No Sneaky list may have
    // been stored.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("o")));
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM vorbly.handed_lists")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

// Three requests are made one after another, and each returns an id. The test waits only for the
// figures. By then the role and the classes must each have been answered once, carrying their own
// request ids, so the answers are expected in the order they were asked.
void tst_ClassQueries::source_answersBySignals()
{
    SchoolClassSource source(
        [this](QSqlDatabase &db) { m_server.setUp(db, QStringLiteral("mrs_t")); });
    QSignalSpy roles(&source, &ClassSource::roleRead);
    QSignalSpy classes(&source, &ClassSource::classesRead);
    QSignalSpy figures(&source, &ClassSource::figuresRead);
    const quint64 roleRequest = source.requestRole();
    const quint64 classesRequest = source.requestClasses();
    const quint64 figuresRequest = source.requestFigures(classId(QStringLiteral("4B")), Today);
    QVERIFY(figures.wait(60000));
    QCOMPARE(roles.size(), 1);
    QCOMPARE(roles.at(0).at(0).toULongLong(), roleRequest);
    QCOMPARE(roles.at(0).at(1).toBool(), true);
    QCOMPARE(classes.size(), 1);
    QCOMPARE(classes.at(0).at(0).toULongLong(), classesRequest);
    const auto classList = classes.at(0).at(1).value<QVector<ClassQueries::SchoolClass>>();
    QCOMPARE(classList.size(), 2);
    QCOMPARE(figures.at(0).at(0).toULongLong(), figuresRequest);
    const auto read = figures.at(0).at(1).value<ClassQueries::ClassFigures>();
    QCOMPARE(read.error, QString());
    QCOMPARE(read.learners.size(), 3);
    QCOMPARE(read.learners.at(0).wordsThisWeek, 4);
    QCOMPARE(read.missed.size(), 2);
}

void tst_ClassQueries::source_wrongPassword_saysSo()
{
    // The same login with a password the server does not accept.
    SchoolClassSource source([this](QSqlDatabase &db) {
        m_server.setUp(db, QStringLiteral("mrs_t"), QStringLiteral("wrong"));
    });
    QSignalSpy classes(&source, &ClassSource::classesRead);
    source.requestClasses();
    QVERIFY(classes.wait(60000));
    // A failed request still answers: an empty list, with the error text as the third argument.
    QVERIFY(classes.at(0).at(1).value<QVector<ClassQueries::SchoolClass>>().isEmpty());
    const QString error = classes.at(0).at(2).toString();
    QVERIFY2(error.startsWith(QLatin1String("The school's server refused the login.")),
             qPrintable(error));
}

// The source's worker connects to a server that accepts the connection and never replies, so the
// worker hangs. The source is handed to finishLater, and it must outlive the posted deletions
// while the worker waits. Aborting the peer must then end the worker and the source, with no role
// answer sent.
void tst_ClassQueries::source_givenUpWhileTheServerHangs()
{
    // A server that takes the connection and never says a word.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    auto source =
        std::make_unique<SchoolClassSource>([port = silent.serverPort()](QSqlDatabase &db) {
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(port);
            db.setDatabaseName(QStringLiteral("vorbly"));
            db.setUserName(QStringLiteral("mrs_t"));
        });
    QSignalSpy roles(source.get(), &ClassSource::roleRead);
    source->requestRole();
    QVERIFY(silent.waitForNewConnection(30000));
    QTcpSocket *peer = silent.nextPendingConnection();
    QVERIFY(peer);

    const QPointer<ClassSource> watched = source.get();
    // release hands ownership over. The source is expected to go away by itself, which the
    // QPointer watches.
    source.release()->finishLater();
    // Nothing waits for the worker, which still waits on the server: the source is still
    // there once what was posted for deletion has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched);
    QCOMPARE(peer->state(), QAbstractSocket::ConnectedState);
    // Cutting the connection ends the worker's wait.
    peer->abort();
    // Up to 30 seconds for the source to delete itself.
    QTRY_VERIFY_WITH_TIMEOUT(!watched, 30000);
    // Given up: nothing more is answered.
    QCOMPARE(roles.count(), 0);
}

// Each row gives a statement that changes the schema version, the statement that undoes it, and
// the message expected. newer adds version 1000. older removes the row for
// SchoolSchema::KnownVersion.
void tst_ClassQueries::source_otherSchema_refused_data()
{
    QTest::addColumn<QString>("alteration");
    QTest::addColumn<QString>("restore");
    QTest::addColumn<QString>("message");
    QTest::newRow("newer") << "INSERT INTO vorbly.schema_version (version) VALUES (1000)"
                           << "DELETE FROM vorbly.schema_version WHERE version = 1000"
                           << "The school's database is newer than this Vorbly. Ask for a newer "
                              "Vorbly.";
    QTest::newRow("older") << QStringLiteral("DELETE FROM vorbly.schema_version WHERE version = %1")
                                  .arg(SchoolSchema::KnownVersion)
                           << QStringLiteral(
                                  "INSERT INTO vorbly.schema_version (version) VALUES (%1)")
                                  .arg(SchoolSchema::KnownVersion)
                           << "The school's database needs an update. Ask the administrator to run "
                              "tools/school-server.sh upgrade.";
}

void tst_ClassQueries::source_otherSchema_refused()
{
    QFETCH(QString, alteration);
    QFETCH(QString, restore);
    QFETCH(QString, message);
    QString error;
    // Changes the version as the superuser. The guard below puts it back however this function
    // ends, early failure included, so the later tests see the known version.
    QVERIFY2(m_server.superuser(alteration, &error), qPrintable(error));
    const auto restored = qScopeGuard([&] {
        QString failed;
        if (!m_server.superuser(restore, &failed))
            qWarning("%s", qPrintable(failed));
    });
    SchoolClassSource source(
        [this](QSqlDatabase &db) { m_server.setUp(db, QStringLiteral("mrs_t")); });
    QSignalSpy classes(&source, &ClassSource::classesRead);
    source.requestClasses();
    // A version mismatch still answers the request: no classes, and the message as the third
    // argument.
    QVERIFY(classes.wait(60000));
    QVERIFY(classes.at(0).at(1).value<QVector<ClassQueries::SchoolClass>>().isEmpty());
    QCOMPARE(classes.at(0).at(2).toString(), message);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_ClassQueries)
#include "tst_classqueries.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/outbox.h"
#include "core/progress/progressrecord.h"
#include "core/school/answersender.h"

#include "progressfixtures.h"

#include <QDir>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace {

// A connection of its own to the record, as the sender has.
class RecordPeek final {
public:
    // Opens a second SQLite connection under the fixed name Name, apart from ProgressRecord's.
    // Every instance shares that name and the destructor removes it, so the tests keep at most one
    // alive at a time.
    explicit RecordPeek(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RecordPeek()
    {
        // The connection is closed before removeDatabase, and the handle fetched here is a
        // temporary, so no copy outlives the removal.
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
    Q_DISABLE_COPY_MOVE(RecordPeek)
    QSqlDatabase db() const { return QSqlDatabase::database(Name, false); }
    // Reads up to 1000 unsent answers of the learner with that name and returns their words in the
    // order Outbox::unsent gives. A failed read yields an empty list, not an error.
    QStringList unsentWords(const QString &learner) const
    {
        QStringList words;
        const Outbox::Batch unsent =
            Outbox::unsent(db(), learner, 1000, nullptr).value_or(Outbox::Batch());
        for (const AnswerRecord &answer : unsent.answers)
            words.append(answer.word);
        return words;
    }
    int scalar(const QString &sql) const
    {
        QSqlQuery query(sql, db());
        // Returns the first column of the first row as an int, or -1 when the query gives no row.
        return query.next() ? query.value(0).toInt() : -1;
    }

private:
    static inline const QString Name = QStringLiteral("peek");
};

// What a server would keep: each id once, however often it came.
struct Received {
    // Guards every other field. The test thread and the sender's thread both reach this object
    // through the shared_ptr.
    std::mutex lock;
    QSet<QUuid> ids;
    // Counts every answer received, repeats included. deliveries minus ids.size() is therefore the
    // number of repeats.
    int deliveries = 0;
    // Each of these answers "unreachable"; taken: after keeping the answers.
    QVector<AnswerTarget::Result> failures;
    bool takenBeforeFailing = false;
    // While held, a send waits until let go: a server that does not answer.
    bool held = false;
    // True while a send is blocked waiting to be let go. The test polls it to know the sender has
    // reached the server.
    bool waiting = false;
    std::condition_variable letGo;
};

class FakeTarget final : public AnswerTarget {
public:
    // The sender's factory makes each FakeTarget, and all of them share one Received. Counts and
    // scripted failures therefore carry across retries and new targets.
    explicit FakeTarget(std::shared_ptr<Received> received)
        : m_received(std::move(received))
    {}
    Result send(const QVector<AnswerRecord> &answers, QString *message) override
    {
        std::unique_lock guard(m_received->lock);
        m_received->waiting = true;
        // The wait releases the lock while blocked, which lets the test clear held and notify.
        m_received->letGo.wait(guard, [this] { return !m_received->held; });
        m_received->waiting = false;
        const bool fail = !m_received->failures.isEmpty();
        // When takenBeforeFailing is set, a failing send still keeps the answers. This is a server
        // that stored the batch but whose reply never came, so the sender resends it.
        if (!fail || m_received->takenBeforeFailing) {
            for (const AnswerRecord &answer : answers) {
                m_received->ids.insert(answer.id);
                ++m_received->deliveries;
            }
        }
        if (fail) {
            *message = QStringLiteral("gone");
            // Failures are used up front first, one per send. Once they run out, every send
            // succeeds.
            return m_received->failures.takeFirst();
        }
        return Result::Sent;
    }

private:
    std::shared_ptr<Received> m_received;
};

} // namespace

class tst_Outbox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void idsUniqueAndSentMarked();
    void olderRecordUpgradedOnce();
    void keptAsideAnswersKeepTheirIds();
    void senderDeliversEachAnswerOnce_data();
    void senderDeliversEachAnswerOnce();
    void senderEndsWhileTheServerHangs_data();
    void senderEndsWhileTheServerHangs();

private:
    // init gives each test a new temporary directory, so each starts from an empty
    // progress.sqlite. The previous directory is deleted when the pointer is replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_Outbox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("progress.sqlite"));
}

void tst_Outbox::idsUniqueAndSentMarked()
{
    ProgressRecord record(m_path);
    QVERIFY(record.open());
    const qint64 ana = record.addLearner(QStringLiteral("Ana")).value();
    const qint64 ben = record.addLearner(QStringLiteral("Ben")).value();
    // Before a school's server was set: never sent.
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("ant"), 1, onDay(1))));
    record.setSending(true);
    AnswerRecord given = answer(QStringLiteral("owl"), 1, onDay(1));
    // An id already set on the answer is kept as it is. The others are filled in, so all six must
    // be distinct and non-null.
    given.id = QUuid::fromString(QStringLiteral("0b5f1a52-93a4-4b8e-9d7c-1f0f5a4c2e11"));
    QVERIFY(record.recordAnswer(ana, given));
    for (const char *word : {"cat", "dog", "emu"})
        QVERIFY(record.recordAnswer(ana, answer(QLatin1String(word), 2, onDay(2))));
    QVERIFY(record.recordAnswer(ben, answer(QStringLiteral("fox"), 1, onDay(2))));

    QSet<QUuid> ids;
    for (const qint64 learner : {ana, ben})
        for (const AnswerRecord &kept : record.answers(learner)) {
            QVERIFY(!kept.id.isNull());
            ids.insert(kept.id);
        }
    QCOMPARE(ids.size(), 6);
    // Index 1 because "ant" was recorded first.
    QCOMPARE(record.answers(ana).at(1).id, given.id);

    RecordPeek peek(m_path);
    // A limit of 2 gives the two oldest queued answers in order: owl, then cat. "ant" is skipped.
    const Outbox::Batch batch =
        Outbox::unsent(peek.db(), QStringLiteral("Ana"), 2, nullptr).value();
    QCOMPARE(batch.answers.size(), 2);
    QCOMPARE(batch.answers.at(0).id, given.id);
    QCOMPARE(batch.answers.at(1).word, QStringLiteral("cat"));
    QCOMPARE(batch.answers.at(1).rightOnTry, 2);
    // Only the rows of this batch are marked. Ben's answer stays unsent, and a learner name with
    // no answers gives an empty list.
    QVERIFY(Outbox::markSent(peek.db(), batch.rows, nullptr));
    QCOMPARE(peek.unsentWords(QStringLiteral("Ana")), (QStringList{"dog", "emu"}));
    QCOMPARE(peek.unsentWords(QStringLiteral("Ben")), QStringList{"fox"});
    QCOMPARE(peek.unsentWords(QStringLiteral("Nobody")), QStringList());
}

void tst_Outbox::olderRecordUpgradedOnce()
{
    {
        ProgressRecord record(m_path);
        QVERIFY(record.open());
        record.setSending(true);
        const qint64 ana = record.addLearner(QStringLiteral("Ana")).value();
        for (const char *word : {"owl", "cat", "dog"})
            QVERIFY(record.recordAnswer(ana, answer(QLatin1String(word), 1, onDay(1))));
    }
    {
        // Back to the record of the version before: no ids, nothing marked.
        RecordPeek peek(m_path);
        QSqlQuery query(peek.db());
        // The index is dropped first because SQLite refuses to drop a column an index still uses.
        // Setting user_version to 3 makes the next open treat the file as the older format.
        for (const char *sql : {"DROP INDEX answers_unsent", "ALTER TABLE answers DROP COLUMN uuid",
                                "ALTER TABLE answers DROP COLUMN sent", "PRAGMA user_version=3"})
            QVERIFY2(query.exec(QLatin1String(sql)), sql);
    }
    QVector<AnswerRecord> first;
    {
        ProgressRecord record(m_path);
        QVERIFY(record.open());
        // 1 is the id of Ana, the only learner added to this file.
        first = record.answers(1);
    }
    QCOMPARE(first.size(), 3);
    QSet<QUuid> ids;
    for (const AnswerRecord &kept : first) {
        QVERIFY(!kept.id.isNull());
        // The upgrade gives each old answer a random (version 4) UUID.
        QCOMPARE(kept.id.version(), QUuid::Random);
        ids.insert(kept.id);
    }
    QCOMPARE(ids.size(), 3);

    // A second open must not upgrade again: the ids stay the same and in the same order, and
    // user_version stays 4.
    ProgressRecord again(m_path);
    QVERIFY(again.open());
    QCOMPARE(again.answers(1).size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(again.answers(1).at(i).id, first.at(i).id);
    RecordPeek peek(m_path);
    QCOMPARE(peek.scalar(QStringLiteral("PRAGMA user_version")), 4);
    // They were given before any school's server was set.
    QCOMPARE(peek.unsentWords(QStringLiteral("Ana")), QStringList());
}

void tst_Outbox::keptAsideAnswersKeepTheirIds()
{
    // Answers that waited in the pending file of an earlier run: the id they were given then
    // is the one sent, and one given none gets one.
    const QString id = QStringLiteral("5c1e7f0a-2b3d-4e5f-8a9b-0c1d2e3f4a5b");
    // Two pending lines: the first carries its own uuid and to_send, the second has neither. After
    // open, both are imported, the first keeps its id, the second gets a new one, and only "owl"
    // is queued.
    writeBytes(ProgressRecord::pendingPath(m_path),
               QStringLiteral("{\"learner\":\"Ana\",\"asked_at\":1709283600000,\"utc_offset\":0,"
                              "\"word\":\"owl\",\"list\":\"My words\",\"level\":\"Easy\","
                              "\"wrong_attempts\":[],\"right_on_try\":1,\"uuid\":\"%1\","
                              "\"to_send\":true}\n"
                              "{\"learner\":\"Ana\",\"asked_at\":1709283700000,\"utc_offset\":0,"
                              "\"word\":\"cat\",\"list\":\"My words\",\"level\":\"Easy\","
                              "\"wrong_attempts\":[],\"right_on_try\":1}\n")
                   .arg(id)
                   .toUtf8());
    ProgressRecord record(m_path);
    QVERIFY(record.open());
    const qint64 ana = record.learnerNamed(QStringLiteral("Ana")).value();
    const QVector<AnswerRecord> kept = record.answers(ana);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(0).id, QUuid::fromString(id));
    QVERIFY(!kept.at(1).id.isNull());
    RecordPeek peek(m_path);
    QCOMPARE(peek.unsentWords(QStringLiteral("Ana")), QStringList{"owl"});
}

void tst_Outbox::senderDeliversEachAnswerOnce_data()
{
    QTest::addColumn<QVector<AnswerTarget::Result>>("failures");
    QTest::addColumn<bool>("takenBeforeFailing");
    QTest::addColumn<int>("unreachableTold");
    QTest::addColumn<int>("refusedTold");
    using R = AnswerTarget::Result;
    QTest::newRow("server there") << QVector<R>{} << false << 0 << 0;
    QTest::newRow("away three times")
        << QVector<R>{R::Unreachable, R::Unreachable, R::Unreachable} << false << 1 << 0;
    QTest::newRow("cut after the server took a batch")
        << QVector<R>{R::Unreachable} << true << 1 << 0;
    QTest::newRow("login refused twice") << QVector<R>{R::Refused, R::Refused} << false << 0 << 1;
}

void tst_Outbox::senderDeliversEachAnswerOnce()
{
    QFETCH(QVector<AnswerTarget::Result>, failures);
    QFETCH(bool, takenBeforeFailing);
    QFETCH(int, unreachableTold);
    QFETCH(int, refusedTold);

    ProgressRecord record(m_path);
    QVERIFY(record.open());
    const qint64 ana = record.addLearner(QStringLiteral("Ana")).value();
    const qint64 ben = record.addLearner(QStringLiteral("Ben")).value();
    record.setSending(true);
    constexpr int Before = 450; // more than two batches
    for (int i = 0; i < Before; ++i)
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("w%1").arg(i), 1, onDay(1))));
    QVERIFY(record.recordAnswer(ben, answer(QStringLiteral("bens"), 1, onDay(1))));

    auto received = std::make_shared<Received>();
    received->failures = failures;
    received->takenBeforeFailing = takenBeforeFailing;
    AnswerSender sender(m_path, QStringLiteral("Ana"),
                        [received] { return std::make_unique<FakeTarget>(received); });
    sender.setPollInterval(20);
    QSignalSpy unreachable(&sender, &AnswerSender::unreachable);
    QSignalSpy refused(&sender, &AnswerSender::refused);
    QSignalSpy reachable(&sender, &AnswerSender::reachable);
    sender.start();
    // Answers while it sends go too.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("late%1").arg(i), 1, onDay(2))));
        sender.wake();
    }
    RecordPeek peek(m_path);
    // Waits up to 60000 ms until no answer of Ana's is left unsent.
    QTRY_VERIFY_WITH_TIMEOUT(peek.unsentWords(QStringLiteral("Ana")).isEmpty(), 60000);

    QSet<QUuid> expected;
    for (const AnswerRecord &kept : record.answers(ana))
        expected.insert(kept.id);
    std::lock_guard guard(received->lock);
    // Every stored id arrived and no other did, so nothing was lost or made up on the way.
    QCOMPARE(received->ids, expected);
    QCOMPARE(received->ids.size(), Before + 5);
    // Only a batch the server took before the cut comes twice.
    QCOMPARE(received->deliveries - received->ids.size(),
             takenBeforeFailing ? AnswerSender::BatchSize : 0);
    // A sender for Ana never sends Ben's answers.
    QCOMPARE(peek.unsentWords(QStringLiteral("Ben")), QStringList{"bens"});
    // The signals come through the event loop, maybe after the last batch was marked.
    QTRY_COMPARE(reachable.count(), failures.isEmpty() ? 0 : 1);
    // Three unreachable results in a row are reported once, and two refusals are reported once.
    QCOMPARE(unreachable.count(), unreachableTold);
    QCOMPARE(refused.count(), refusedTold);
    if (unreachableTold)
        QCOMPARE(unreachable.at(0).at(0).toString(), AnswerSender::unreachableMessage());
}

void tst_Outbox::senderEndsWhileTheServerHangs_data()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("program quits") << false;
    QTest::newRow("learner leaves the school") << true;
}

void tst_Outbox::senderEndsWhileTheServerHangs()
{
    QFETCH(bool, later);

    ProgressRecord record(m_path);
    QVERIFY(record.open());
    const qint64 ana = record.addLearner(QStringLiteral("Ana")).value();
    record.setSending(true);
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("owl"), 1, onDay(1))));
    auto received = std::make_shared<Received>();
    received->held = true;
    auto sender = std::make_unique<AnswerSender>(m_path, QStringLiteral("Ana"), [received] {
        return std::make_unique<FakeTarget>(received);
    });
    // A QPointer becomes null when the thread object is deleted. That lets the test see the worker
    // thread free itself after the sender is gone.
    const QPointer<QThread> thread = sender->findChild<QThread *>();
    QVERIFY(thread);
    sender->start();
    // Reads waiting under the lock, because the sender's thread writes it.
    const auto waiting = [&received] {
        std::lock_guard guard(received->lock);
        return received->waiting;
    };
    // Waits until the send is blocked inside the fake server.
    QTRY_VERIFY(waiting());

    // Neither returns only once the server has answered: it is still held after.
    if (later)
        sender.release()->finishLater();
    else
        sender.reset();
    {
        std::lock_guard guard(received->lock);
        QVERIFY(received->waiting);
        received->held = false;
    }
    // Notifies after the lock is released, so the woken send can take the lock at once.
    received->letGo.notify_all();
    // The send ends, marked in the record, and the thread frees itself.
    RecordPeek peek(m_path);
    QTRY_VERIFY(peek.unsentWords(QStringLiteral("Ana")).isEmpty());
    QTRY_VERIFY(!thread);
    std::lock_guard guard(received->lock);
    // The held send delivered the one answer once.
    QCOMPARE(received->ids.size(), 1);
}

QTEST_GUILESS_MAIN(tst_Outbox)
#include "tst_outbox.moc"

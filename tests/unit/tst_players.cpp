// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"
#include "core/progress/players.h"
#include "core/progress/progressrecord.h"
#include "core/school/schoolsettings.h"

#include "progressfixtures.h"

#include <QTemporaryDir>
#include <QTest>

class tst_Players : public QObject {
    Q_OBJECT

private slots:
    void init();
    void whoPlays_data();
    void whoPlays();
    void schoolLoginLeavesTheLocalChoice();
    void schoolSettingsKept_data();
    void schoolSettingsKept();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Players::init()
{
    // init() runs before each test function, so each one starts in an empty folder with no
    // progress.sqlite and no learner.txt.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // "kim" is the login name that the first-start and fallback names are expected to come from.
    qputenv("USER", "kim");
}

void tst_Players::whoPlays_data()
{
    QTest::addColumn<QStringList>("learners");
    QTest::addColumn<QString>("chosen"); // learner.txt, or no file when null
    QTest::addColumn<QString>("expected");
    QTest::newRow("first start: named after the login") << QStringList() << QString() << "kim";
    // learner.txt holds "2", which the test pairs with Ben, the second learner added to a fresh
    // record.
    QTest::newRow("the one chosen last") << QStringList{"Ana", "Ben"} << "2"
                                         << "Ben";
    QTest::newRow("no choice: the first") << QStringList{"Ana", "Ben"} << QString() << "Ana";
    // An id that matches no learner falls back to the first learner, as when there is no file.
    QTest::newRow("a choice of a learner gone") << QStringList{"Ana", "Ben"} << "7"
                                                << "Ana";
    // Text that does not read as a number, here with a control character in it, also falls back to
    // the first learner.
    QTest::newRow("a choice that is no number") << QStringList{"Ana"} << "x\x01"
                                                << "Ana";
}

void tst_Players::whoPlays()
{
    QFETCH(QStringList, learners);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    ProgressRecord record(m_dir->filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(record.open());
    for (const QString &name : learners)
        QVERIFY(record.addLearner(name));
    const QString file = m_dir->filePath(QStringLiteral("learner.txt"));
    // Only a null chosen leaves the file unwritten; isNull(), not isEmpty(), tells the two cases
    // apart.
    if (!chosen.isNull())
        QVERIFY(TextFile::write(file, {chosen}));
    Players players(record, file);
    QCOMPARE(players.learnerName(), expected);
    QVERIFY(players.learner() != 0);
}

void tst_Players::schoolLoginLeavesTheLocalChoice()
{
    ProgressRecord record(m_dir->filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(record.open());
    const qint64 ana = record.addLearner(QStringLiteral("Ana")).value();
    const qint64 ben = record.addLearner(QStringLiteral("Ben")).value();
    const QString file = m_dir->filePath(QStringLiteral("learner.txt"));
    Players players(record, file);
    // Choosing a learner at home writes that learner's id as the file's only line.
    QVERIFY(players.setLearner(ben));
    QCOMPARE(TextFile::read(file).lines, QStringList{QString::number(ben)});

    players.setSchoolLogin(QStringLiteral("lena"));
    QCOMPARE(players.learnerName(), QStringLiteral("lena"));
    QCOMPARE(players.fallbackName(), QStringLiteral("lena"));
    // Under a school login the choice of Ana still succeeds, but the file keeps Ben's id.
    QVERIFY(players.setLearner(ana));
    QCOMPARE(TextFile::read(file).lines, QStringList{QString::number(ben)});

    // A new Players on the same file reads Ben back, and its fallback is the login "kim" again, so
    // the school login does not carry over.
    Players home(record, file);
    QCOMPARE(home.learner(), ben);
    QCOMPARE(home.fallbackName(), QStringLiteral("kim"));
}

void tst_Players::schoolSettingsKept_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("atSchool");
    // A user or a service alone is enough for the settings to load back; with neither, save()
    // still succeeds but load() returns nothing.
    QTest::newRow("a user") << "lena"
                            << "" << true;
    QTest::newRow("a service only") << ""
                                    << "school" << true;
    QTest::newRow("neither") << ""
                             << "" << false;
    QTest::newRow("a line break in the user") << "le\nna"
                                              << "" << true;
}

void tst_Players::schoolSettingsKept()
{
    QFETCH(QString, user);
    QFETCH(QString, service);
    QFETCH(bool, atSchool);
    const QString folder = m_dir->filePath(QStringLiteral("prefs"));
    // Nothing loads from a folder with no saved settings.
    QVERIFY(!SchoolSettings::load(folder));
    SchoolConnection::Settings settings;
    settings.host = QStringLiteral("db.school.example");
    settings.port = 5433;
    settings.database = QStringLiteral("vorbly");
    settings.user = user;
    settings.service = service;
    settings.rootCertificate = QStringLiteral("/etc/school/root.crt");
    QVERIFY(SchoolSettings::save(folder, settings));
    const auto loaded = SchoolSettings::load(folder);
    QCOMPARE(loaded.has_value(), atSchool);
    if (loaded) {
        QCOMPARE(loaded->host, settings.host);
        QCOMPARE(loaded->port, 5433);
        QCOMPARE(loaded->database, settings.database);
        // A line break in the user comes back as a space.
        QCOMPARE(loaded->user, QString(user).replace(u'\n', u' '));
        QCOMPARE(loaded->service, service);
        QCOMPARE(loaded->rootCertificate, settings.rootCertificate);
    }
    // Only the six keys: a line break in a value makes no line of its own.
    QCOMPARE(TextFile::read(SchoolSettings::path(folder)).lines.size(), 6);
    // leave() removes the settings, so nothing loads afterwards, and a second leave() on the
    // emptied folder still returns true.
    QVERIFY(SchoolSettings::leave(folder));
    QVERIFY(!SchoolSettings::load(folder));
    QVERIFY(SchoolSettings::leave(folder));
}

QTEST_GUILESS_MAIN(tst_Players)
#include "tst_players.moc"

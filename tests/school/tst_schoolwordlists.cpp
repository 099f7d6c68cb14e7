// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a learner at school starts it: a list the teacher hands out on a real
// school's server reaches the Word Maintenance window's list chooser while it runs, changes
// there when the server's changes, stays through a start with the server away, and goes
// when the teacher's list is gone.
#include "app/app.h"
#include "core/game/game.h"
#include "core/school/schoolsettings.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "schoolserver.h"
#include "testfiles.h"
#include "ui/schooldialog.h"
#include "ui/wordlistwindow.h"
#include "widgets/fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString Week12 = QStringLiteral("Week 12 (from your teacher)");
// The sender reads the lists every 5 s; the program may take twice that on a busy machine.
constexpr int ListsArriveMs = 30000;

QStringList chooserItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

class tst_SchoolWordLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void handedListInTheChooserWithAndWithoutTheServer();

private:
    QString folder() const { return m_temp.filePath(QStringLiteral("vorbly")); }
    // Starts the program as the learner does, with the Word Maintenance window open.
    WordListWindow *start();

    QTemporaryDir m_temp;
    std::unique_ptr<SchoolServer> m_server;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<App> m_app;
};

void tst_SchoolWordLists::initTestCase()
{
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/postgresql/15/bin/initdb")))
        QSKIP("PostgreSQL 15 is not installed (tools/deps.sh test installs postgresql-15)");
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")),
             "Qt's PostgreSQL driver is missing (libqt6sql6-psql)");
    QVERIFY(m_temp.isValid());
    m_server = std::make_unique<SchoolServer>();
    QString failed;
    QVERIFY2(m_server->startClass({QStringLiteral("lena")}, &failed), qPrintable(failed));
    QVERIFY(
        SchoolServer::usePasswordFile(m_temp.filePath(QStringLiteral("pgpass")),
                                      QStringLiteral("127.0.0.1:%1:*:lena:%2\n")
                                          .arg(QString::number(m_server->port()),
                                               SchoolServer::password(QStringLiteral("lena")))));

    SchoolConnection::Settings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = m_server->port();
    settings.database = QStringLiteral("vorbly");
    settings.user = QStringLiteral("lena");
    QVERIFY(SchoolSettings::save(folder(), settings));
    writeFile(QDir(folder()).filePath(QStringLiteral("vorblydictionary.txt")), "cat\nhorse\n");
    m_fakes = std::make_unique<Fakes>();
}

void tst_SchoolWordLists::cleanupTestCase()
{
    m_app.reset();
    m_fakes.reset();
    m_server.reset();
}

WordListWindow *tst_SchoolWordLists::start()
{
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app = std::make_unique<App>(std::make_unique<ScriptedRandom>(), folder());
    m_app->start();
    return m_app->showWordList();
}

void tst_SchoolWordLists::handedListInTheChooserWithAndWithoutTheServer()
{
    QString failed;
    QCOMPARE(m_server->value(QStringLiteral(
                 "INSERT INTO vorbly.handed_lists (class_id, name, language, words, handed_by)"
                 " SELECT id, 'Week 12', 'en-GB', ARRAY['apple', 'pear', 'plum'], 'tina'"
                 " FROM vorbly.classes WHERE name = '3a' RETURNING 'ok'")),
             QStringLiteral("ok"));

    // Handed out while the program runs, no answer given: it comes to the chooser.
    WordListWindow *window = start();
    QCOMPARE(chooserItems(window->listChooser()), QStringList{"My words"});
    QTRY_COMPARE_WITH_TIMEOUT(chooserItems(window->listChooser()),
                              (QStringList{"My words", Week12}), ListsArriveMs);
    emit window->listChooser()->activated(1);
    QCOMPARE(m_app->game().words().words(), (QStringList{"apple", "pear", "plum"}));
    QCOMPARE(m_app->game().language(), QStringLiteral("en-GB"));
    QVERIFY(!window->addButton()->isEnabled());

    // Changed on the server while in use.
    QCOMPARE(m_server->value(QStringLiteral("UPDATE vorbly.handed_lists SET words = "
                                            "ARRAY['apple', 'grape'] RETURNING 'ok'")),
             QStringLiteral("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->game().words().words(), (QStringList{"apple", "grape"}),
                              ListsArriveMs);

    // A start with the server away: the list is there, and in use, at once.
    QVERIFY2(m_server->command(QStringLiteral("stop"), &failed), qPrintable(failed));
    window = start();
    QCOMPARE(chooserItems(window->listChooser()), (QStringList{"My words", Week12}));
    QCOMPARE(window->listChooser()->currentText(), Week12);
    QCOMPARE(m_app->game().words().words(), (QStringList{"apple", "grape"}));
    QVERIFY(!window->addButton()->isEnabled());

    // Gone from the server: the learner's first list takes its place, told once.
    QVERIFY2(m_server->command(QStringLiteral("start"), &failed), qPrintable(failed));
    QCOMPARE(m_server->value(QStringLiteral("DELETE FROM vorbly.handed_lists RETURNING 'ok'")),
             QStringLiteral("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(chooserItems(window->listChooser()), QStringList{"My words"},
                              ListsArriveMs);
    QCOMPARE(m_app->game().words().words(), (QStringList{"cat", "horse"}));
    QVERIFY(window->addButton()->isEnabled());
    QCOMPARE(m_fakes->messages.shown,
             QStringList{"Your teacher's word list \"Week 12\" is no longer there.  Your word "
                         "list \"My words\" is used in its place."});

    // Leaving the school (File > School..., Leave) takes the teacher's lists away.
    QCOMPARE(m_server->value(QStringLiteral(
                 "INSERT INTO vorbly.handed_lists (class_id, name, language, words, handed_by)"
                 " SELECT id, 'Week 13', 'en-GB', ARRAY['lemon'], 'tina'"
                 " FROM vorbly.classes WHERE name = '3a' RETURNING 'ok'")),
             QStringLiteral("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(window->listChooser()->count(), 2, ListsArriveMs);
    emit window->listChooser()->activated(1);
    QCOMPARE(m_app->game().words().words(), QStringList{"lemon"});
    // The dialog is modal: pressed from the event loop it runs.
    QTimer press;
    connect(&press, &QTimer::timeout, this, [&press] {
        if (auto *dialog = qobject_cast<SchoolDialog *>(QApplication::activeModalWidget())) {
            press.stop();
            dialog->leaveButton()->click();
        }
    });
    press.start(20);
    m_app->showSchool();
    QCOMPARE(chooserItems(window->listChooser()), QStringList{"My words"});
    QCOMPARE(m_app->game().words().words(), (QStringList{"cat", "horse"}));
    m_app->game().wordLists().waitForHandedListsKept();
    QVERIFY(!QFileInfo::exists(QDir(folder()).filePath(QLatin1String(HandedLists::CacheFileName))));
    QCOMPARE(m_fakes->messages.shown.size(), 1);
}

QTEST_MAIN(tst_SchoolWordLists)
#include "tst_schoolwordlists.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// File > School...: what is saved in the preferences folder (never a password), what is
// refused with a message, leaving the school, and a test of the connection that answers
// later, from its own thread.
#include "ui/schooldialog.h"

#include "app/app.h"
#include "core/game/game.h"
#include "core/io/textfile.h"
#include "core/school/schoolsettings.h"
#include "fakes.h"
#include "scriptedrandom.h"
#include "ui/mainwindow.h"

#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A port of this computer nothing listens on (0 when none could be found).
int closedPort()
{
    // The system picks a free port for a listen on port 0; the port number is read while the probe
    // still listens, and the probe closes as it goes out of scope on return. Callers check for the
    // 0 of a failed listen with port > 0.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

// Each test function gets its own empty preferences folder and its own fakes through init and
// cleanup, so a settings file saved by one test is never seen by the next.
class tst_SchoolDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void save_data();
    void save();
    void leaveSchool();
    void testConnectionAnswersLater();
    void atSchool_serverAway_gameGoesOn();

private:
    // The preferences folder handed to SchoolDialog, SchoolSettings and App alike.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects the messages the code under test shows, for comparison with the expected ones.
    std::unique_ptr<Fakes> m_fakes;
};

void tst_SchoolDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
}

void tst_SchoolDialog::cleanup()
{
    // Teardown runs in the reverse of the order of init.
    m_fakes.reset();
    m_dir.reset();
}

void tst_SchoolDialog::save_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("service");
    // An empty message means the save must succeed; otherwise it is the one message expected, with
    // nothing written.
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::newRow("a user") << "lena"
                            << ""
                            << "";
    QTest::newRow("a service") << ""
                               << "school-3a"
                               << "";
    // Neither a user nor a service is refused.
    QTest::newRow("neither") << ""
                             << ""
                             << "Give the user the school gave you, or a service name.";
    // A semicolon is refused even when a user is given.
    QTest::newRow("a semicolon in the service") << "lena"
                                                << "a;b"
                                                << "The service name cannot contain a semicolon.";
}

void tst_SchoolDialog::save()
{
    QFETCH(QString, user);
    QFETCH(QString, service);
    QFETCH(QString, message);
    // The folder is new, so the dialog opens with nothing kept: Leave is disabled and the database
    // field holds its default.
    SchoolDialog dialog(m_dir->path());
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.leaveButton()->isEnabled());
    QCOMPARE(dialog.databaseField()->text(), QStringLiteral("vorbly"));
    // The spaces around the host are expected to be trimmed when saved: kept->host is compared
    // with "db.school.example".
    dialog.hostField()->setText(QStringLiteral(" db.school.example "));
    dialog.portField()->setText(QStringLiteral("5433"));
    dialog.userField()->setText(user);
    dialog.serviceField()->setText(service);
    // The spy is made before the click so that it counts a changed signal sent by Save.
    QSignalSpy changed(&dialog, &SchoolDialog::changed);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);

    const QString file = SchoolSettings::path(m_dir->path());
    // Refused: exactly one message, no changed signal, no settings file.
    if (!message.isEmpty()) {
        QCOMPARE(m_fakes->messages.shown, QStringList{message});
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFile::exists(file));
        // Nothing typed is lost.
        QCOMPARE(dialog.serviceField()->text(), service);
        return;
    }
    QCOMPARE(m_fakes->messages.shown, QStringList());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // load gives an empty result when nothing is kept, so the check below fails if the save wrote
    // nothing.
    const auto kept = SchoolSettings::load(m_dir->path());
    QVERIFY(kept);
    QCOMPARE(kept->host, QStringLiteral("db.school.example"));
    QCOMPARE(kept->port, 5433);
    QCOMPARE(kept->user, user);
    QCOMPARE(kept->service, service);
    // The file's lines are joined and searched for "pass" in any case, so no key or value of that
    // kind may appear.
    const QString text = TextFile::read(file).lines.join(u'\n');
    QVERIFY2(!text.contains(QLatin1String("pass"), Qt::CaseInsensitive), qPrintable(text));

    // Shown again as kept.
    SchoolDialog again(m_dir->path());
    QCOMPARE(again.hostField()->text(), QStringLiteral("db.school.example"));
    QCOMPARE(again.portField()->text(), QStringLiteral("5433"));
    QCOMPARE(again.userField()->text(), user);
    QVERIFY(again.leaveButton()->isEnabled());
}

void tst_SchoolDialog::leaveSchool()
{
    // The settings are written directly, not through the dialog, so only leaving is tested here.
    SchoolConnection::Settings settings;
    settings.user = QStringLiteral("lena");
    QVERIFY(SchoolSettings::save(m_dir->path(), settings));
    SchoolDialog dialog(m_dir->path());
    QCOMPARE(dialog.userField()->text(), QStringLiteral("lena"));
    QSignalSpy changed(&dialog, &SchoolDialog::changed);
    // Leaving sends changed once and removes the file, after which load finds nothing.
    QTest::mouseClick(dialog.leaveButton(), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!SchoolSettings::load(m_dir->path()));
    QVERIFY(!QFile::exists(SchoolSettings::path(m_dir->path())));
}

void tst_SchoolDialog::testConnectionAnswersLater()
{
    // A port with no listener, so the connection attempt fails instead of reaching a server.
    const int port = closedPort();
    QVERIFY(port > 0);
    SchoolDialog dialog(m_dir->path());
    dialog.hostField()->setText(QStringLiteral("127.0.0.1"));
    dialog.portField()->setText(QString::number(port));
    dialog.userField()->setText(QStringLiteral("lena"));
    QSignalSpy finished(&dialog, &SchoolDialog::testFinished);
    QTest::mouseClick(dialog.testButton(), Qt::LeftButton);
    // The click returns before the answer; one test at a time.
    QCOMPARE(finished.count(), 0);
    // While a test runs its button stays disabled; it waits up to 30 seconds for testFinished,
    // whose first argument is the problem text.
    QVERIFY(!dialog.testButton()->isEnabled());
    QVERIFY(finished.wait(30000));
    QVERIFY(dialog.testButton()->isEnabled());
    const QString problem = finished.at(0).at(0).toString();
    // Either a refused connection or a report about the PostgreSQL driver passes, whichever this
    // build gives.
    QVERIFY2(problem.startsWith(QLatin1String("Could not connect to the school's server")) ||
                 problem.contains(QLatin1String("PostgreSQL driver")),
             qPrintable(problem));
    QCOMPARE(dialog.testResult()->text(), problem);
    // Nothing is saved by a test.
    QVERIFY(!QFile::exists(SchoolSettings::path(m_dir->path())));
}

void tst_SchoolDialog::atSchool_serverAway_gameGoesOn()
{
    const int port = closedPort();
    QVERIFY(port > 0);
    SchoolConnection::Settings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.user = QStringLiteral("lena");
    QVERIFY(SchoolSettings::save(m_dir->path(), settings));

    // School settings are already saved in the folder, so the app starts with the school's user as
    // learner.
    App app(std::make_unique<ScriptedRandom>(), m_dir->path());
    app.start();
    // The school's login plays.
    QCOMPARE(app.learnerName(), QStringLiteral("lena"));
    MainWindow *window = app.mainWindow();
    // Each round answers with the current word, so two right answers are recorded.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(window->newWordButton(), Qt::LeftButton);
        window->answerField()->setText(app.game().currentWord());
        QTest::mouseClick(window->enterButton(), Qt::LeftButton);
    }
    // Told at the window's foot, not in a message box, and the answers wait in the record.
    QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(),
                              AnswerSender::unreachableMessage(), 30000);
    // The unreachable server is reported in the status bar only, never through the message fakes.
    QVERIFY(m_fakes->messages.shown.isEmpty());
    // Both answers stay in the progress record for the learner.
    QCOMPARE(app.progress().answers(app.learner()).size(), 2);
    QVERIFY(window->newWordButton()->isEnabled());
    app.quit();
}

QTEST_MAIN(tst_SchoolDialog)
#include "tst_schooldialog.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/update/feed.h"
#include "core/version.h"
#include "ui/selftestwindow.h"
#include "ui/updatewindow.h"
#include "widgets/fakes.h"
#include "widgets/feedserver.h"
#include "widgets/helpwindows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Counts every top-level SelfTestWindow, hidden or not, so a closed window still counts until it
// is deleted.
int selfTestWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<SelfTestWindow *>(widget))
            ++count;
    return count;
}

// True only while some SelfTestWindow is visible.
bool selfTestVisible()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<SelfTestWindow *>(widget) && widget->isVisible())
            return true;
    return false;
}

} // namespace

// One App serves the whole test case; each test gets new fakes and a new feed server.
class tst_SelfTestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheVersion();
    void oneWindowAtATime();
    void checkLeavesNoSelfTestWindow_data();
    void checkLeavesNoSelfTestWindow();

private:
    std::unique_ptr<Fakes> fakes;
    std::unique_ptr<FeedServer> server;
    std::unique_ptr<App> app;
};

void tst_SelfTestWindow::initTestCase()
{
    // Made once and reused by every test, so cleanup must remove any windows a test leaves behind.
    app = std::make_unique<App>();
}

void tst_SelfTestWindow::cleanupTestCase()
{
    app.reset();
}

void tst_SelfTestWindow::init()
{
    fakes = std::make_unique<Fakes>();
    server = std::make_unique<FeedServer>();
    // The update check is sent to this test's local feed server, with a 10-second timeout; this is
    // set after the server is made because its URL comes from it.
    qputenv("VORBLY_UPDATE_URL", server->url().toEncoded());
    qputenv("VORBLY_UPDATE_TIMEOUT_MS", "10000");
}

void tst_SelfTestWindow::cleanup()
{
    // Deleting a null window does nothing; the posted deferred deletes are then run so that no
    // window from this test lingers into the next.
    delete app->selfTestWindow();
    delete app->updateWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    server.reset();
    fakes.reset();
}

void tst_SelfTestWindow::showsTheVersion()
{
    SelfTestWindow *window = app->showSelfTest();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    // Equal minimum and maximum sizes mean a window of fixed size; cutOffControl gives a control
    // that does not fit, whose class name is printed on failure.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QWidget *cutOff = cutOffControl(window);
    QVERIFY2(!cutOff, cutOff ? cutOff->metaObject()->className() : "");
    QCOMPARE(window->windowTitle(), QStringLiteral("Self Test"));
    QCOMPARE(window->versionLabel()->text(), QString::fromLatin1(Version::ShortVersion));
    QCOMPARE(window->checkButton()->text(), QStringLiteral("Check for Updates"));
    QVERIFY(window->checkButton()->isDefault());
    // Showing the window sends no request.
    QCOMPARE(server->requests, 0);
}

void tst_SelfTestWindow::oneWindowAtATime()
{
    SelfTestWindow *first = app->showSelfTest();
    // A second show returns the same window instead of a new one.
    QCOMPARE(app->showSelfTest(), first);
    QCOMPARE(selfTestWindowCount(), 1);
    first->close();
    // The app drops its pointer at once, but the widget goes later, hence the QTRY.
    QVERIFY(app->selfTestWindow() == nullptr);
    QTRY_COMPARE(selfTestWindowCount(), 0);
}

void tst_SelfTestWindow::checkLeavesNoSelfTestWindow_data()
{
    // byReturn picks the Return key or the button; choice is the queued answer to an upgrade
    // offer; shown and offers are the messages and offers expected.
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<FeedServer::Mode>("mode");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<UpgradeChoice>("choice");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("offers");

    const QByteArray current = FeedServer::feed("1.5.0", "", "No");
    const QByteArray newer = FeedServer::feed("1.6.0", "More words.", "Yes");
    const QStringList currentMessage{
        QStringLiteral("You are using the current version. No update is available.")};

    QTest::newRow("Return, current version") << true << FeedServer::Mode::Answer << current
                                             << UpgradeChoice::Cancel << currentMessage << 0;
    QTest::newRow("button, current version") << false << FeedServer::Mode::Answer << current
                                             << UpgradeChoice::Cancel << currentMessage << 0;
    QTest::newRow("offer, download") << true << FeedServer::Mode::Answer << newer
                                     << UpgradeChoice::Download << QStringList() << 1;
    QTest::newRow("offer, Go to Website, then Cancel")
        << true << FeedServer::Mode::Answer << newer << UpgradeChoice::GoToWebsite << QStringList()
        << 1;
    // A held request keeps the update window Checking until the watch clicks Cancel: no message
    // and no offer.
    QTest::newRow("Cancel while checking")
        << true << FeedServer::Mode::Hold << current << UpgradeChoice::Cancel << QStringList() << 0;
    // An empty 200 reply shows no message and makes no offer.
    QTest::newRow("empty reply") << false << FeedServer::Mode::Answer << FeedServer::http(200, "")
                                 << UpgradeChoice::Cancel << QStringList() << 0;
}

void tst_SelfTestWindow::checkLeavesNoSelfTestWindow()
{
    QFETCH(bool, byReturn);
    QFETCH(FeedServer::Mode, mode);
    QFETCH(QByteArray, response);
    QFETCH(UpgradeChoice, choice);
    QFETCH(QStringList, shown);
    QFETCH(int, offers);
    // Set up before the click, because the click blocks in the update window's modal run until the
    // check ends.
    server->mode = mode;
    server->response = response;
    fakes->messages.upgradeAnswers.enqueue(choice);

    SelfTestWindow *window = app->showSelfTest();

    // The request reaches the server only once the update window has opened.
    bool sawUpdateWindow = false;
    bool selfTestShownWithUpdateWindow = false;
    bool updateWindowModal = false;
    // Runs when the request arrives, during the modal run, and records what is on screen at that
    // moment.
    server->onRequest = [&] {
        UpdateWindow *update = app->updateWindow();
        sawUpdateWindow = update && update->isVisible();
        selfTestShownWithUpdateWindow = selfTestVisible() || app->selfTestWindow();
        updateWindowModal = update && QApplication::activeModalWidget() == update;
    };
    // A check that waits for the user (a held request, or the window left open by "Go to
    // Website") is ended with the update window's Cancel.
    QTimer watch;
    // Polled every 10 ms from inside the modal run. With a held request, one request seen and the
    // window Checking, it clicks Cancel; it does the same when the window is Idle, as after Go to
    // Website; any other state is left alone.
    connect(&watch, &QTimer::timeout, this, [&] {
        UpdateWindow *update = app->updateWindow();
        if (!update || !update->isVisible())
            return;
        const bool waiting = (update->state() == UpdateWindow::State::Checking &&
                              server->requests == 1 && mode == FeedServer::Mode::Hold) ||
                             update->state() == UpdateWindow::State::Idle;
        if (waiting)
            update->cancelButton()->click();
    });
    watch.start(10);

    if (byReturn)
        QTest::keyClick(window, Qt::Key_Return);
    else
        window->checkButton()->click();
    // The modal run has ended here.
    watch.stop();

    QVERIFY(sawUpdateWindow);
    QVERIFY(updateWindowModal);
    QVERIFY(!selfTestShownWithUpdateWindow);
    // Exactly one request per check.
    QCOMPARE(server->requests, 1);
    QVERIFY(app->updateWindow() == nullptr);
    QVERIFY(app->selfTestWindow() == nullptr);
    // The widget itself is deleted later, so its count is polled until it reaches zero.
    QTRY_COMPARE(selfTestWindowCount(), 0);
    QCOMPARE(fakes->messages.shown, shown);
    QCOMPARE(fakes->messages.offers.size(), offers);
}

QTEST_MAIN(tst_SelfTestWindow)
#include "tst_selftestwindow.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/addresses.h"
#include "core/update/feed.h"
#include "core/version.h"
#include "platform/qtservices.h"
#include "ui/updatewindow.h"
#include "ui/windowing.h"
#include "widgets/fakes.h"
#include "widgets/feedserver.h"
#include "widgets/helpwindows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Checks the update-check window against a local feed server and fake message, sound and desktop
// services, judging each case by what the user ends up seeing. Each test gets a fresh server and
// fakes from init. It sets the server's mode and canned response, shows the window (which starts
// the request), waits for the window to close, then reads what the fakes recorded: shown messages,
// offers, beeps and opened addresses. cleanup deletes the window and flushes deferred deletes
// before the server and fakes are destroyed. Two tests pair a QtServices object with a null
// Messages install, then find and answer the real message box by polling top-level widgets.
const QString CurrentMessage =
    QStringLiteral("You are using the current version. No update is available.");

// Builds a QUrl from a Latin-1 address constant, so Addresses entries can be compared with the
// URLs the fake desktop recorded.
QUrl url(const char *address)
{
    return QUrl(QString::fromLatin1(address));
}

// The visible message box, if one is up.
QMessageBox *visibleMessageBox()
{
    // Returns the first visible QMessageBox among all top-level widgets; a box that is hidden but
    // not yet deleted is skipped, so a just-dismissed box does not count.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

class tst_UpdateWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAndRequestsTheFeed();
    void currentVersion_data();
    void currentVersion();
    void offer_data();
    void offer();
    void offerAnswer_data();
    void offerAnswer();
    void emptyBodyClosesSilently_data();
    void emptyBodyClosesSilently();
    void communicationError_data();
    void communicationError();
    void closingAbandonsTheRequest_data();
    void closingAbandonsTheRequest();
    void realOfferShowsFeedTextLiterally_data();
    void realOfferShowsFeedTextLiterally();
    void realOfferButtons_data();
    void realOfferButtons();

private:
    // A new update window, not shown yet.
    UpdateWindow *makeWindow();
    // A new update window, shown: the check starts.
    UpdateWindow *startCheck();
    // m_window is a QPointer, so a window Qt has already deleted reaches openWindow as null.
    bool isOpen() const { return openWindow(m_window) != nullptr; }
    bool waitClosed()
    {
        // Polls for up to ten seconds while pumping events, so network replies and deferred closes
        // can run; false means the window was still open when time ran out.
        return QTest::qWaitFor([this] { return !isOpen(); }, 10000);
    }

    // Guarded pointer: cleanup's delete does nothing when the window has already been deleted.
    QPointer<UpdateWindow> m_window;
    std::unique_ptr<Fakes> fakes;
    std::unique_ptr<FeedServer> server;
};

void tst_UpdateWindow::init()
{
    fakes = std::make_unique<Fakes>();
    server = std::make_unique<FeedServer>();
    // The window is pointed at this test's server; the timeout variable is cleared so a leftover
    // value cannot change the deadlines some tests set with setDeadline.
    qputenv("VORBLY_UPDATE_URL", server->url().toEncoded());
    qunsetenv("VORBLY_UPDATE_TIMEOUT_MS");
}

void tst_UpdateWindow::cleanup()
{
    delete m_window;
    // Runs pending deleteLater deletions right after the delete, so nothing scheduled by the
    // window outlives the server and fakes reset below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    server.reset();
    fakes.reset();
}

UpdateWindow *tst_UpdateWindow::makeWindow()
{
    m_window = new UpdateWindow;
    return m_window;
}

UpdateWindow *tst_UpdateWindow::startCheck()
{
    UpdateWindow *window = makeWindow();
    window->show();
    return window;
}

void tst_UpdateWindow::opensAndRequestsTheFeed()
{
    // Hold keeps the server from answering, so the window stays in its checking state long enough
    // to be inspected.
    server->mode = FeedServer::Mode::Hold;
    UpdateWindow *window = makeWindow();
    // Made but not shown: nothing is asked yet.
    QCOMPARE(window->progressBar()->maximum(), 100);
    QVERIFY(!window->requestPending());
    window->show();

    QVERIFY(window->isModal());
    // Equal minimum and maximum sizes mean a fixed-size window; any control cutOffControl reports
    // is named in the failure message by its class.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QWidget *cutOff = cutOffControl(window);
    QVERIFY2(!cutOff, cutOff ? cutOff->metaObject()->className() : "");
    QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Checking for updates..."));
    // A maximum of 0 makes the bar a busy indicator while checking; before show it was still 100.
    QCOMPARE(window->progressBar()->maximum(), 0);
    QVERIFY(window->progressBar()->isVisible());
    QCOMPARE(window->cancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(window->cancelButton()->isDefault());
    QCOMPARE(window->state(), UpdateWindow::State::Checking);
    QVERIFY(window->requestPending());
    // QTRY_ is needed because the request reaches the server only once the event loop runs.
    QTRY_COMPARE(server->requests, 1);
}

void tst_UpdateWindow::currentVersion_data()
{
    QTest::addColumn<QByteArray>("response");

    QTest::newRow("1.5.0") << FeedServer::feed("1.5.0", "Nothing new.", "Yes");
    // The tag is found after other text and in another letter case, and 1.05.00 must read the same
    // as the 1.5.0 of the row above.
    QTest::newRow("1.05.00 after other text")
        << FeedServer::http(200, "junk <currentversion>1.05.00</CurrentVersion>");
    QByteArray full = "<CurrentVersion>1.5.0</CurrentVersion>";
    // Pads the body to exactly Feed::MaxBodyBytes; false sends no Content-Length, so the size is
    // judged while reading, and a body exactly at the bound must still be accepted.
    full += QByteArray(Feed::MaxBodyBytes - full.size(), ' ');
    QTest::newRow("body of exactly 1 MiB, no length") << FeedServer::http(200, full, false);
}

void tst_UpdateWindow::currentVersion()
{
    QFETCH(QByteArray, response);
    server->response = response;

    QString labelAtMessage;
    bool barVisibleAtMessage = true;
    bool windowOpenAtMessage = false;
    // Records the window's state when the message appears: it must still be visible, show the
    // current-version label and have its progress bar hidden, closing only afterwards.
    fakes->messages.onMessage = [&](const QString &) {
        if (m_window) {
            windowOpenAtMessage = m_window->isVisible();
            labelAtMessage = m_window->statusLabel()->text();
            barVisibleAtMessage = m_window->progressBar()->isVisible();
        }
    };
    startCheck();

    QVERIFY(waitClosed());
    QCOMPARE(server->requests, 1);
    // An answer naming the current version gives exactly one plain message, with no offer and no
    // beep.
    QVERIFY(fakes->messages.offers.isEmpty());
    QCOMPARE(fakes->messages.beeps, 0);
    QCOMPARE(fakes->messages.shown, QStringList{CurrentMessage});
    QVERIFY(windowOpenAtMessage);
    QCOMPARE(labelAtMessage, QStringLiteral("This version is current."));
    QVERIFY(!barVisibleAtMessage);
}

void tst_UpdateWindow::offer_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("explanation");

    // Expected offer text comes from Feed::offerMessage with the feed version, the running version
    // and a flag; here 'yes' gives true and 'No' false.
    const QString running = QString::fromLatin1(Version::ShortVersion);
    QTest::newRow("newer, free") << FeedServer::feed("1.6.0", "Adds more words.", "yes")
                                 << Feed::offerMessage(QStringLiteral("1.6.0"), running, true)
                                 << "Adds more words.";
    // The description reaches the explanation untouched: the entity and the newline are not
    // decoded.
    QTest::newRow("newer, paid") << FeedServer::feed("2.0.0", "New voice.\nFaster &amp; smaller.",
                                                     "No")
                                 << Feed::offerMessage(QStringLiteral("2.0.0"), running, false)
                                 << "New voice.\nFaster &amp; smaller.";
    // An older version still produces an offer, with the flag false.
    QTest::newRow("older") << FeedServer::feed("1.4.9", "", " Yes")
                           << Feed::offerMessage(QStringLiteral("1.4.9"), running, false) << "";
    // A 404 HTML page without the tag still brings up an offer, with an empty version.
    QTest::newRow("404 error page")
        << FeedServer::http(404, "<html><body><h1>Not Found</h1></body></html>", true, "text/html")
        << Feed::offerMessage(QString(), running, false) << "";
    // The status code is not what decides: a 500 whose body holds the tag offers that version.
    QTest::newRow("500 page naming a version")
        << FeedServer::http(500, "<CurrentVersion>3.0</CurrentVersion>")
        << Feed::offerMessage(QStringLiteral("3.0"), running, false) << "";
    // The version is cut as the description is, or a megabyte of it would fill the box.
    QTest::newRow("version over 3,000 characters")
        << FeedServer::feed(QByteArray(5000, '7'), "", "Yes")
        << Feed::offerMessage(QString(3000, u'7') + QChar(0x2026), running, true) << "";
}

void tst_UpdateWindow::offer()
{
    QFETCH(QByteArray, response);
    QFETCH(QString, text);
    QFETCH(QString, explanation);
    server->response = response;

    startCheck();
    QVERIFY(waitClosed());
    // Exactly one offer and no plain message or beep: the offer takes the place of the
    // current-version message.
    QCOMPARE(fakes->messages.offers.size(), 1);
    QCOMPARE(fakes->messages.offers[0].title, QStringLiteral("New version available!"));
    QCOMPARE(fakes->messages.offers[0].text, text);
    QCOMPARE(fakes->messages.offers[0].explanation, explanation);
    QVERIFY(fakes->messages.shown.isEmpty());
    QCOMPARE(fakes->messages.beeps, 0);
}

void tst_UpdateWindow::offerAnswer_data()
{
    // Each row queues one answer for the fake offer dialog and lists what the desktop should open:
    // Download and Go to Website open fixed program addresses, Cancel opens nothing.
    QTest::addColumn<UpgradeChoice>("choice");
    QTest::addColumn<QList<QUrl>>("opened");

    QTest::newRow("download") << UpgradeChoice::Download
                              << QList<QUrl>{url(Addresses::DownloadPage)};
    QTest::newRow("cancel") << UpgradeChoice::Cancel << QList<QUrl>{};
    QTest::newRow("go to website")
        << UpgradeChoice::GoToWebsite << QList<QUrl>{url(Addresses::WebSite)};
}

void tst_UpdateWindow::offerAnswer()
{
    QFETCH(UpgradeChoice, choice);
    QFETCH(QList<QUrl>, opened);
    // The feed's own links must never be what gets opened.
    server->response = FeedServer::feed("1.6.0", "<a href=\"http://evil.example/\">x</a>", "Yes");
    // The fake offer dialog returns this queued choice.
    fakes->messages.upgradeAnswers.enqueue(choice);

    QPointer<UpdateWindow> window = startCheck();
    // Go to Website leaves the window open and idle; the 50 ms wait shows it does not then close
    // by itself, with no request pending and the bar hidden, before Cancel dismisses it.
    if (choice == UpgradeChoice::GoToWebsite) {
        QTRY_COMPARE(window->state(), UpdateWindow::State::Idle);
        QTest::qWait(50);
        QVERIFY(window->isVisible());
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Checking for updates..."));
        QVERIFY(!window->progressBar()->isVisible());
        QVERIFY(!window->requestPending());
        QCOMPARE(fakes->desktop.opened, opened);
        window->cancelButton()->click();
        // Cancel closes at once, so isOpen is false without any waiting.
        QVERIFY(!isOpen());
    }
    QVERIFY(waitClosed());
    QCOMPARE(fakes->messages.offers.size(), 1);
    QCOMPARE(fakes->desktop.opened, opened);
    QVERIFY(fakes->messages.shown.isEmpty());
}

void tst_UpdateWindow::emptyBodyClosesSilently_data()
{
    QTest::addColumn<QByteArray>("response");

    // An empty body, with or without a length and even under a 404, ends the check with no
    // message, offer or beep.
    QTest::newRow("200, empty") << FeedServer::http(200, "");
    QTest::newRow("200, empty, no length") << FeedServer::http(200, "", false);
    QTest::newRow("404, empty") << FeedServer::http(404, "");
}

void tst_UpdateWindow::emptyBodyClosesSilently()
{
    QFETCH(QByteArray, response);
    server->response = response;

    startCheck();
    QVERIFY(waitClosed());
    QCOMPARE(server->requests, 1);
    QVERIFY(fakes->messages.shown.isEmpty());
    QVERIFY(fakes->messages.offers.isEmpty());
    QCOMPARE(fakes->messages.beeps, 0);
}

void tst_UpdateWindow::communicationError_data()
{
    QTest::addColumn<FeedServer::Mode>("mode");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("code");

    // Each body would read as the current version if the size bound failed.
    QByteArray big = "<CurrentVersion>1.5.0</CurrentVersion>";
    // One byte past the bound: the body, tag included, is MaxBodyBytes + 1 bytes long.
    big += QByteArray(Feed::MaxBodyBytes + 1 - big.size(), 'x');

    // Refused rows send no response; the test itself points the update address at a closed port.
    QTest::newRow("connection refused") << FeedServer::Mode::Answer << QByteArray() << true
                                        << int(QNetworkReply::ConnectionRefusedError);
    QTest::newRow("body over 1 MiB, declared")
        << FeedServer::Mode::Answer << FeedServer::http(200, big) << false
        << Feed::BodyTooLargeCode;
    QTest::newRow("body over 1 MiB, not declared")
        << FeedServer::Mode::Answer << FeedServer::http(200, big, false) << false
        << Feed::BodyTooLargeCode;
    // The connection stays open in these two: only a bound applied while reading ends them
    // before the deadline.
    QTest::newRow("over 1 MiB declared, little sent")
        << FeedServer::Mode::AnswerKeepOpen
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 8388608\r\n\r\n<CurrentVersion>") << false
        << Feed::BodyTooLargeCode;
    QTest::newRow("endless body")
        << FeedServer::Mode::AnswerKeepOpen
        << QByteArray("HTTP/1.1 200 OK\r\n\r\n<CurrentVersion>1.5.0</CurrentVersion>") +
               QByteArray(2 * Feed::MaxBodyBytes, 'x')
        << false << Feed::BodyTooLargeCode;
    // The size bound applies to error pages too; big + big is about twice the bound.
    QTest::newRow("404 over 1 MiB")
        << FeedServer::Mode::Answer << FeedServer::http(404, big + big, false) << false
        << Feed::BodyTooLargeCode;
    // Content-Length promises 500 bytes but fewer arrive before the server closes, so the expected
    // code is RemoteHostClosedError.
    QTest::newRow("connection cut inside the body")
        << FeedServer::Mode::Answer
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n<CurrentVersion>1.5.0")
        << false << int(QNetworkReply::RemoteHostClosedError);
    // Silence ends the request after half the deadline.
    QTest::newRow("server never answers") << FeedServer::Mode::Hold << QByteArray() << false
                                          << int(QNetworkReply::OperationCanceledError);
    // A server that keeps sending a byte now and then is stopped by the deadline itself.
    QTest::newRow("server trickles")
        << FeedServer::Mode::Trickle << QByteArray() << false << int(QNetworkReply::TimeoutError);
}

void tst_UpdateWindow::communicationError()
{
    QFETCH(FeedServer::Mode, mode);
    QFETCH(QByteArray, response);
    QFETCH(bool, refused);
    QFETCH(int, code);
    server->mode = mode;
    server->response = response;
    // Set after init and before the window is made, replacing the server address with a local port
    // nobody listens on.
    if (refused)
        qputenv("VORBLY_UPDATE_URL",
                QByteArray("http://127.0.0.1:" + QByteArray::number(FeedServer::closedPort()) +
                           "/Updates/vorbly.xml"));

    int beepsAtMessage = -1;
    // Captures the beep count when the message appears: the single beep must come before the error
    // message, not after it.
    fakes->messages.onMessage = [&](const QString &) { beepsAtMessage = fakes->messages.beeps; };
    UpdateWindow *window = makeWindow();
    // An 800 ms deadline keeps the Hold and Trickle rows short; by the data comments, silence is
    // cut after 400 ms.
    window->setDeadline(800);
    window->show();

    QVERIFY(waitClosed());
    // The message text is Feed::communicationError of the row's code, so this compare checks which
    // error ended the request.
    QCOMPARE(fakes->messages.shown, QStringList{Feed::communicationError(code)});
    QCOMPARE(beepsAtMessage, 1);
    QCOMPARE(fakes->messages.beeps, 1);
    QVERIFY(fakes->messages.offers.isEmpty());
}

void tst_UpdateWindow::closingAbandonsTheRequest_data()
{
    // Four ways to dismiss the window while the request waits; Return counts because Cancel is the
    // default button.
    QTest::addColumn<QString>("action");

    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Return") << "return";
    QTest::newRow("close box") << "close";
}

void tst_UpdateWindow::closingAbandonsTheRequest()
{
    QFETCH(QString, action);
    server->mode = FeedServer::Mode::Hold;
    // A valid newer feed is staged, so a late answer would bring up an offer if the window still
    // listened for it.
    server->response = FeedServer::feed("1.6.0", "Newer.", "Yes");

    QPointer<UpdateWindow> window = makeWindow();
    // A 400 ms deadline, so the 600 ms wait below lets it run out.
    window->setDeadline(400);
    window->show();
    QTRY_COMPARE(server->requests, 1);

    if (action == QLatin1String("cancel"))
        window->cancelButton()->click();
    else if (action == QLatin1String("escape"))
        QTest::keyClick(window, Qt::Key_Escape);
    else if (action == QLatin1String("return"))
        QTest::keyClick(window, Qt::Key_Return);
    else
        window->close();

    // The window counts as closed at once, before any event processing.
    QVERIFY(!isOpen());
    // Qt deletes the window later; the request must already be gone now.
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->requestPending());
    // closedByClient shows the connection was dropped by the window, not left to finish.
    QTRY_COMPARE(server->closedByClient, 1);
    // A late answer, and the deadline passing, must both go unnoticed.
    server->answerHeld();
    // 600 ms passes the 400 ms deadline, so both the late answer and the timeout have had a chance
    // to act.
    QTest::qWait(600);
    QVERIFY(fakes->messages.shown.isEmpty());
    QVERIFY(fakes->messages.offers.isEmpty());
    QCOMPARE(fakes->messages.beeps, 0);
    QVERIFY(fakes->desktop.opened.isEmpty());
}

void tst_UpdateWindow::realOfferShowsFeedTextLiterally_data()
{
    // Feed text with links, images, comparison signs, entities and markup; each must appear
    // exactly as sent.
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("description");

    QTest::newRow("link") << QByteArray("1.6.0")
                          << QByteArray("<a href=\"http://evil.example/\">Get it here</a>");
    QTest::newRow("image") << QByteArray("1.6.0")
                           << QByteArray("<img src=\"http://evil.example/x.png\">");
    QTest::newRow("comparison signs") << QByteArray("1.6.0") << QByteArray("a < b and c > d");
    QTest::newRow("entity and lines")
        << QByteArray("1.6.0") << QByteArray("Tom &amp; Jerry\n<b>bold</b>");
    // Markup in the version goes through offerMessage and must stay plain as well.
    QTest::newRow("markup in the version") << QByteArray("<b>9</b>") << QByteArray("Plain.");
}

void tst_UpdateWindow::realOfferShowsFeedTextLiterally()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, description);
    server->response = FeedServer::feed(version, description, "Yes");
    // With real Qt services and a null Messages install, the offer comes up in a real QMessageBox
    // that the poll below finds.
    QtServices qtServices;
    Services::install(static_cast<Messages *>(nullptr));

    QString title, text, explanation;
    Qt::TextFormat textFormat = Qt::AutoText, explanationFormat = Qt::AutoText;
    bool opensLinks = true;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer poll;
    // A 20 ms timer waits for the box to be visible, keeps firing within whichever event loop
    // shows it, records title, icon, texts, formats and link setting through the labels' Qt object
    // names, then clicks Cancel.
    connect(&poll, &QTimer::timeout, this, [&] {
        QMessageBox *box = visibleMessageBox();
        if (!box)
            return;
        poll.stop();
        title = box->windowTitle();
        icon = box->icon();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            text = label->text();
            textFormat = label->textFormat();
        }
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
            explanation = label->text();
            explanationFormat = label->textFormat();
            opensLinks = label->openExternalLinks();
        }
        box->button(QMessageBox::Cancel)->click();
    });
    poll.start(20);

    startCheck();
    QVERIFY(waitClosed());
    QCOMPARE(title, QStringLiteral("New version available!"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(text, Feed::offerMessage(QString::fromUtf8(version),
                                      QString::fromLatin1(Version::ShortVersion), true));
    // Plain-text format is what keeps feed markup from rendering; the explanation must also not
    // open links.
    QCOMPARE(textFormat, Qt::PlainText);
    QCOMPARE(explanation, QString::fromUtf8(description));
    QCOMPARE(explanationFormat, Qt::PlainText);
    QVERIFY(!opensLinks);
    QVERIFY(fakes->desktop.opened.isEmpty());
}

void tst_UpdateWindow::realOfferButtons_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<bool>("staysOpen");

    // Return presses the default button, which opens the download page; Escape opens nothing; Go
    // to Website opens the web site and leaves the update window open.
    QTest::newRow("default button")
        << "default" << QList<QUrl>{url(Addresses::DownloadPage)} << false;
    QTest::newRow("Escape") << "escape" << QList<QUrl>{} << false;
    QTest::newRow("Go to Website") << "website" << QList<QUrl>{url(Addresses::WebSite)} << true;
}

void tst_UpdateWindow::realOfferButtons()
{
    QFETCH(QString, press);
    QFETCH(QList<QUrl>, opened);
    QFETCH(bool, staysOpen);
    server->response = FeedServer::feed("1.6.0", "Newer.", "No");
    QtServices qtServices;
    Services::install(static_cast<Messages *>(nullptr));

    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QMessageBox *box = visibleMessageBox();
        if (!box)
            return;
        poll.stop();
        if (press == QLatin1String("default")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (press == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            // The website button is found by its text among all of the box's buttons.
            for (QAbstractButton *button : box->buttons())
                if (button->text() == QLatin1String("Go to Website"))
                    button->click();
        }
    });
    poll.start(20);

    QPointer<UpdateWindow> window = startCheck();
    // After Go to Website the window stays open and idle, so Escape is sent to close it.
    if (staysOpen) {
        QTRY_COMPARE(window->state(), UpdateWindow::State::Idle);
        QVERIFY(window->isVisible());
        QCOMPARE(fakes->desktop.opened, opened);
        QTest::keyClick(window, Qt::Key_Escape);
    }
    QVERIFY(waitClosed());
    // No message box is left visible once the window is gone.
    QVERIFY(!visibleMessageBox());
    QCOMPARE(fakes->desktop.opened, opened);
}

QTEST_MAIN(tst_UpdateWindow)
#include "tst_updatewindow.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/updatewindow.h"

#include "core/addresses.h"
#include "core/version.h"
#include "ui/selftestwindow.h"
#include "core/services.h"
#include "ui/windowing.h"
#include "core/update/feed.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

QPointer<updateWindow> theWindow;

// A web server's error page is still read as a feed: only failures below HTTP count as
// errors. Qt reports 4xx statuses as content errors (2xx codes) and 5xx as server errors
// (4xx codes).
bool isHttpErrorStatus(QNetworkReply::NetworkError error, const QVariant &status)
{
    if (!status.isValid() || status.toInt() < 400)
        return false;
    return (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError);
}

} // namespace

updateWindow *updateWindow::instance()
{
    if (!theWindow)
        theWindow = new updateWindow;
    return theWindow;
}

updateWindow *updateWindow::existing()
{
    return theWindow;
}

updateWindow::updateWindow()
{
    theWindow = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Update"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 120);

    StaticText1 = new QLabel(QStringLiteral("Checking for updates..."), this);
    StaticText1->setGeometry(20, 19, 266, 20);
    StaticText1->setFont(arialFont(12));
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setAccessibleName(QStringLiteral("Checking for updates"));
    ProgressBar1->setGeometry(20, 46, 260, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(208, 80, 72, 20);
    // Return presses the default button; Escape rejects the dialog: both end the check.
    PushButton1->setDefault(true);
    PushButton1->setFocus();
    PushButton1->setAccessibleDescription(QStringLiteral("Stops the update check"));

    hp = new QNetworkAccessManager(this);
    // Qt's default, stated because it matters: an https feed never redirects to http.
    hp->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    m_deadline->setTimerType(Qt::PreciseTimer);

    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("VORBLY_UPDATE_TIMEOUT_MS", &ok);
    if (ok && fromEnvironment > 0)
        m_deadlineMs = fromEnvironment;

    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
    connect(m_deadline, &QTimer::timeout, this, &updateWindow::deadlinePassed);
}

updateWindow::~updateWindow()
{
    dropRequest();
}

void updateWindow::setDeadline(int milliseconds)
{
    m_deadlineMs = qMax(1, milliseconds);
}

void updateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_state == State::Created)
        Event_Open();
}

void updateWindow::Event_Open()
{
    m_state = State::Checking;
    ProgressBar1->setRange(0, 0);

    QNetworkRequest request(Addresses::updateFeed());
    // Silence for half the deadline ends the request early; the deadline bounds a server
    // that keeps trickling bytes.
    request.setTransferTimeout(qMax(1, m_deadlineMs / 2));
    m_body.clear();
    m_deadline->start(m_deadlineMs);
    m_reply = hp->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &updateWindow::replyMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &updateWindow::replyReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &updateWindow::replyFinished);

    if (selfTest *window = selfTest::existing())
        window->close();
}

void updateWindow::replyMetaDataChanged()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > Feed::MaxBodyBytes)
        failLater(Feed::BodyTooLargeCode);
}

void updateWindow::replyReadyRead()
{
    m_body += m_reply->read(Feed::MaxBodyBytes + 1 - m_body.size());
    if (m_body.size() > Feed::MaxBodyBytes)
        failLater(Feed::BodyTooLargeCode);
}

void updateWindow::replyFinished()
{
    QNetworkReply *reply = m_reply;
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::NoError || isHttpErrorStatus(error, status)) {
        m_body += reply->read(Feed::MaxBodyBytes + 1 - m_body.size());
        if (m_body.size() > Feed::MaxBodyBytes) {
            fail(Feed::BodyTooLargeCode);
            return;
        }
        const QUrl address = reply->url();
        const QList<QNetworkReply::RawHeaderPair> headers = reply->rawHeaderPairs();
        const QString content = QString::fromUtf8(m_body);
        dropRequest();
        hp_PageReceived(address, status.toInt(), headers, content);
    } else {
        dropRequest();
        hp_Error(error);
    }
}

void updateWindow::deadlinePassed()
{
    fail(QNetworkReply::TimeoutError);
}

void updateWindow::fail(int code)
{
    dropRequest();
    hp_Error(code);
}

void updateWindow::failLater(int code)
{
    // Called from the reply's signals in the middle of a transfer: the message box's event
    // loop must not run while the network code that emitted them is still on the stack.
    dropRequest();
    m_state = State::Error;
    QTimer::singleShot(0, this, [this, code] {
        if (!m_closed)
            hp_Error(code);
    });
}

void updateWindow::dropRequest()
{
    m_deadline->stop();
    m_body.clear();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void updateWindow::hp_PageReceived(const QUrl &, int, const QList<QNetworkReply::RawHeaderPair> &,
                                   const QString &content)
{
    // The status, address and headers are not looked at: whatever body came back is read.
    if (content.isEmpty()) {
        close();
        return;
    }
    const Feed::Contents feed = Feed::read(content);
    ProgressBar1->hide();

    if (Feed::isCurrentVersion(feed.version, Version::MajorVersion, Version::MinorVersion,
                               Version::BugVersion)) {
        m_state = State::Current;
        StaticText1->setText(QStringLiteral("This version is current."));
        StaticText1->repaint();
        if (!automaticCheck) {
            QPointer<updateWindow> self(this);
            Services::messages().message(
                QStringLiteral("You are using the current version. No update is available."));
            if (!self)
                return;
        }
        close();
        return;
    }

    m_state = State::Offer;
    // The feed names no download address, and nothing from the feed is ever opened.
    askUpgrade(feed.version, Feed::shownDescription(feed.description),
               QUrl(QString::fromLatin1(Addresses::DownloadPage)), feed.free);
}

void updateWindow::askUpgrade(const QString &version, const QString &description,
                              const QUrl &downloadAddress, bool free)
{
    QPointer<updateWindow> self(this);
    const UpgradeChoice choice = Services::messages().askUpgrade(
        Feed::offerTitle(),
        Feed::offerMessage(version, QString::fromLatin1(Version::ShortVersion), free), description);
    switch (choice) {
    case UpgradeChoice::Download:
        Services::desktop().openUrl(downloadAddress);
        break;
    case UpgradeChoice::GoToWebsite:
        Services::desktop().openUrl(QUrl(QString::fromLatin1(Addresses::WebSite)));
        if (self)
            m_state = State::Idle;
        return;
    case UpgradeChoice::Cancel:
        break;
    }
    if (self)
        close();
}

void updateWindow::hp_Error(int code)
{
    m_state = State::Error;
    Services::messages().beep();
    QPointer<updateWindow> self(this);
    Services::messages().message(Feed::communicationError(code));
    if (self)
        close();
}

void updateWindow::PushButton1_Action()
{
    close();
}

void updateWindow::done(int result)
{
    dropRequest();
    m_closed = true;
    if (theWindow == this)
        theWindow = nullptr;
    QDialog::done(result);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/updatewindow.h"

#include "core/addresses.h"
#include "core/services.h"
#include "core/update/feed.h"
#include "core/version.h"
#include "ui/windowing.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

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

UpdateWindow::UpdateWindow(QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Update"));
    setPlainWindowFlags(this, WindowButton::Minimize | WindowButton::Close);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 120);

    m_statusLabel = new QLabel(tr("Checking for updates..."), this);
    m_statusLabel->setGeometry(20, 19, 266, 20);
    m_statusLabel->setFont(arialFont(12));
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setAccessibleName(tr("Checking for updates"));
    m_progressBar->setGeometry(20, 46, 260, 12);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);

    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setGeometry(208, 80, 72, 20);
    // Return presses the default button; Escape rejects the dialog: both end the check.
    m_cancelButton->setDefault(true);
    m_cancelButton->setFocus();
    m_cancelButton->setAccessibleDescription(tr("Stops the update check"));

    m_network = new QNetworkAccessManager(this);
    // Qt's default, stated because it matters: an https feed never redirects to http.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    m_deadline->setTimerType(Qt::PreciseTimer);

    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("VORBLY_UPDATE_TIMEOUT_MS", &ok);
    if (ok && fromEnvironment > 0)
        m_deadlineMs = fromEnvironment;

    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateWindow::close);
    connect(m_deadline, &QTimer::timeout, this, &UpdateWindow::deadlinePassed);
}

UpdateWindow::~UpdateWindow()
{
    dropRequest();
}

void UpdateWindow::setDeadline(int milliseconds)
{
    m_deadlineMs = qMax(1, milliseconds);
}

void UpdateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_state == State::Created)
        checkForUpdates();
}

void UpdateWindow::checkForUpdates()
{
    m_state = State::Checking;
    m_progressBar->setRange(0, 0);

    QNetworkRequest request(Addresses::updateFeed());
    // Silence for half the deadline ends the request early; the deadline bounds a server
    // that keeps trickling bytes.
    request.setTransferTimeout(qMax(1, m_deadlineMs / 2));
    m_body.clear();
    m_deadline->start(m_deadlineMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &UpdateWindow::replyMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateWindow::replyReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateWindow::replyFinished);
}

void UpdateWindow::replyMetaDataChanged()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > Feed::MaxBodyBytes)
        failLater(Feed::BodyTooLargeCode);
}

void UpdateWindow::replyReadyRead()
{
    m_body += m_reply->read(Feed::MaxBodyBytes + 1 - m_body.size());
    if (m_body.size() > Feed::MaxBodyBytes)
        failLater(Feed::BodyTooLargeCode);
}

void UpdateWindow::replyFinished()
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
        // The status, address and headers are not looked at: whatever body came back is
        // read.
        const QString content = QString::fromUtf8(m_body);
        dropRequest();
        pageReceived(content);
    } else {
        dropRequest();
        reportError(error);
    }
}

void UpdateWindow::deadlinePassed()
{
    fail(QNetworkReply::TimeoutError);
}

void UpdateWindow::fail(int code)
{
    dropRequest();
    reportError(code);
}

void UpdateWindow::failLater(int code)
{
    // Called from the reply's signals in the middle of a transfer: the message box's event
    // loop must not run while the network code that emitted them is still on the stack.
    dropRequest();
    m_state = State::Error;
    QTimer::singleShot(0, this, [this, code] {
        if (!m_closed)
            reportError(code);
    });
}

void UpdateWindow::dropRequest()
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

void UpdateWindow::pageReceived(const QString &content)
{
    if (content.isEmpty()) {
        close();
        return;
    }
    const Feed::Contents feed = Feed::read(content);
    m_progressBar->hide();

    if (Feed::isCurrentVersion(feed.version, Version::MajorVersion, Version::MinorVersion,
                               Version::BugVersion)) {
        m_state = State::Current;
        m_statusLabel->setText(tr("This version is current."));
        m_statusLabel->repaint();
        QPointer<UpdateWindow> self(this);
        Services::messages().message(
            tr("You are using the current version. No update is available."));
        if (self)
            close();
        return;
    }

    m_state = State::Offer;
    askUpgrade(Feed::shownText(feed.version), Feed::shownText(feed.description), feed.free);
}

void UpdateWindow::askUpgrade(const QString &version, const QString &description, bool free)
{
    QPointer<UpdateWindow> self(this);
    const UpgradeChoice choice = Services::messages().askUpgrade(
        Feed::offerTitle(),
        Feed::offerMessage(version, QString::fromLatin1(Version::ShortVersion), free), description);
    switch (choice) {
    case UpgradeChoice::Download:
        // The feed names no download address, and nothing from the feed is ever opened.
        Services::desktop().openUrl(QUrl(QString::fromLatin1(Addresses::DownloadPage)));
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

void UpdateWindow::reportError(int code)
{
    m_state = State::Error;
    Services::messages().beep();
    QPointer<UpdateWindow> self(this);
    Services::messages().message(Feed::communicationError(code));
    if (self)
        close();
}

void UpdateWindow::done(int result)
{
    dropRequest();
    m_closed = true;
    QDialog::done(result);
}

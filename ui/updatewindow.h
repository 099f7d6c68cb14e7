// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTimer;

// Runs one update check as it is shown: fetches the feed, then reports a current version,
// offers the newer release or reports a communication error. Closing the window abandons
// the request; it deletes itself when closed.
class UpdateWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateWindow)

public:
    enum class State { Created, Checking, Current, Offer, Idle, Error };

    explicit UpdateWindow(QWidget *parent = nullptr);
    ~UpdateWindow() override;

    // The longest the whole check may take; half of it is the longest silence allowed.
    // Read from VORBLY_UPDATE_TIMEOUT_MS when the window is made; set before it opens.
    int deadlineMs() const { return m_deadlineMs; }
    void setDeadline(int milliseconds);

    State state() const { return m_state; }
    bool requestPending() const { return !m_reply.isNull(); }

    QLabel *statusLabel() const { return m_statusLabel; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void checkForUpdates();
    void replyMetaDataChanged();
    void replyReadyRead();
    void replyFinished();
    void deadlinePassed();
    void pageReceived(const QString &content);
    void askUpgrade(const QString &version, const QString &description, bool free);
    // Ends the request in flight, if any, so that nothing it does reaches the window.
    void dropRequest();
    // Ends the request and shows the communication error for code.
    void fail(int code);
    void failLater(int code);
    void reportError(int code);

    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QTimer *m_deadline = nullptr;
    int m_deadlineMs = 30000;
    State m_state = State::Created;
    bool m_closed = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QNetworkReply>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTimer;

// Runs one update check: fetches the feed, then reports a current version, offers the newer
// release or reports a communication error. Closing the window abandons the request.
class updateWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(updateWindow)
    Q_PROPERTY(bool automaticCheck MEMBER automaticCheck)

public:
    enum class State { Created, Checking, Current, Offer, Idle, Error };

    // The open update window, or a new one (not shown yet).
    static updateWindow *instance();
    static updateWindow *existing();
    ~updateWindow() override;

    // Leaves out the "current version" message box.
    bool automaticCheck = false;

    // The longest the whole check may take; half of it is the longest silence allowed.
    // Read from VORBLY_UPDATE_TIMEOUT_MS when the window is made; set before it opens.
    int deadlineMs() const { return m_deadlineMs; }
    void setDeadline(int milliseconds);

    State state() const { return m_state; }
    bool requestPending() const { return !m_reply.isNull(); }

    QLabel *StaticText1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QNetworkAccessManager *hp = nullptr;
    QPushButton *PushButton1 = nullptr;

    void hp_PageReceived(const QUrl &address, int status,
                         const QList<QNetworkReply::RawHeaderPair> &headers,
                         const QString &content);
    void hp_Error(int code);
    void PushButton1_Action();
    void Event_Open();
    void askUpgrade(const QString &version, const QString &description, const QUrl &downloadAddress,
                    bool free);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    updateWindow();
    void replyMetaDataChanged();
    void replyReadyRead();
    void replyFinished();
    void deadlinePassed();
    // Ends the request in flight, if any, so that nothing it does reaches the window.
    void dropRequest();
    // Ends the request and shows the communication error for code.
    void fail(int code);
    void failLater(int code);

    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QTimer *m_deadline = nullptr;
    int m_deadlineMs = 30000;
    State m_state = State::Created;
    bool m_closed = false;
};

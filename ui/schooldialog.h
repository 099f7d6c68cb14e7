// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/schoolconnection.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// File > School...: the school's server this computer's learner plays against, kept in the
// preferences folder. "Test connection" tries the settings on a thread of its own; "Leave
// school" goes back to the local record only. No password is asked for or kept.
class SchoolDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchoolDialog)

public:
    explicit SchoolDialog(const QString &folder, QWidget *parent = nullptr);
    ~SchoolDialog() override;

    SchoolConnection::Settings settings() const;

    QLineEdit *hostField() const { return m_host; }
    QLineEdit *portField() const { return m_port; }
    QLineEdit *databaseField() const { return m_database; }
    QLineEdit *userField() const { return m_user; }
    QLineEdit *serviceField() const { return m_service; }
    QLineEdit *rootCertificateField() const { return m_rootCertificate; }
    QPushButton *testButton() const { return m_testButton; }
    QPushButton *leaveButton() const { return m_leaveButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QLabel *testResult() const { return m_testResult; }

    // What a test of these settings found: empty when the server took the login and its
    // schema is the one this program knows. Blocks for the round trips: a worker's call.
    static QString tryConnection(const SchoolConnection::Settings &settings);

signals:
    // Saved or left: the program plays by the new settings.
    void changed();
    void testFinished(const QString &problem);

private:
    void startTest();
    void save();
    void leave();

    QString m_folder;
    QLineEdit *m_host;
    QLineEdit *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLineEdit *m_service;
    QLineEdit *m_rootCertificate;
    QLabel *m_testResult;
    QPushButton *m_testButton;
    QPushButton *m_leaveButton;
    QPushButton *m_saveButton;
};

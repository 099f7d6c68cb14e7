// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schooldialog.h"

#include "core/school/schoolschema.h"
#include "core/school/schoolsettings.h"
#include "core/services.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>
#include <QVBoxLayout>

// Builds the form and fills it from the settings kept in the folder; with none kept, only the
// database field gets a default and Leave school starts disabled, since there is nothing kept to
// leave.
SchoolDialog::SchoolDialog(const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_host(new QLineEdit(this))
    , m_port(new QLineEdit(this))
    , m_database(new QLineEdit(this))
    , m_user(new QLineEdit(this))
    , m_service(new QLineEdit(this))
    , m_rootCertificate(new QLineEdit(this))
    , m_testResult(new QLabel(this))
    , m_testButton(new QPushButton(tr("Test connection"), this))
    , m_leaveButton(new QPushButton(tr("Leave school"), this))
    , m_saveButton(new QPushButton(tr("Save"), this))
{
    setObjectName(QStringLiteral("School"));
    setWindowTitle(tr("School"));
    setModal(true);

    // The validator keeps typed text to whole numbers from 1 to 65535, but an empty field is still
    // accepted and reads as 0 in settings().
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    m_service->setPlaceholderText(tr("optional"));
    m_rootCertificate->setPlaceholderText(tr("optional"));
    auto *form = new QFormLayout;
    form->addRow(tr("Host:"), m_host);
    form->addRow(tr("Port:"), m_port);
    form->addRow(tr("Database:"), m_database);
    form->addRow(tr("User:"), m_user);
    form->addRow(tr("Service name:"), m_service);
    form->addRow(tr("Root certificate file:"), m_rootCertificate);

    auto *password = new QLabel(
        tr("Vorbly never keeps a password. The server's password is read from the file .pgpass "
           "in your home folder (mode 0600) or from your service file."),
        this);
    password->setWordWrap(true);
    m_testResult->setWordWrap(true);
    m_testResult->setAccessibleName(tr("Test result"));

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_testButton, QDialogButtonBox::ActionRole);
    buttons->addButton(m_leaveButton, QDialogButtonBox::DestructiveRole);
    buttons->addButton(m_saveButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &SchoolDialog::save);
    connect(m_leaveButton, &QPushButton::clicked, this, &SchoolDialog::leave);
    connect(m_testButton, &QPushButton::clicked, this, &SchoolDialog::startTest);
    // startTest's worker emits this through the application object, so the handler runs on the GUI
    // thread and may touch widgets; an empty problem means the login worked and the schema
    // matched.
    connect(this, &SchoolDialog::testFinished, this, [this](const QString &problem) {
        m_testButton->setEnabled(true);
        m_testResult->setText(problem.isEmpty() ? tr("The school's server took the login.")
                                                : problem);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(password);
    layout->addWidget(m_testResult);
    layout->addWidget(buttons);

    const std::optional<SchoolConnection::Settings> kept = SchoolSettings::load(m_folder);
    if (kept) {
        m_host->setText(kept->host);
        // A kept port of zero or below leaves the field blank rather than showing 0.
        if (kept->port > 0)
            m_port->setText(QString::number(kept->port));
        m_database->setText(kept->database);
        m_user->setText(kept->user);
        m_service->setText(kept->service);
        m_rootCertificate->setText(kept->rootCertificate);
    } else {
        m_database->setText(QStringLiteral("vorbly"));
    }
    m_leaveButton->setEnabled(kept.has_value());
}

SchoolDialog::~SchoolDialog() = default;

SchoolConnection::Settings SchoolDialog::settings() const
{
    SchoolConnection::Settings settings;
    settings.host = m_host->text().trimmed();
    settings.port = m_port->text().trimmed().toInt();
    settings.database = m_database->text().trimmed();
    settings.user = m_user->text().trimmed();
    settings.service = m_service->text().trimmed();
    settings.rootCertificate = m_rootCertificate->text().trimmed();
    return settings;
}

QString SchoolDialog::tryConnection(const SchoolConnection::Settings &settings)
{
    // Settings that SchoolConnection::problem refuses are reported before any driver is loaded, so
    // no connection name is registered for them.
    if (const QString problem = SchoolConnection::problem(settings); !problem.isEmpty())
        return problem;
    // QSqlDatabase connection names are shared by the whole process and tests may overlap on
    // separate threads, so each test takes the next number from an atomic counter:
    // vorbly-school-test-1, then -2, and so on.
    static QAtomicInteger<quint64> counter;
    const QString name = QStringLiteral("vorbly-school-test-%1").arg(++counter);
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        if (!db.isValid()) {
            problem = tr("This computer lacks Qt's PostgreSQL driver (libqt6sql6-psql).");
        } else if (SchoolConnection::configure(db, settings) && !db.open()) {
            problem = SchoolConnection::openFailure(db.lastError());
        } else {
            problem = SchoolSchema::check(db).message;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

void SchoolDialog::startTest()
{
    // The button stays disabled until testFinished arrives, so this dialog runs only one test at a
    // time.
    m_testButton->setEnabled(false);
    m_testResult->setText(tr("Trying the school's server..."));
    // The worker can finish after the dialog is closed and deleted; the QPointer, read on the GUI
    // thread, turns that late result into nothing.
    QPointer<SchoolDialog> dialog(this);
    // settings() is read here on the GUI thread and copied into the lambda, so the worker never
    // touches the line edits.
    QThread *thread = QThread::create([dialog, settings = settings()] {
        const QString problem = tryConnection(settings);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [dialog, problem] {
            if (dialog)
                emit dialog->testFinished(problem);
        });
    });
    thread->setObjectName(QStringLiteral("school test"));
    // The thread deletes itself once its function returns, so nothing has to keep or join it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void SchoolDialog::save()
{
    const SchoolConnection::Settings given = settings();
    QString problem = SchoolConnection::problem(given);
    // The login needs a user or a service name; with both empty the settings are refused even when
    // problem() accepts them.
    if (problem.isEmpty() && given.user.isEmpty() && given.service.isEmpty())
        problem = tr("Give the user the school gave you, or a service name.");
    QString error;
    // Saving is tried only after every check passed; a refusal or a failed write is shown and the
    // dialog stays open.
    if (problem.isEmpty() && !SchoolSettings::save(m_folder, given, &error))
        problem = tr("The school's settings could not be saved: %1").arg(error);
    if (!problem.isEmpty()) {
        Services::messages().message(problem);
        return;
    }
    emit changed();
    accept();
}

void SchoolDialog::leave()
{
    QString error;
    // On failure the store's error text is shown and the dialog stays open; changed is emitted
    // only when leaving worked.
    if (!SchoolSettings::leave(m_folder, &error)) {
        Services::messages().message(error);
        return;
    }
    emit changed();
    accept();
}

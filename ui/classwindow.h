// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/classsource.h"
#include "ui/handoutdialog.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// A teacher's classes: each learner's words this week, share right at the first try and
// when they last played; the words the class missed most with what was typed; the export of
// every answer; and lists handed out. The window opens at once and fills in as the source
// answers.
class ClassWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassWindow)

public:
    using WordLists = std::function<QList<HandOutDialog::WordListChoice>()>;

    // lists gives the teacher's word lists when one is to be handed out; today the current
    // date (the system's when none is given).
    ClassWindow(ClassSource &source, WordLists lists, std::function<QDate()> today = {},
                QWidget *parent = nullptr);
    ~ClassWindow() override;

    // "75%", or a dash for no words.
    static QString accuracyText(int words, int rightAtFirstTry);
    // When a learner last played, in this computer's time: "Today 10:30", "Yesterday 09:15",
    // "2026-12-01 14:05", or "Never".
    static QString lastPlayedText(const QDateTime &when, QDate today);
    // The file name the export suggests: vorbly-class-<class>-<date>.csv in folder.
    static QString exportFileName(const QString &folder, const QString &className, QDate day);

    qint64 currentClass() const;

    QComboBox *classChooser() const { return m_classChooser; }
    QLabel *statusLabel() const { return m_status; }
    QTableWidget *learnersTable() const { return m_learnersTable; }
    QTableWidget *missedTable() const { return m_missedTable; }
    QPushButton *exportButton() const { return m_exportButton; }
    QPushButton *handOutButton() const { return m_handOutButton; }
    HandOutDialog *handOutDialog() const { return m_handOutDialog; }

public slots:
    // Asks anew for the classes, then for the chosen class's figures.
    void refresh();

signals:
    void classesShown();
    void figuresShown();
    // An export or a list handed out has ended, done or not (the teacher was told why not).
    void exportEnded(bool written);
    void handOutEnded(bool handedOut);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void setStatus(const QString &text);
    void updateButtons();
    void requestFigures();
    void showClasses(quint64 request, const QVector<ClassQueries::SchoolClass> &classes,
                     const QString &error);
    void showFigures(quint64 request, const ClassQueries::ClassFigures &figures);
    void exportAnswers();
    void exportFinished(quint64 request, bool ok, const QString &error);
    void askHandOut();
    void handOut();
    void handOutFinished(quint64 request, bool ok, const QString &error);

    ClassSource &m_source;
    WordLists m_lists;
    std::function<QDate()> m_today;
    QVector<ClassQueries::SchoolClass> m_classes;
    bool m_asked = false;
    quint64 m_classesRequest = 0;
    quint64 m_figuresRequest = 0;
    quint64 m_exportRequest = 0;
    quint64 m_handOutRequest = 0;
    QString m_exportPath;
    QString m_handOutText;
    QComboBox *m_classChooser = nullptr;
    QLabel *m_status = nullptr;
    QTableWidget *m_learnersTable = nullptr;
    QTableWidget *m_missedTable = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_handOutButton = nullptr;
    QPointer<HandOutDialog> m_handOutDialog;
};

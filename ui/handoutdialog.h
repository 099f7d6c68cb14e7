// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/classsource.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

// Asks which of the teacher's word lists goes to which class, and by when if at all. Only
// asks: the class window hands the list out once the dialog is accepted.
class HandOutDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HandOutDialog)

public:
    // One of the teacher's own word lists.
    struct WordListChoice {
        QString name;
        QString path;
        QString language;
    };

    HandOutDialog(const QList<WordListChoice> &lists,
                  const QVector<ClassQueries::SchoolClass> &classes, qint64 currentClass,
                  QDate today, QWidget *parent = nullptr);
    ~HandOutDialog() override;

    // What the teacher chose; meaningful once accepted.
    ClassSource::HandOut choice() const;
    QString className() const;

    QComboBox *listChooser() const { return m_lists; }
    QComboBox *classChooser() const { return m_classes; }
    QCheckBox *dueCheck() const { return m_dueCheck; }
    QDateEdit *dueDate() const { return m_dueDate; }
    QPushButton *handOutButton() const { return m_handOutButton; }

private:
    QList<WordListChoice> m_choices;
    QVector<ClassQueries::SchoolClass> m_classList;
    QComboBox *m_lists = nullptr;
    QComboBox *m_classes = nullptr;
    QCheckBox *m_dueCheck = nullptr;
    QDateEdit *m_dueDate = nullptr;
    QPushButton *m_handOutButton = nullptr;
};

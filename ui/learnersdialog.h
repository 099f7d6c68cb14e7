// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class ProgressRecord;
class QListWidget;
class QPushButton;

// The learners who share the computer: choose the one playing now, add, rename or delete
// one. Every change goes to the record at once; the dialog only shows it.
class LearnersDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearnersDialog)

public:
    // Asks the user for a name; none when the user cancels.
    using AskName = std::function<std::optional<QString>(const QString &title, const QString &label,
                                                         const QString &text)>;

    LearnersDialog(ProgressRecord &record, qint64 currentLearner, QWidget *parent = nullptr);
    ~LearnersDialog() override;

    // A QInputDialog; tests put a script in its place.
    AskName askName;

    qint64 currentLearner() const { return m_current; }
    // The learner selected in the list, or 0 when none is.
    qint64 selectedLearner() const;
    // Selects the learner's row, if the learner is listed.
    void selectLearner(qint64 learner);

    QListWidget *learnerList() const { return m_list; }
    QPushButton *useButton() const { return m_useButton; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *renameButton() const { return m_renameButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *closeButton() const { return m_closeButton; }

signals:
    // learner is now the current one: chosen with "Use" (the dialog then closes), or the
    // first one left after the current learner was deleted.
    void learnerChosen(qint64 learner);
    void learnerRenamed(qint64 learner, const QString &name);
    void learnerDeleted(qint64 learner);

private:
    void createControls();
    // Lists the record's learners and selects `selected` (the current one when not listed).
    void showLearners(qint64 selected);
    void updateButtons();
    void useSelected();
    void addLearner();
    void renameSelected();
    void deleteSelected();

    ProgressRecord &m_record;
    qint64 m_current;
    QListWidget *m_list = nullptr;
    QPushButton *m_useButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_renameButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

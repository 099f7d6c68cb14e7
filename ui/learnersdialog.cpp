// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learnersdialog.h"

#include "core/progress/progressrecord.h"
#include "core/services.h"
#include "ui/windowing.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each row keeps its learner's id under this role. selectedLearner and selectLearner read it back,
// and 0 stands for "no learner".
constexpr int IdRole = Qt::UserRole;

} // namespace

LearnersDialog::LearnersDialog(ProgressRecord &record, qint64 currentLearner, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
    , m_current(currentLearner)
{
    setObjectName(QStringLiteral("Learners"));
    setWindowTitle(tr("Learners"));
    setModal(true);
    setPlainWindowFlags(this, WindowButton::Close);
    // The default asker returns the typed text, which may be empty, when the user presses OK, and
    // nothing when the user cancels. Only the Add and Rename handlers call askName, so it can be
    // replaced at any time after construction.
    askName = [this](const QString &title, const QString &label,
                     const QString &text) -> std::optional<QString> {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, title, label, QLineEdit::Normal, text, &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    };
    createControls();
    // The dialog opens with the current learner selected.
    showLearners(m_current);
}

LearnersDialog::~LearnersDialog() = default;

void LearnersDialog::createControls()
{
    auto *layout = new QHBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(tr("Learners"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_list, 1);

    auto *buttons = new QVBoxLayout;
    auto button = [this, buttons](const QString &caption, const QString &description) {
        auto *b = new QPushButton(caption, this);
        b->setAccessibleDescription(description);
        buttons->addWidget(b);
        return b;
    };
    m_useButton = button(tr("Use"), tr("Play as the selected learner"));
    m_addButton = button(tr("Add..."), tr("Add a learner"));
    m_renameButton = button(tr("Rename..."), tr("Rename the selected learner"));
    m_deleteButton = button(tr("Delete..."), tr("Delete the selected learner and their answers"));
    buttons->addStretch();
    m_closeButton = button(tr("Close"), tr("Close this window"));
    // Return in the list uses the selected learner; on a button it presses that button.
    m_useButton->setDefault(true);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &LearnersDialog::updateButtons);
    connect(m_list, &QListWidget::itemActivated, this, &LearnersDialog::useSelected);
    connect(m_useButton, &QPushButton::clicked, this, &LearnersDialog::useSelected);
    connect(m_addButton, &QPushButton::clicked, this, &LearnersDialog::addLearner);
    connect(m_renameButton, &QPushButton::clicked, this, &LearnersDialog::renameSelected);
    connect(m_deleteButton, &QPushButton::clicked, this, &LearnersDialog::deleteSelected);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void LearnersDialog::showLearners(qint64 selected)
{
    m_list->clear();
    // QListWidgetItem shows its text as it is: a name with markup in it is not interpreted.
    for (const ProgressRecord::Learner &learner : m_record.learners()) {
        auto *item = new QListWidgetItem(learner.name, m_list);
        item->setData(IdRole, learner.id);
    }
    // If `selected` is not listed, the current learner is selected instead. If neither is listed,
    // nothing is selected and updateButtons disables Use, Rename and Delete.
    selectLearner(selected);
    if (selectedLearner() == 0)
        selectLearner(m_current);
    updateButtons();
}

qint64 LearnersDialog::selectedLearner() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // SingleSelection allows at most one selected item, so the first one is the only one.
    return selected.isEmpty() ? 0 : selected.first()->data(IdRole).toLongLong();
}

void LearnersDialog::selectLearner(qint64 learner)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(IdRole).toLongLong() == learner) {
            // In single selection mode, making an item current also selects it. The selection
            // change then reaches updateButtons. A learner who is not listed leaves the selection
            // as it was.
            m_list->setCurrentItem(item);
            return;
        }
    }
}

void LearnersDialog::updateButtons()
{
    // Use, Rename and Delete need a selected learner. Add is never disabled here.
    const bool any = selectedLearner() != 0;
    m_useButton->setEnabled(any);
    m_renameButton->setEnabled(any);
    m_deleteButton->setEnabled(any);
}

void LearnersDialog::useSelected()
{
    const qint64 learner = selectedLearner();
    if (learner == 0)
        return;
    // m_current is set before the signal, so receivers already get the new learner from
    // currentLearner().
    m_current = learner;
    emit learnerChosen(learner);
    accept();
}

void LearnersDialog::addLearner()
{
    // A refused name is asked again, as typed, after the reason is told.
    QString text;
    // The loop ends only when the user cancels or the record accepts the name. For example, if a
    // name is refused, the record's reason is shown and the next prompt starts with that name so
    // it can be corrected.
    for (;;) {
        const std::optional<QString> name = askName(tr("Add Learner"), tr("Name:"), text);
        if (!name)
            return;
        QString error;
        if (const std::optional<qint64> id = m_record.addLearner(*name, &error)) {
            // The list is rebuilt from the record with the new learner selected.
            showLearners(*id);
            return;
        }
        Services::messages().message(error);
        text = *name;
    }
}

void LearnersDialog::renameSelected()
{
    const qint64 learner = selectedLearner();
    if (learner == 0)
        return;
    // The prompt starts with the learner's name as the list shows it.
    QString text = m_list->selectedItems().first()->text();
    for (;;) {
        const std::optional<QString> name = askName(tr("Rename Learner"), tr("Name:"), text);
        if (!name)
            return;
        QString error;
        if (m_record.renameLearner(learner, *name, &error)) {
            // The list is rebuilt before the signal is sent, so receivers already find the new
            // name in it.
            showLearners(learner);
            emit learnerRenamed(learner, *name);
            return;
        }
        Services::messages().message(error);
        text = *name;
    }
}

void LearnersDialog::deleteSelected()
{
    const qint64 learner = selectedLearner();
    if (learner == 0)
        return;
    const QString name = m_list->selectedItems().first()->text();
    // The row count reflects the record as of the last showLearners call. The last remaining
    // learner is kept.
    if (m_list->count() == 1) {
        Services::messages().message(
            tr("%1 is the only learner and cannot be deleted.  Add another "
               "learner first.")
                .arg(name));
        return;
    }
    if (!Services::messages().confirm(tr("Delete %1 and everything recorded for them?").arg(name)))
        return;
    QString error;
    if (!m_record.deleteLearner(learner, &error)) {
        Services::messages().message(error);
        return;
    }
    // learnerDeleted is sent before any learnerChosen. If the deleted learner was the current one,
    // the first learner the record still lists becomes current. If the record lists none,
    // m_current becomes 0 and no learner is chosen.
    emit learnerDeleted(learner);
    if (learner == m_current) {
        const QVector<ProgressRecord::Learner> left = m_record.learners();
        m_current = left.isEmpty() ? 0 : left.first().id;
        if (m_current != 0)
            emit learnerChosen(m_current);
    }
    // Since the deleted learner is gone from the record, the rebuilt list selects the current
    // learner, if listed.
    showLearners(m_current);
}

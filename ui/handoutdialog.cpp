// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handoutdialog.h"

#include "ui/windowing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Copies of the lists and classes are kept, and both combos are filled in their order, so choice()
// can map a combo index back to a path or class id.
HandOutDialog::HandOutDialog(const QList<WordListChoice> &lists,
                             const QVector<ClassQueries::SchoolClass> &classes, qint64 currentClass,
                             QDate today, QWidget *parent)
    : QDialog(parent)
    , m_choices(lists)
    , m_classList(classes)
{
    setObjectName(QStringLiteral("HandOut"));
    setWindowTitle(tr("Hand Out a List"));
    setModal(true);
    setPlainWindowFlags(this, WindowButton::Close);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_lists = new QComboBox(this);
    m_lists->setAccessibleName(tr("Word list"));
    for (const WordListChoice &list : lists)
        m_lists->addItem(list.name);
    auto *listLabel = new QLabel(tr("&Word list:"), this);
    listLabel->setBuddy(m_lists);
    form->addRow(listLabel, m_lists);

    m_classes = new QComboBox(this);
    m_classes->setAccessibleName(tr("Class"));
    for (const ClassQueries::SchoolClass &schoolClass : classes) {
        m_classes->addItem(schoolClass.name);
        // The caller's current class is preselected. If no id matches, the combo stays on its
        // first item.
        if (schoolClass.id == currentClass)
            m_classes->setCurrentIndex(m_classes->count() - 1);
    }
    auto *classLabel = new QLabel(tr("&Class:"), this);
    classLabel->setBuddy(m_classes);
    form->addRow(classLabel, m_classes);

    m_dueCheck = new QCheckBox(tr("&Due by:"), this);
    // The due date starts a week after today and cannot be set before today. It stays disabled
    // until the check box is ticked, as wired below.
    m_dueDate = new QDateEdit(today.addDays(7), this);
    m_dueDate->setAccessibleName(tr("Due date"));
    m_dueDate->setCalendarPopup(true);
    m_dueDate->setMinimumDate(today);
    m_dueDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_dueDate->setEnabled(false);
    form->addRow(m_dueCheck, m_dueDate);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    m_handOutButton = buttons->addButton(tr("Hand Out"), QDialogButtonBox::AcceptRole);
    m_handOutButton->setDefault(true);
    // With no lists or no classes there is nothing to hand out, so the button starts disabled.
    m_handOutButton->setEnabled(!lists.isEmpty() && !classes.isEmpty());
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);

    connect(m_dueCheck, &QCheckBox::toggled, m_dueDate, &QWidget::setEnabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

HandOutDialog::~HandOutDialog() = default;

// When a combo has no valid index, the matching fields keep their defaults: an empty name, path
// and language, and classId 0. The due date is set only while the box is ticked.
ClassSource::HandOut HandOutDialog::choice() const
{
    ClassSource::HandOut handOut;
    const int list = m_lists->currentIndex();
    if (list >= 0 && list < m_choices.size()) {
        handOut.name = m_choices.at(list).name;
        handOut.path = m_choices.at(list).path;
        handOut.language = m_choices.at(list).language;
    }
    const int schoolClass = m_classes->currentIndex();
    if (schoolClass >= 0 && schoolClass < m_classList.size())
        handOut.classId = m_classList.at(schoolClass).id;
    if (m_dueCheck->isChecked())
        handOut.due = m_dueDate->date();
    return handOut;
}

// The chosen class as the combo shows it; the class window puts it into the success message.
QString HandOutDialog::className() const
{
    return m_classes->currentText();
}

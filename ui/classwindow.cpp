// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classwindow.h"

#include "core/services.h"
#include "ui/menus.h"
#include "ui/windowing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Plain text format means a status or error text holding '<' or '&' shows as typed instead of
// being taken for rich text.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Enabled and selectable but never editable, so a row can be picked and read but a cell cannot
// open an editor. Number cells are right-aligned, so their digits line up in the column.
QTableWidgetItem *readOnlyItem(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Starts with zero rows and one column per header; the show slots set the row count each time
// figures arrive. Selection is one whole row at a time, and the last column stretches to fill the
// width.
QTableWidget *makeTable(const QStringList &headers, const QString &name, QWidget *parent)
{
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control; the arrows move inside it.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

} // namespace

// m_today falls back to QDate::currentDate when no function is given, so every later m_today()
// call has a target. The source is held by reference and must outlive the window.
ClassWindow::ClassWindow(ClassSource &source, WordLists lists, std::function<QDate()> today,
                         QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_lists(std::move(lists))
    , m_today(today ? std::move(today) : std::function<QDate()>(&QDate::currentDate))
{
    setObjectName(QStringLiteral("Class"));
    // Closing deletes the window and its children, including an open hand-out dialog. Qt drops the
    // connections to a deleted receiver, so answers that arrive afterwards reach no slot.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Class"));
    setPlainWindowFlags(this,
                        WindowButton::Close | WindowButton::Minimize | WindowButton::Maximize);
    Menus::addApplicationShortcuts(this);
    createControls();
    // The source answers later through these signals. Each answer carries the request id that was
    // returned when asking, and each slot compares it with the id it stored, so answers to older
    // requests are dropped.
    connect(&m_source, &ClassSource::classesRead, this, &ClassWindow::showClasses);
    connect(&m_source, &ClassSource::figuresRead, this, &ClassWindow::showFigures);
    connect(&m_source, &ClassSource::exportDone, this, &ClassWindow::exportFinished);
    connect(&m_source, &ClassSource::handOutDone, this, &ClassWindow::handOutFinished);
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::createControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    m_classChooser = new QComboBox(this);
    m_classChooser->setAccessibleName(tr("Class"));
    m_classChooser->setMinimumContentsLength(16);
    auto *classLabel = new QLabel(tr("&Class:"), this);
    classLabel->setBuddy(m_classChooser);
    top->addWidget(classLabel);
    top->addWidget(m_classChooser);
    top->addStretch();
    layout->addLayout(top);

    m_status = plainLabel(QString(), this);
    m_status->setAccessibleName(tr("Status"));
    layout->addWidget(m_status);

    layout->addWidget(plainLabel(tr("Learners:"), this));
    m_learnersTable = makeTable(
        {tr("Learner"), tr("Words this week"), tr("Right at the first try"), tr("Last played")},
        tr("Learners"), this);
    // Stretch factors 3 and 2 split any spare height between the two tables: the learners table
    // gets three fifths and the missed table two fifths.
    layout->addWidget(m_learnersTable, 3);

    layout->addWidget(plainLabel(
        tr("Words most often missed, last %1 days:").arg(ClassQueries::MissedDays), this));
    m_missedTable =
        makeTable({tr("Word"), tr("Misses"), tr("Typed")}, tr("Words most often missed"), this);
    layout->addWidget(m_missedTable, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_handOutButton = new QPushButton(tr("Hand Out a List..."), this);
    m_handOutButton->setAccessibleDescription(tr("Give one of your word lists to a class"));
    m_handOutButton->setAutoDefault(true);
    buttons->addWidget(m_handOutButton);
    m_exportButton = new QPushButton(tr("Export..."), this);
    m_exportButton->setAccessibleDescription(tr("Save every answer of this class as a CSV file"));
    m_exportButton->setAutoDefault(true);
    buttons->addWidget(m_exportButton);
    layout->addLayout(buttons);

    // Fires on every change of the chosen class and asks for that class's figures. showClasses
    // blocks it while refilling the chooser, so a refill leads to a single request.
    connect(m_classChooser, &QComboBox::currentIndexChanged, this, &ClassWindow::requestFigures);
    connect(m_exportButton, &QPushButton::clicked, this, &ClassWindow::exportAnswers);
    connect(m_handOutButton, &QPushButton::clicked, this, &ClassWindow::askHandOut);
    // Escape closes the window, as it would a dialog.
    auto *close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // F5 reads everything anew: the learners keep playing while the window is open.
    auto *reread = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(reread, &QShortcut::activated, this, &ClassWindow::refresh);
    // No class is read yet at this point, so both buttons start disabled.
    updateButtons();
    resize(640, 600);
}

// Rounds to the nearest whole percent: 9 words with 7 right gives 100 × 7 / 9 = 77.78, shown as
// "78%". Zero or negative words give a dash and skip the division.
QString ClassWindow::accuracyText(int words, int rightAtFirstTry)
{
    if (words <= 0)
        return QStringLiteral("-");
    return QStringLiteral("%1%").arg(qRound(100.0 * rightAtFirstTry / words));
}

// An invalid moment means the learner never played. The day is compared in local time, so the same
// stored moment can count as today on one computer and as yesterday on another. Any other day,
// including one after today, gets the full date and time.
QString ClassWindow::lastPlayedText(const QDateTime &when, QDate today)
{
    if (!when.isValid())
        return QCoreApplication::translate("ClassWindow", "Never");
    const QDateTime local = when.toLocalTime();
    const QString time = local.time().toString(QStringLiteral("HH:mm"));
    if (local.date() == today)
        return QCoreApplication::translate("ClassWindow", "Today %1").arg(time);
    if (local.date() == today.addDays(-1))
        return QCoreApplication::translate("ClassWindow", "Yesterday %1").arg(time);
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString ClassWindow::exportFileName(const QString &folder, const QString &className, QDate day)
{
    // Only what every file system takes: a name of slashes or dots names no other folder.
    QString name;
    // Each character that is not a letter or digit becomes exactly one dash: "4/b" gives "4-b",
    // and ".." gives "--", which is kept.
    for (const QChar c : className)
        name.append(c.isLetterOrNumber() ? c : u'-');
    // Only an empty class name can get here, because every character maps to one character.
    if (name.isEmpty())
        name = QStringLiteral("class");
    // QDir::filePath joins the folder and the name. The date is written as yyyy-MM-dd.
    return QDir(folder).filePath(QStringLiteral("vorbly-class-%1-%2.csv")
                                     .arg(name, day.toString(QStringLiteral("yyyy-MM-dd"))));
}

// The chooser index maps directly into m_classes, because showClasses fills both in the same
// order. The result is 0 when nothing is chosen (index -1) or the index lies past the list.
// Callers take 0 to mean no class.
qint64 ClassWindow::currentClass() const
{
    const int index = m_classChooser->currentIndex();
    return index >= 0 && index < m_classes.size() ? m_classes.at(index).id : 0;
}

// An empty text hides the label, so no blank line takes room. The accessible description repeats
// the text for screen readers.
void ClassWindow::setStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setAccessibleDescription(text);
    m_status->setVisible(!text.isEmpty());
}

// A button stays disabled while its own request is outstanding (a non-zero id), so a second export
// or hand-out cannot start before the first one has answered. The other button stays usable
// meanwhile.
void ClassWindow::updateButtons()
{
    const bool chosen = currentClass() != 0;
    m_exportButton->setEnabled(chosen && m_exportRequest == 0);
    m_handOutButton->setEnabled(chosen && m_handOutRequest == 0);
}

// Storing the newest id makes showClasses ignore any earlier classes answer still on its way.
void ClassWindow::refresh()
{
    setStatus(tr("Reading your classes..."));
    m_classesRequest = m_source.requestClasses();
}

// Only the first show starts the reading. Hiding and showing the window again asks for nothing; F5
// calls refresh for that.
void ClassWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_asked) {
        m_asked = true;
        refresh();
    }
}

void ClassWindow::showClasses(quint64 request, const QVector<ClassQueries::SchoolClass> &classes,
                              const QString &error)
{
    if (request != m_classesRequest)
        return;
    // On an error the chooser and the tables keep what they showed before.
    if (!error.isEmpty()) {
        setStatus(error);
        Services::messages().message(error);
        return;
    }
    // The chosen id is read before m_classes is replaced, because currentClass looks it up in the
    // old list. The same class is chosen again if it is still there; otherwise the combo stays on
    // the first item it was given.
    const qint64 chosen = currentClass();
    m_classes = classes;
    {
        // While signals are blocked, clear and addItem do not call requestFigures once per item;
        // the single call at the end replaces them.
        const QSignalBlocker quiet(m_classChooser);
        m_classChooser->clear();
        for (const ClassQueries::SchoolClass &schoolClass : classes) {
            m_classChooser->addItem(schoolClass.name);
            if (schoolClass.id == chosen)
                m_classChooser->setCurrentIndex(m_classChooser->count() - 1);
        }
    }
    updateButtons();
    emit classesShown();
    // The tables are emptied here because requestFigures returns at id 0 and would otherwise leave
    // the previous class's figures on screen.
    if (classes.isEmpty()) {
        m_learnersTable->setRowCount(0);
        m_missedTable->setRowCount(0);
        setStatus(tr("You have no classes."));
        return;
    }
    requestFigures();
}

// updateButtons runs first so the buttons follow a new choice even when the chooser is empty and
// nothing is requested.
void ClassWindow::requestFigures()
{
    updateButtons();
    const qint64 id = currentClass();
    if (id == 0)
        return;
    setStatus(tr("Reading the class..."));
    m_figuresRequest = m_source.requestFigures(id, m_today());
}

void ClassWindow::showFigures(quint64 request, const ClassQueries::ClassFigures &figures)
{
    // Only the answer to the latest request: the teacher may have chosen another class since.
    if (request != m_figuresRequest)
        return;
    if (!figures.error.isEmpty()) {
        setStatus(figures.error);
        Services::messages().message(figures.error);
        return;
    }
    // The status clears whenever there are learners, even when the missed list is empty.
    setStatus(figures.learners.isEmpty() ? tr("The class has no learners.") : QString());
    const QDate today = m_today();
    // clearContents deletes the old items; setRowCount then fits the row count to the new figures
    // before the cells are filled.
    m_learnersTable->clearContents();
    m_learnersTable->setRowCount(int(figures.learners.size()));
    for (int row = 0; row < int(figures.learners.size()); ++row) {
        const ClassQueries::LearnerFigures &learner = figures.learners.at(row);
        auto *name = readOnlyItem(learner.name);
        // The login appears only as the name's tooltip.
        name->setToolTip(learner.login);
        m_learnersTable->setItem(row, 0, name);
        m_learnersTable->setItem(row, 1,
                                 readOnlyItem(QString::number(learner.wordsThisWeek), true));
        m_learnersTable->setItem(
            row, 2,
            readOnlyItem(accuracyText(learner.wordsThisWeek, learner.rightAtFirstTry), true));
        m_learnersTable->setItem(row, 3, readOnlyItem(lastPlayedText(learner.lastPlayed, today)));
    }
    m_learnersTable->resizeColumnsToContents();

    m_missedTable->clearContents();
    m_missedTable->setRowCount(int(figures.missed.size()));
    for (int row = 0; row < int(figures.missed.size()); ++row) {
        const ClassQueries::MissedWord &word = figures.missed.at(row);
        m_missedTable->setItem(row, 0, readOnlyItem(word.word));
        m_missedTable->setItem(row, 1, readOnlyItem(QString::number(word.misses), true));
        m_missedTable->setItem(row, 2, readOnlyItem(word.typed.join(QStringLiteral(", "))));
    }
    // Only the first two columns are fitted. The typed column is the last one, so it stretches,
    // and it can hold a long comma-joined list.
    m_missedTable->resizeColumnToContents(0);
    m_missedTable->resizeColumnToContents(1);
    emit figuresShown();
}

void ClassWindow::exportAnswers()
{
    const qint64 id = currentClass();
    if (id == 0)
        return;
    // The suggestion lies in the user's documents folder. An empty path means the user cancelled,
    // and nothing is exported.
    QString path = Services::files().saveFile(
        exportFileName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       m_classChooser->currentText(), m_today()));
    if (path.isEmpty())
        return;
    // Only a path with no suffix gets ".csv"; any other suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // Kept for the failure message, because exportFinished receives only the request id.
    m_exportPath = path;
    // One export at a time; the window stays in use meanwhile.
    m_exportRequest = m_source.requestExport(id, path);
    updateButtons();
}

void ClassWindow::exportFinished(quint64 request, bool ok, const QString &error)
{
    // When no export is pending, m_exportRequest is 0, so an answer carrying 0 would otherwise
    // match it.
    if (request != m_exportRequest || request == 0)
        return;
    m_exportRequest = 0;
    updateButtons();
    if (!ok)
        Services::messages().message(tr("The class could not be exported to %1.  %2")
                                         .arg(QDir::toNativeSeparators(m_exportPath), error));
    // Emitted after updateButtons, so a listener already sees the export button enabled again.
    emit exportEnded(ok);
}

void ClassWindow::askHandOut()
{
    // m_handOutDialog is a QPointer and turns null when the dialog deletes itself on close. While
    // a dialog is open, another click does nothing.
    if (m_handOutDialog)
        return;
    const QList<HandOutDialog::WordListChoice> lists =
        m_lists ? m_lists() : QList<HandOutDialog::WordListChoice>();
    if (lists.isEmpty()) {
        Services::messages().message(tr("You have no word lists to hand out."));
        return;
    }
    // Shown modal without waiting for it: the figures keep coming meanwhile.
    m_handOutDialog = new HandOutDialog(lists, m_classes, currentClass(), m_today(), this);
    m_handOutDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_handOutDialog, &QDialog::accepted, this, &ClassWindow::handOut);
    m_handOutDialog->open();
}

void ClassWindow::handOut()
{
    // The dialog is still alive while accepted is emitted, so its controls can be read here; the
    // null check covers a dialog that is already gone.
    if (!m_handOutDialog)
        return;
    const ClassSource::HandOut list = m_handOutDialog->choice();
    // Nothing is sent without a class id and a list path. choice() leaves these at 0 and empty
    // when a combo has no valid index.
    if (list.classId == 0 || list.path.isEmpty())
        return;
    // The success text is built now, from the names as chosen, because the dialog may be deleted
    // before the answer comes.
    m_handOutText = tr("\"%1\" was handed out to %2.").arg(list.name, m_handOutDialog->className());
    m_handOutRequest = m_source.requestHandOut(list);
    updateButtons();
}

void ClassWindow::handOutFinished(quint64 request, bool ok, const QString &error)
{
    if (request != m_handOutRequest || request == 0)
        return;
    m_handOutRequest = 0;
    updateButtons();
    // On success the teacher learns which list went to which class; on failure the source's error
    // follows the sentence.
    Services::messages().message(ok ? m_handOutText
                                    : tr("The list could not be handed out.  %1").arg(error));
    emit handOutEnded(ok);
}

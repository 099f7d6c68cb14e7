// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progresswindow.h"

#include "core/services.h"
#include "ui/accuracychart.h"
#include "ui/menus.h"
#include "ui/windowing.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Plain text format means a learner's name or a typed word that looks like markup, such as "<b>",
// shows as typed instead of being rendered as rich text.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Without ItemIsEditable, cells can be selected but not edited; the table also turns off edit
// triggers.
QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// An empty today function falls back to QDate::currentDate, so a caller can fix the date or leave
// it to the clock. No figures are requested here: showEvent() asks for them.
ProgressWindow::ProgressWindow(ProgressRecord &record, qint64 learner, const QString &learnerName,
                               std::function<QDate()> today, QWidget *parent)
    : QWidget(parent)
    , m_record(record)
    , m_learner(learner)
    , m_today(today ? std::move(today) : std::function<QDate()>(&QDate::currentDate))
{
    setObjectName(QStringLiteral("Progress"));
    // Closing deletes the window, and Qt drops its connections to m_record with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Progress"));
    setPlainWindowFlags(this, WindowButton::Close);
    // The window has no menu bar, so Quit and About are reachable only through these shortcuts.
    Menus::addApplicationShortcuts(this);
    createControls(learnerName);
    // Both answers arrive as signals carrying a request number; the slots ignore any answer whose
    // number is not the one stored last.
    connect(&m_record, &ProgressRecord::figuresReady, this, &ProgressWindow::showFigures);
    connect(&m_record, &ProgressRecord::exportFinished, this, &ProgressWindow::exportFinished);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::createControls(const QString &learnerName)
{
    auto *layout = new QVBoxLayout(this);

    m_heading = plainLabel(QString(), this);
    // The heading label must exist first, because setLearnerName() writes its text.
    setLearnerName(learnerName);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    // The heading is a quarter larger than the label's default font, for example 10 points becomes
    // 12.5.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);

    // A label with an accessible name reads out that name only: the figures go in its
    // description, set with the text.
    auto *summaries = new QFormLayout;
    m_todayLabel = plainLabel(QString(), this);
    m_todayLabel->setAccessibleName(tr("Today"));
    m_weekLabel = plainLabel(QString(), this);
    m_weekLabel->setAccessibleName(tr("This week"));
    summaries->addRow(plainLabel(tr("Today:"), this), m_todayLabel);
    summaries->addRow(plainLabel(tr("This week:"), this), m_weekLabel);
    m_dueLabel = plainLabel(QString(), this);
    m_dueLabel->setAccessibleName(tr("Due for practice"));
    summaries->addRow(plainLabel(tr("Due for practice:"), this), m_dueLabel);
    layout->addLayout(summaries);

    layout->addWidget(plainLabel(tr("Right at the first try, last %1 days:").arg(ChartDays), this));
    m_chart = new AccuracyChart(this);
    layout->addWidget(m_chart);

    layout->addWidget(plainLabel(tr("Words most often missed:"), this));
    // The table starts with no rows; showMissedWords() sets the row count for each set of figures.
    m_missedTable = new QTableWidget(0, 3, this);
    m_missedTable->setAccessibleName(tr("Words most often missed"));
    m_missedTable->setHorizontalHeaderLabels({tr("Word"), tr("Misses"), tr("Typed")});
    m_missedTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_missedTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_missedTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of moving from cell to cell, so keyboard users reach the Export
    // button.
    m_missedTable->setTabKeyNavigation(false);
    m_missedTable->verticalHeader()->hide();
    // Each row is the font's height plus 8 pixels, for example 24 pixels for a 16-pixel font.
    m_missedTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_missedTable->horizontalHeader()->setStretchLastSection(true);
    m_missedTable->setWordWrap(false);
    // Stretch factor 1 gives the table all spare height as the window grows.
    layout->addWidget(m_missedTable, 1);

    layout->addWidget(plainLabel(tr("Commonest kinds of error:"), this));
    m_errorKindsLabel = plainLabel(QString(), this);
    m_errorKindsLabel->setAccessibleName(tr("Commonest kinds of error"));
    layout->addWidget(m_errorKindsLabel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_exportButton = new QPushButton(tr("Export..."), this);
    m_exportButton->setAccessibleDescription(tr("Save every answer of this learner as a CSV file"));
    // Return presses it when it has the focus.
    m_exportButton->setAutoDefault(true);
    buttons->addWidget(m_exportButton);
    layout->addLayout(buttons);

    connect(m_exportButton, &QPushButton::clicked, this, &ProgressWindow::exportAnswers);
    // Escape closes the window, as it would a dialog.
    auto *close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(520, 560);
}

void ProgressWindow::setLearnerName(const QString &name)
{
    m_learnerName = name;
    m_heading->setText(tr("Progress of %1").arg(name));
}

QString ProgressWindow::summaryText(int words, int rightAtFirstTry)
{
    // Zero or negative counts return early, which also keeps the division below from dividing by
    // zero.
    if (words <= 0)
        return tr("No words yet");
    // The percentage is rounded to the nearest whole number, for example 2 right of 3 words gives
    // 66.67, which shows as 67.
    const int percent = qRound(100.0 * rightAtFirstTry / words);
    const QString count =
        words == 1
            ? tr("1 word")
            : tr("%1 words").arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(words));
    return tr("%1, %2% right at the first try").arg(count, QString::number(percent));
}

QString ProgressWindow::exportFileName(const QString &folder, const QString &learnerName, QDate day)
{
    // Only what every file system takes: a name of slashes or dots names no other folder.
    QString name;
    // Every character that is not a letter or digit becomes '-', for example "Ann B." becomes
    // "Ann-B-". An all-symbol name thus cannot reach another folder.
    for (const QChar c : learnerName)
        name.append(c.isLetterOrNumber() ? c : u'-');
    // Only an empty learner name ends up empty here, and it falls back to "learner".
    if (name.isEmpty())
        name = QStringLiteral("learner");
    return QDir(folder).filePath(
        QStringLiteral("vorbly-%1-%2.csv").arg(name, day.toString(QStringLiteral("yyyy-MM-dd"))));
}

void ProgressWindow::refresh()
{
    // Each call replaces the stored request number, so answers to earlier requests are dropped in
    // showFigures().
    m_figuresRequest = m_record.requestFigures(m_learner, m_today(), ChartDays, MissedWordsShown);
}

void ProgressWindow::showFigures(quint64 request, const ProgressRecord::Figures &figures)
{
    // Only the answer to the latest request: an older one may have been read before the
    // last answer was written.
    if (request != m_figuresRequest)
        return;
    showSummary(m_todayLabel, figures.today);
    showSummary(m_weekLabel, figures.week);
    m_chart->setDays(figures.days);
    showMissedWords(figures.missed);
    const QString due = dueText(figures.due.today, figures.due.week);
    m_dueLabel->setText(due);
    m_dueLabel->setAccessibleDescription(due);
    const QString kinds = errorKindsText(figures.errorKinds, figures.soundsAlike);
    m_errorKindsLabel->setText(kinds);
    m_errorKindsLabel->setAccessibleDescription(kinds);
    // The window takes the room of the new texts now, not at the next layout pass, so no
    // text shows cut off in between.
    layout()->activate();
    // Emitted only after the latest request's figures are on screen.
    emit figuresShown();
}

// Known codes get a translated description; QT_TR_NOOP only marks the texts, and tr() translates
// them here in this class's context. An unknown code is shown as the raw code.
QString ProgressWindow::errorKindLabel(const QString &code)
{
    static const struct {
        const char *code;
        const char *label;
    } Labels[] = {
        {"left-out", QT_TR_NOOP("A letter left out")},
        {"added", QT_TR_NOOP("A letter added")},
        {"wrong", QT_TR_NOOP("A wrong letter")},
        {"swapped", QT_TR_NOOP("Two letters swapped")},
        {"doubled", QT_TR_NOOP("A letter doubled")},
        {"undoubled", QT_TR_NOOP("A double letter written once")},
    };
    for (const auto &entry : Labels)
        if (code == QLatin1String(entry.code))
            return tr(entry.label);
    return code;
}

QString ProgressWindow::dueText(int today, int week)
{
    return tr("%1 today, %2 this week").arg(today).arg(week);
}

// One line per kind, in the order given, with "None recorded yet" when the list is empty. The
// sounds-alike count is always the last line. For example, code "swapped" with count 3, word
// "their" and typed "thier" gives: Two letters swapped: 3 (their, typed "thier").
QString ProgressWindow::errorKindsText(const QVector<ProgressRecord::ErrorKindCount> &kinds,
                                       int soundsAlike)
{
    QStringList lines;
    for (const ProgressRecord::ErrorKindCount &kind : kinds)
        lines.append(tr("%1: %2 (%3, typed \"%4\")")
                         .arg(errorKindLabel(kind.code))
                         .arg(kind.count)
                         .arg(kind.exampleWord, kind.exampleTyped));
    if (lines.isEmpty())
        lines.append(tr("None recorded yet"));
    lines.append(tr("Misses that sounded like the word: %1").arg(soundsAlike));
    return lines.join(u'\n');
}

void ProgressWindow::showSummary(QLabel *label, const ProgressRecord::Summary &summary)
{
    // The accessible description repeats the text, because a label with an accessible name reads
    // out that name only.
    const QString text = summaryText(summary.words, summary.rightAtFirstTry);
    label->setText(text);
    label->setAccessibleDescription(text);
}

void ProgressWindow::showMissedWords(const QVector<ProgressRecord::MissedWord> &words)
{
    // Clearing deletes the previous items; the table owns each item passed to setItem().
    m_missedTable->clearContents();
    m_missedTable->setRowCount(int(words.size()));
    for (int row = 0; row < int(words.size()); ++row) {
        const ProgressRecord::MissedWord &word = words[row];
        m_missedTable->setItem(row, 0, readOnlyItem(word.word));
        auto *misses = readOnlyItem(QString::number(word.misses));
        misses->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_missedTable->setItem(row, 1, misses);
        // Every wrong attempt at the word goes in the last column, joined with ", ".
        m_missedTable->setItem(row, 2, readOnlyItem(word.wrongAttempts.join(QStringLiteral(", "))));
    }
    // Only the first two columns fit their contents; the last one stretches to the table's edge.
    m_missedTable->resizeColumnToContents(0);
    m_missedTable->resizeColumnToContents(1);
}

void ProgressWindow::exportAnswers()
{
    // The file dialog starts in the Documents folder, with a name built from the learner and
    // today's date.
    QString path = Services::files().saveFile(
        exportFileName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       m_learnerName, m_today()));
    // An empty path means the dialog was cancelled, and nothing is exported.
    if (path.isEmpty())
        return;
    // A path without a suffix gets ".csv", for example "scores" becomes "scores.csv".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // The path is kept for the failure message in exportFinished().
    m_exportPath = path;
    // One export at a time; the window stays in use meanwhile.
    m_exportButton->setEnabled(false);
    m_exportRequest = m_record.requestExport(m_learner, path);
}

void ProgressWindow::exportFinished(quint64 request, bool ok, const QString &error)
{
    // Ignores the end of any export but the latest one requested.
    if (request != m_exportRequest)
        return;
    m_exportButton->setEnabled(true);
    if (!ok)
        Services::messages().message(tr("Your progress could not be exported to %1.  %2")
                                         .arg(QDir::toNativeSeparators(m_exportPath), error));
    // Emitted whether or not the export succeeded.
    emit exportEnded(ok);
}

void ProgressWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Figures are requested again each time the window is shown, including after it was hidden and
    // shown again.
    refresh();
}

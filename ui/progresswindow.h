// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

#include "core/progress/progressrecord.h"

class AccuracyChart;
class QLabel;
class QPushButton;
class QTableWidget;

// One learner's progress: words asked today and this week with the share right at the first
// try, that share per day over the last four weeks, the practice words due today and this
// week, the words most often missed with what was typed for them, and the commonest kinds of
// error with an example each. Asked of the record's worker when shown and on refresh(), and
// filled in when the figures come.
class ProgressWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressWindow)

public:
    // Days the chart covers, today included.
    static constexpr int ChartDays = 28;
    // Rows of the missed-words table at most.
    static constexpr int MissedWordsShown = 20;

    // today gives the current date (the system's when none is given).
    ProgressWindow(ProgressRecord &record, qint64 learner, const QString &learnerName,
                   std::function<QDate()> today = {}, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    qint64 learner() const { return m_learner; }
    // For a learner renamed while the window is open.
    void setLearnerName(const QString &name);

    // How a number of words and their first-try share read in the summary: "12 words, 75%
    // right at the first try", "No words yet" for none.
    static QString summaryText(int words, int rightAtFirstTry);
    // The file name the export suggests: vorbly-<learner>-<date>.csv in folder.
    static QString exportFileName(const QString &folder, const QString &learnerName, QDate day);

    QLabel *headingLabel() const { return m_heading; }
    QLabel *todayLabel() const { return m_todayLabel; }
    QLabel *weekLabel() const { return m_weekLabel; }
    AccuracyChart *chart() const { return m_chart; }
    QTableWidget *missedTable() const { return m_missedTable; }
    QLabel *dueLabel() const { return m_dueLabel; }
    QLabel *errorKindsLabel() const { return m_errorKindsLabel; }
    // The English label of a kind of error by its code in the record; the code itself when
    // it is not known.
    static QString errorKindLabel(const QString &code);
    // "3 today, 7 this week": the practice words due today and by the end of the week.
    static QString dueText(int today, int week);
    // A line for each kind, the commonest first, with its latest example, and a last line
    // with the misses that sounded like the word.
    static QString errorKindsText(const QVector<ProgressRecord::ErrorKindCount> &kinds,
                                  int soundsAlike);
    QPushButton *exportButton() const { return m_exportButton; }

public slots:
    // Asks the record for everything shown anew; figuresShown() follows.
    void refresh();

signals:
    void figuresShown();
    // An export has ended, written or not (the user was told why).
    void exportEnded(bool written);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls(const QString &learnerName);
    void showFigures(quint64 request, const ProgressRecord::Figures &figures);
    void showSummary(QLabel *label, const ProgressRecord::Summary &summary);
    void showMissedWords(const QVector<ProgressRecord::MissedWord> &words);
    void exportAnswers();
    void exportFinished(quint64 request, bool ok, const QString &error);

    ProgressRecord &m_record;
    const qint64 m_learner;
    std::function<QDate()> m_today;
    QString m_learnerName;
    quint64 m_figuresRequest = 0;
    quint64 m_exportRequest = 0;
    QString m_exportPath;
    QLabel *m_heading = nullptr;
    QLabel *m_todayLabel = nullptr;
    QLabel *m_weekLabel = nullptr;
    AccuracyChart *m_chart = nullptr;
    QTableWidget *m_missedTable = nullptr;
    QLabel *m_dueLabel = nullptr;
    QLabel *m_errorKindsLabel = nullptr;
    QPushButton *m_exportButton = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/progressrecord.h"

#include <QDate>
#include <QVector>
#include <QWidget>

#include <optional>

// First-try accuracy per day as bars from 0 to 100%, oldest day on the left. A day without
// words is an empty slot, not a bar of nought: nothing was asked that day. Painted by hand
// because Qt Charts would bring a package and start-up cost for this one small chart.
class AccuracyChart final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccuracyChart)

public:
    explicit AccuracyChart(QWidget *parent = nullptr);

    void setDays(const QVector<ProgressRecord::Day> &days);
    // The share of words right at the first try, 0 to 1, for each day shown, oldest first;
    // none for a day without words.
    QVector<std::optional<double>> values() const { return m_values; }
    QDate firstDate() const { return m_first; }
    QDate lastDate() const { return m_last; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<std::optional<double>> m_values;
    QDate m_first;
    QDate m_last;
};

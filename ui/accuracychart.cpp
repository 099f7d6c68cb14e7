// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accuracychart.h"

#include <QLocale>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

// The default locale's short date format is used, so the painted labels and the spoken description
// follow the user's locale.
QString dateLabel(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

AccuracyChart::AccuracyChart(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("First-try accuracy by day"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// All previous values are replaced. A day with zero words becomes an empty optional instead of 0,
// so it is painted as a faint slot, not a bar of nought. An empty list leaves both dates invalid,
// and that switches off the date labels in paintEvent.
void AccuracyChart::setDays(const QVector<ProgressRecord::Day> &days)
{
    m_values.clear();
    for (const ProgressRecord::Day &day : days)
        m_values.append(day.summary.words == 0 ? std::nullopt
                                               : std::optional<double>(day.summary.accuracy()));
    m_first = days.isEmpty() ? QDate() : days.first().date;
    m_last = days.isEmpty() ? QDate() : days.last().date;

    // A screen reader gets the numbers the bars show.
    QStringList spoken;
    for (const std::optional<double> &value : std::as_const(m_values))
        spoken.append(value ? QStringLiteral("%1%").arg(qRound(*value * 100)) : tr("none"));
    // With no days the description stays empty, so nothing about a blank chart is read out.
    setAccessibleDescription(m_values.isEmpty() ? QString()
                                                : tr("From %1 to %2: %3")
                                                      .arg(dateLabel(m_first), dateLabel(m_last),
                                                           spoken.join(QStringLiteral(", "))));
    update();
}

QSize AccuracyChart::sizeHint() const
{
    // The size hint scales with the font's line height; a 16-pixel line gives 384 by 112.
    return {fontMetrics().height() * 24, fontMetrics().height() * 7};
}

QSize AccuracyChart::minimumSizeHint() const
{
    return {fontMetrics().height() * 10, fontMetrics().height() * 5};
}

void AccuracyChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int labelHeight = metrics.height();
    const int margin = 2;
    // Bars stand above the baseline; the dates sit below it.
    const QRect plot(margin, margin, width() - 2 * margin, height() - 2 * margin - labelHeight);
    // A widget this small paints nothing at all, not even the baseline.
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    const QPalette &colours = palette();
    painter.fillRect(plot, colours.color(QPalette::Base));
    const int dayCount = int(m_values.size());
    if (dayCount > 0) {
        // Each day gets an equal slot, and the gap is a fifth of the slot but never less than one
        // pixel. With 196 pixels and 7 days, slots are 28 wide and the gap is 5.6. The first bar
        // then runs from x=5 to x=27, which makes it 22 pixels wide.
        const double slotWidth = double(plot.width()) / dayCount;
        const double gap = std::max(1.0, slotWidth / 5);
        QColor emptyColour = colours.color(QPalette::Mid);
        emptyColour.setAlpha(70);
        for (int i = 0; i < dayCount; ++i) {
            const int left = plot.left() + qRound(i * slotWidth + gap / 2);
            const int right = plot.left() + qRound((i + 1) * slotWidth - gap / 2);
            // A bar is at least one pixel wide, so bars stay visible when many days share a narrow
            // plot.
            const int barWidth = std::max(1, right - left);
            if (!m_values[i]) {
                // A day without words fills the full height in translucent Mid colour, so it looks
                // different from a bar of 0%.
                painter.fillRect(QRect(left, plot.top(), barWidth, plot.height()), emptyColour);
                continue;
            }
            // Each value is clamped to 0..1 before scaling, and the bar is drawn upward so that it
            // ends on the plot's bottom row. For example, 0.5 on an 80-pixel plot gives a 40-pixel
            // bar.
            const int barHeight = qRound(std::clamp(*m_values[i], 0.0, 1.0) * plot.height());
            painter.fillRect(QRect(left, plot.bottom() + 1 - barHeight, barWidth, barHeight),
                             colours.color(QPalette::Highlight));
        }
    }

    painter.setPen(colours.color(QPalette::WindowText));
    // The baseline is drawn even when there are no days.
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (m_first.isValid()) {
        const QRect labels(plot.left(), plot.bottom() + 1, plot.width(), labelHeight);
        // Only the first and last dates are labelled, at the two ends of the row under the
        // baseline. A single day shows the same date at both ends.
        painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, dateLabel(m_first));
        painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, dateLabel(m_last));
    }
}

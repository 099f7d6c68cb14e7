// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpprinter.h"

#include "core/help/pagination.h"
#include "core/services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace HelpPrinter {

namespace {

// Nominal page geometry, in points.
constexpr qreal BlockLeft = 36;
constexpr qreal BlockTop = 36;
constexpr qreal BlockWidth = 540 - 48;
constexpr qreal BlockHeight = 720 - 48;
constexpr qreal PageNumberLeft = 40;
constexpr qreal TimeAndDateLeft = 100;
// The footer baseline lies below the text block, which ends at 36 + 672 = 708 points.
constexpr qreal FooterBaseline = 720;
constexpr qreal FontSize = 10;

// If the family is not installed, the style hint lets Qt pick a similar font. Every font on the
// page is 10 points.
QFont pageFont(const QString &family, QFont::StyleHint hint, bool bold)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSizeF(FontSize);
    font.setBold(bold);
    return font;
}

} // namespace

QString timeAndDate(const QDateTime &moment)
{
    // Both parts use the system locale's short formats.
    const QLocale locale = QLocale::system();
    return locale.toString(moment.time(), QLocale::ShortFormat) + QLatin1String(", ") +
           locale.toString(moment.date(), QLocale::ShortFormat);
}

bool print(QPrinter &printer, const QString &text, const QString &timeAndDate)
{
    QPainter painter;
    // begin fails when the printer cannot start a job, and then nothing is drawn.
    if (!painter.begin(&printer))
        return false;

    // Fonts are sized in points against the printer's own resolution, so only positions
    // are scaled from points to device pixels.
    const qreal scale = printer.resolution() / 72.0;
    // At 1200 dpi the scale is 1200 / 72 ≈ 16.67, so the point (36, 36) lands at (600, 600) device
    // pixels.
    auto at = [scale](qreal x, qreal y) { return QPointF(x * scale, y * scale); };

    const QFont body = pageFont(QStringLiteral("Courier"), QFont::TypeWriter, true);
    const QFont footer = pageFont(QStringLiteral("Arial"), QFont::SansSerif, false);
    const QFontMetricsF metrics(body, &printer);
    // Metrics are measured against the printer device and divided by scale, giving points, which
    // are the units Pagination works in.
    const qreal lineHeight = metrics.lineSpacing() / scale;
    const qreal ascent = metrics.ascent() / scale;
    const QList<QStringList> pages = Pagination::paginate(
        text, {BlockWidth, BlockHeight}, lineHeight, [&metrics, scale](const QString &piece) {
            return metrics.horizontalAdvance(piece) / scale;
        });

    painter.setPen(QColor(0, 0, 0));
    for (qsizetype page = 0; page < pages.size(); ++page) {
        // QPainter::begin already opened the first page, so newPage comes only between pages.
        if (page > 0)
            printer.newPage();
        painter.setFont(body);
        const QStringList &lines = pages.at(page);
        for (qsizetype line = 0; line < lines.size(); ++line)
            painter.drawText(at(BlockLeft, BlockTop + ascent + line * lineHeight), lines.at(line));
        painter.setFont(footer);
        painter.drawText(at(PageNumberLeft, FooterBaseline),
                         QCoreApplication::translate("HelpPrinter", "page %1").arg(page + 1));
        painter.drawText(at(TimeAndDateLeft, FooterBaseline), timeAndDate);
    }
    // end() finishes the job. An error state on the printer still counts as a failure, even when
    // end succeeds.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

void askAndPrint(const QString &text)
{
    // Formed before the dialog, so every page shows the moment the command started.
    const QString stamp = timeAndDate(QDateTime::currentDateTime());
    QPrinter printer(QPrinter::HighResolution);
    if (!Services::printing().choosePrinter(printer))
        return;
    // A false result means the job could not start or failed, and the user is told so.
    if (!print(printer, text, stamp))
        Services::messages().message(
            QCoreApplication::translate("HelpPrinter", "The help text could not be printed."));
}

} // namespace HelpPrinter

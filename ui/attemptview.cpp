// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/attemptview.h"

#include "core/feedback/misspelling.h"

#include <QStringList>

namespace {

using Mark = AlignedLetters::Mark;

// The marks' colour: the red of a revealed word.
const QString MarkColor = QStringLiteral("#ff0b08");

// The argument is inserted as it is, so callers must escape any text before passing it.
QString cell(const QString &html)
{
    return QStringLiteral("<td align=\"center\">") + html + QStringLiteral("</td>");
}

// The letter is escaped, while the tag is inserted unescaped, so the tag must be a bare tag name
// such as u, b or s.
QString marked(const QString &letter, const char *tag)
{
    const QString t = QLatin1String(tag);
    return QStringLiteral("<span style=\"color:%1\"><%2>%3</%2></span>")
        .arg(MarkColor, t, letter.toHtmlEscaped());
}

} // namespace

AttemptView::AttemptView(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    // Read out by screen readers as the label it is, never taking the keyboard.
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAccessibleDescription(tr("The word shown, with your last attempt under it"));
}

// The view is a two-row table with one column per aligned letter: the word on the bold top row and
// the typed letters below, with marked letters in red.
void AttemptView::showAttempt(const QString &word, const QString &attempt)
{
    QString top;
    QString bottom;
    const Misspelling misspelling = analyseMisspelling(word, attempt);
    for (const AlignedLetters &step : misspelling.steps) {
        switch (step.mark) {
        case Mark::Same:
            top += cell(step.word.first().toHtmlEscaped());
            bottom += cell(step.typed.first().toHtmlEscaped());
            break;
        case Mark::Wrong:
            top += cell(step.word.first().toHtmlEscaped());
            bottom += cell(marked(step.typed.first(), "u"));
            break;
        // A swap takes two letters from each side and adds two columns, underlining both typed
        // letters.
        case Mark::Swapped:
            for (qsizetype k = 0; k < 2; ++k) {
                top += cell(step.word.at(k).toHtmlEscaped());
                bottom += cell(marked(step.typed.at(k), "u"));
            }
            break;
        case Mark::Missing:
            top += cell(step.word.first().toHtmlEscaped());
            // For a missing letter, a bold caret stands under the word's letter where nothing was
            // typed.
            bottom += cell(marked(QStringLiteral("^"), "b"));
            break;
        case Mark::Extra:
            // An extra typed letter has nothing above it, so a non-breaking space keeps the
            // columns lined up, and the letter is struck through.
            top += cell(QStringLiteral("&nbsp;"));
            bottom += cell(marked(step.typed.first(), "s"));
            break;
        }
    }
    QString html = QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"1\">");
    // When nothing was typed the steps built above go unused, and only the bold word is shown.
    if (attempt.isEmpty()) {
        // Nothing typed: the word alone, with nothing to mark.
        html += QStringLiteral("<tr><td><b>") + word.toHtmlEscaped() +
                QStringLiteral("</b></td></tr></table>");
        setText(html);
        setAccessibleName(word);
        return;
    }
    html += QStringLiteral("<tr style=\"font-weight:bold\">") + top + QStringLiteral("</tr><tr>") +
            bottom + QStringLiteral("</tr></table>");
    setText(html);
    // Screen readers hear the misspelling's spoken text instead of the table markup.
    setAccessibleName(misspelling.spokenText());
}

void AttemptView::clearAttempt()
{
    clear();
    // The accessible name is reset as well, so an old attempt is not read out after the text is
    // cleared.
    setAccessibleName(QString());
}

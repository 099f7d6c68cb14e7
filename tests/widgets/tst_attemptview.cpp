// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/attemptview.h"

#include <QAccessible>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

// Drives AttemptView through showAttempt and clearAttempt, then reads back two things: the HTML
// table it renders, through rowsOf, and the name it gives to accessibility tools.
class tst_AttemptView : public QObject {
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void clearShowsNothing();
};

namespace {

// The rows of the shown table as short texts: the word's letters, then the attempt's with its
// marks: a wrong letter "_x" (underlined), an extra one "-x" (struck through), a left-out
// one "^", each mark also in red and nothing else in red.
QStringList rowsOf(const QString &html)
{
    // The view's HTML is parsed again into a document of its own. Only the root's first child
    // frame is examined, and only if it is a table; anything else yields an empty list, so marks()
    // then fails unless the word itself is empty.
    QTextDocument document;
    document.setHtml(html);
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    auto *table = frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.first());
    if (!table)
        return {};
    QStringList rows;
    for (int row = 0; row < table->rows(); ++row) {
        QString text;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // Each block of the cell is walked, and each fragment of the block. A fragment is a
            // run of one format, so a mark's prefix lands only on the letters that carry that
            // format.
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                for (auto f = it.currentBlock().begin(); !f.atEnd(); ++f) {
                    const QTextCharFormat format = f.fragment().charFormat();
                    QString letter = f.fragment().text().trimmed().remove(QChar(0xa0));
                    // Underline is tested before strike-out, so a letter with both formats would
                    // read "-_x".
                    if (format.fontUnderline())
                        letter.prepend(u'_');
                    if (format.fontStrikeOut())
                        letter.prepend(u'-');
                    const bool marked =
                        letter.startsWith(u'_') || letter.startsWith(u'-') || letter == u'^';
                    // The colour must match exactly: a mark drawn in any other shade, or plain
                    // text in that shade, is reported by the line below.
                    const bool red = format.foreground().color() == QColor(255, 11, 8);
                    if (marked != red)
                        return {QStringLiteral("colour and mark disagree at ") + letter};
                    text += letter;
                }
            }
        }
        // The cells of a row are joined with no separator, so the cells "e", "l", "e" give "ele".
        rows.append(text);
    }
    return rows;
}

} // namespace

void tst_AttemptView::marks_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // For elephant against elefant, the f is underlined as wrong and a caret follows it for the
    // letter left out, giving "ele_f^ant". The name spells the attempt out with hyphens, then says
    // what changed.
    QTest::newRow("wrong and left out") << "elephant"
                                        << "elefant"
                                        << "ele_f^ant"
                                        << "you wrote e-l-e-f-a-n-t: p h became f";
    QTest::newRow("added") << "until"
                           << "untill"
                           << "until-l"
                           << "you wrote u-n-t-i-l-l: l was added";
    QTest::newRow("swapped") << "receive"
                             << "recieve"
                             << "rec_i_eve"
                             << "you wrote r-e-c-i-e-v-e: e and i were swapped";
    // The '<' must arrive in rowsOf as a letter, which needs the view to escape it; unescaped,
    // "<b" and "<c" would be read as markup.
    QTest::newRow("markup in a word is text") << "a<b"
                                              << "a<c"
                                              << "a<_c"
                                              << "you wrote a-<-c: b became c";
    QTest::newRow("nothing typed: the word, no marks") << "elephant"
                                                       << ""
                                                       << ""
                                                       << "elephant";
}

void tst_AttemptView::marks()
{
    QFETCH(QString, word);
    QFETCH(QString, attempt);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);

    AttemptView view;
    view.showAttempt(word, attempt);
    // rows.value(1) gives an empty string when there is only one row, so the empty attempt
    // compares "" with its empty shown text. The line after next then checks the row count.
    const QStringList rows = rowsOf(view.text());
    QCOMPARE(rows.value(0), word);
    QCOMPARE(rows.value(1), shown);
    QCOMPARE(rows.size(), attempt.isEmpty() ? 1 : 2);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    // The description is only required to be non-empty; its wording is not checked.
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
}

void tst_AttemptView::clearShowsNothing()
{
    AttemptView view;
    view.showAttempt(QStringLiteral("elephant"), QStringLiteral("elefant"));
    view.clearAttempt();
    // Clearing must empty the HTML and the accessible name alike.
    QVERIFY(view.text().isEmpty());
    QVERIFY(view.accessibleName().isEmpty());
}

QTEST_MAIN(tst_AttemptView)
#include "tst_attemptview.moc"

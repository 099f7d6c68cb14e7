// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/help/helptext.h"
#include "core/i18n/interfacelanguage.h"
#include "fakes.h"
#include "helpwindows.h"
#include "ui/helpprinter.h"
#include "ui/helpwindow.h"

#include <QDateTime>
#include <QFile>
#include <QFontDatabase>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

namespace {

// Waits up to 60 seconds; a timeout or a non-zero exit gives an empty string, which callers read
// as failure (pdfPages then finds no match and returns -1).
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// All three tools must be on the PATH; the printing tests skip when any one is missing.
bool havePdfTools()
{
    for (const char *tool : {"pdfinfo", "pdftotext", "pdffonts"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

// Reads the "Pages:" line of pdfinfo's output; for example "Pages:          2" gives 2, and a
// missing or unreadable file gives -1.
int pdfPages(const QString &file)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(run(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The page's text, one printed line per line, in reading order.
QStringList pdfPageLines(const QString &file, int page)
{
    // The same number after -f and -l limits pdftotext to that one page, -layout keeps each
    // printed line on its own line, and "-" sends the text to standard output.
    const QString number = QString::number(page);
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                          QStringLiteral("-l"), number, file, QStringLiteral("-")});
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        // Form feeds are removed and blank lines dropped, so the last entry is the lowest printed
        // line, the footer.
        const QString trimmed = line.trimmed().remove(u'\f');
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

// Shows the interface in `language` for the life of the object, then in English again.
class InterfaceIn {
public:
    // The copy operations are deleted so that exactly one destructor puts English back.
    explicit InterfaceIn(const QString &language) { InterfaceLanguage::install(language); }
    ~InterfaceIn() { InterfaceLanguage::install(QStringLiteral("en")); }
    InterfaceIn(const InterfaceIn &) = delete;
    InterfaceIn &operator=(const InterfaceIn &) = delete;
};

// With Unicode properties, \s also matches the no-break space, so words split there just as they
// do in pdftotext's output, which gives that space back as a plain one.
QStringList words(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.split(spaces, Qt::SkipEmptyParts);
}

} // namespace

// One App lives for the whole test case and keeps at most one help window; a new Fakes object for
// each test records print requests and messages.
class tst_Help : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowLayout();
    void showHelpKeepsEditsUntilClosed();
    void longTextWrapsAndScrollsVertically();
    void tabMovesFocusInsteadOfTyping();
    void printing_data();
    void printing();
    void helpInTheInterfaceLanguage_data();
    void helpInTheInterfaceLanguage();
    void printsEveryLanguageWhole_data();
    void printsEveryLanguageWhole();
    void cancelPrintsNothingAndClosesTheWindow();
    void failedJobIsReported();

private:
    Fakes *m_fakes = nullptr;
    App *m_app = nullptr;
    QTemporaryDir m_output;
    // True only when both Liberation families are installed; the font checks in printing() run
    // only then.
    bool m_liberation = false;
};

void tst_Help::initTestCase()
{
    QVERIFY(m_output.isValid());
    // Page counts follow the body font: pin the fonts to the metric-compatible free ones.
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    const QStringList families = QFontDatabase::families();
    m_liberation = families.contains(QStringLiteral("Liberation Mono")) &&
                   families.contains(QStringLiteral("Liberation Sans"));
    m_app = new App;
}

void tst_Help::cleanupTestCase()
{
    delete m_app;
}

void tst_Help::init()
{
    // A new Fakes object for each test means counts such as printing.asked cover only that test.
    m_fakes = new Fakes;
}

void tst_Help::cleanup()
{
    // A window a test left open is closed, and posting the pending deferred deletes destroys it,
    // so the next test starts with no help window.
    if (HelpWindow *window = m_app->helpWindow())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_fakes;
    m_fakes = nullptr;
}

void tst_Help::windowLayout()
{
    HelpWindow *window = m_app->showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->windowTitle(), QStringLiteral("Help"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QWidget *cutOff = cutOffControl(window);
    QVERIFY2(!cutOff, cutOff ? cutOff->metaObject()->className() : "");
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);

    QStringList menus;
    for (QAction *menu : window->menuBar()->actions())
        menus.append(menu->text());
    QCOMPARE(menus, (QStringList{"&File", "&Edit"}));
    QCOMPARE(window->menuBar(), window->bar());

    QTextEdit *area = window->textArea();
    QCOMPARE(area->objectName(), QStringLiteral("TextArea1"));
    QVERIFY(!area->acceptRichText());
    QVERIFY(!area->isReadOnly());
    QVERIFY(area->tabChangesFocus());
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->font().pointSizeF(), QApplication::font().pointSizeF());
    QCOMPARE(area->toPlainText(), HelpText::toDisplay(HelpText::stored()));
    // Each carriage return in the stored text becomes one line break in the display, so the two
    // counts must match.
    QCOMPARE(area->toPlainText().count(u'\n'), HelpText::stored().count(u'\r'));
}

void tst_Help::showHelpKeepsEditsUntilClosed()
{
    HelpWindow *first = m_app->showHelp();
    first->textArea()->setPlainText(QStringLiteral("my notes"));
    // A second showHelp() while the window is open returns the same window with the user's edits,
    // not a new one.
    QCOMPARE(m_app->showHelp(), first);
    QCOMPARE(first->textArea()->toPlainText(), QStringLiteral("my notes"));
    QCOMPARE(visibleHelpWindows(), 1);

    // Closed, it is gone at once, although Qt deletes it only later.
    first->close();
    // helpWindow() is null as soon as the window closes, before Qt deletes it.
    QCOMPARE(m_app->helpWindow(), nullptr);
    HelpWindow *second = m_app->showHelp();
    QVERIFY(second != first);
    QCOMPARE(second->textArea()->toPlainText(), HelpText::toDisplay(HelpText::stored()));
    QCOMPARE(visibleHelpWindows(), 1);
}

void tst_Help::longTextWrapsAndScrollsVertically()
{
    HelpWindow *window = m_app->showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextEdit *area = window->textArea();
    // A 2000-letter word is wider than any window, so a horizontal maximum of 0 proves the text
    // wraps even inside a word; processEvents() lets the layout update the scroll bars first.
    area->setPlainText(QString(2000, u'w') + u' ' + HelpText::toDisplay(HelpText::stored()));
    QCoreApplication::processEvents();
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

void tst_Help::tabMovesFocusInsteadOfTyping()
{
    HelpWindow *window = m_app->showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextEdit *area = window->textArea();
    area->setFocus();
    const QString before = area->toPlainText();
    // Tab and Shift+Tab must move focus, leaving the text unchanged.
    QTest::keyClick(area, Qt::Key_Tab);
    QTest::keyClick(area, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(area->toPlainText(), before);
    // A typed letter still adds one character, so the unchanged text above is not explained by an
    // area that ignores keys.
    QTest::keyClicks(area, QStringLiteral("x"));
    QCOMPARE(area->toPlainText().size(), before.size() + 1);
}

void tst_Help::printing_data()
{
    QTest::addColumn<bool>("windowOpen");
    QTest::addColumn<bool>("fromWindow"); // the help window's own command, not the main one's
    QTest::addColumn<QString>("text");    // what the open window holds
    QTest::addColumn<int>("pages");       // -1: whatever the stored text takes
    QTest::addColumn<QString>("mustPrint");

    // Seventy short lines are more than one page holds, so the edited rows expect exactly two
    // pages.
    QStringList numbered;
    for (int i = 1; i <= 70; ++i)
        numbered.append(QStringLiteral("line %1").arg(i));

    QTest::newRow("stored text, no window open")
        << false << false << QString() << -1
        << "Vorbly was developed to help you practice your spelling abilities.";
    QTest::newRow("edited text over two pages")
        << true << false << numbered.join(u'\n') << 2 << "line 70";
    QTest::newRow("edited text, from the help window")
        << true << true << numbered.join(u'\n') << 2 << "line 70";
    // An empty window still prints one page that holds only the footer.
    QTest::newRow("empty text, footer only") << true << false << QString() << 1 << QString();
}

void tst_Help::printing()
{
    QFETCH(bool, windowOpen);
    QFETCH(bool, fromWindow);
    QFETCH(QString, text);
    QFETCH(int, pages);
    QFETCH(QString, mustPrint);
    if (!havePdfTools())
        QSKIP("poppler-utils (pdfinfo, pdftotext, pdffonts) is not installed");

    // Each data row writes its own PDF, named after its tag.
    const QString file = m_output.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    m_fakes->printing.outputFile = file;
    if (windowOpen)
        m_app->showHelp()->textArea()->setPlainText(text);

    // The stamp is taken before and after printing, and the footer must equal one of them, so a
    // minute that ends during the print does not fail the test.
    const QString before = HelpPrinter::timeAndDate(QDateTime::currentDateTime());
    QVERIFY(fromWindow ? m_app->helpWindow()->printHelp() : m_app->printHelp());
    const QString after = HelpPrinter::timeAndDate(QDateTime::currentDateTime());

    // One print request was made, no error was shown, and printing closed the help window.
    QCOMPARE(m_fakes->printing.asked, 1);
    QVERIFY(m_fakes->messages.shown.isEmpty());
    QCOMPARE(m_app->helpWindow(), nullptr);
    QCOMPARE(visibleHelpWindows(), 0);

    // A pages value of -1 accepts any count from 1 up.
    const int printed = pdfPages(file);
    if (pages > 0)
        QCOMPARE(printed, pages);
    else
        QVERIFY(printed >= 1);

    QString stamp;
    QStringList body;
    // Page by page the footer is taken off and checked; the rest of the page is added to the body.
    for (int page = 1; page <= printed; ++page) {
        QStringList lines = pdfPageLines(file, page);
        QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("page %1 is blank").arg(page)));
        // The footer is the lowest line: the page number, then the time and date.
        const QRegularExpression footer(QStringLiteral("^page (\\d+)\\s+(.+)$"));
        const QRegularExpressionMatch match = footer.match(lines.takeLast());
        QVERIFY2(match.hasMatch(), qPrintable(match.captured()));
        QCOMPARE(match.captured(1).toInt(), page);
        if (page == 1) {
            stamp = match.captured(2);
            QVERIFY2(stamp == before || stamp == after, qPrintable(stamp));
        }
        // Every page carries the same stamp as page 1.
        QCOMPARE(match.captured(2), stamp);
        body += lines;
    }

    if (text.isEmpty() && windowOpen)
        QVERIFY2(body.isEmpty(), qPrintable(body.join(u'|')));
    if (!mustPrint.isEmpty())
        QVERIFY2(body.join(u' ').contains(mustPrint), qPrintable(body.join(u'|')));
    if (text.startsWith(QLatin1String("line 1"))) {
        // Every line once, in order, split between the pages.
        QCOMPARE(body, text.split(u'\n'));
        // Page 1 holds more lines than page 2, so the first page was filled before the break.
        QVERIFY(pdfPageLines(file, 1).size() > pdfPageLines(file, 2).size());
    }

    // Liberation Sans regular must appear even when only the footer is printed; Liberation Mono
    // Bold appears exactly when there is body text, and Liberation Sans Bold never appears.
    if (m_liberation) {
        const QString fonts = run(QStringLiteral("pdffonts"), {file});
        QVERIFY2(fonts.contains(QLatin1String("LiberationSans-Regular")) ||
                     fonts.contains(QLatin1String("LiberationSans ")),
                 qPrintable(fonts));
        QCOMPARE(fonts.contains(QLatin1String("LiberationMono-Bold")), !body.isEmpty());
        QVERIFY2(!fonts.contains(QLatin1String("LiberationSans-Bold")), qPrintable(fonts));
    }
}

void tst_Help::helpInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row for each language the help text exists in.
    for (const QString &language : HelpText::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Help::helpInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    const InterfaceIn chosen(language);
    const QString text = HelpText::stored(language);
    // Only English gives the same text as stored() without a language.
    QCOMPARE(text == HelpText::stored(), language == QLatin1String("en"));

    HelpWindow *window = m_app->showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Even a narrow window must show the translated text without sideways scrolling and without
    // cutting off any control.
    QCOMPARE(window->text(), text);
    // A window too narrow for a long word would need sideways scrolling or cut it off.
    QCOMPARE(window->textArea()->horizontalScrollBar()->maximum(), 0);
    QWidget *cutOff = cutOffControl(window);
    QVERIFY2(!cutOff, cutOff ? cutOff->metaObject()->className() : "");
}

void tst_Help::printsEveryLanguageWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromWindow"); // the unedited help window's own command
    for (const QString &language : HelpText::languages()) {
        // Each language is printed twice: once from the stored text and once from an unedited open
        // window.
        QTest::addRow("%s", qPrintable(language)) << language << false;
        QTest::addRow("%s, from the window", qPrintable(language)) << language << true;
    }
}

void tst_Help::printsEveryLanguageWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, fromWindow);
    if (!havePdfTools())
        QSKIP("poppler-utils (pdfinfo, pdftotext, pdffonts) is not installed");
    const InterfaceIn chosen(language);
    const QString file = m_output.filePath(
        QStringLiteral("help-%1-%2.pdf").arg(language, fromWindow ? "window" : "stored"));
    m_fakes->printing.outputFile = file;

    // With no window open, the text of the interface's language as it is stored; a window
    // that nobody edited prints the same.
    if (fromWindow)
        QVERIFY(m_app->showHelp()->printHelp());
    else
        QVERIFY(m_app->printHelp());
    QVERIFY(m_fakes->messages.shown.isEmpty());

    const int pages = pdfPages(file);
    QVERIFY(pages >= 1);
    QStringList body;
    // Each page ends in its footer: the page number (after "page" in the interface's
    // language), then the time and date.
    const QRegularExpression footer(QStringLiteral("^\\S+ (\\d+)\\s"));
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = pdfPageLines(file, page);
        QVERIFY(!lines.isEmpty());
        const QString last = lines.takeLast();
        // A footer that does not match captures nothing, which reads as 0 and so never equals a
        // page number.
        QVERIFY2(footer.match(last).captured(1).toInt() == page, qPrintable(last));
        body += lines;
    }
    // Every word once, in order, accents and all: no line lost at a page's end.
    QCOMPARE(words(body.join(u' ')), words(HelpText::stored(language)));
    // Nor is a line broken at a space that must not break: "«\u00a0.txt\u00a0»" stays on one
    // line (pdftotext gives that space back as a plain one).
    const QString text = HelpText::stored(language);
    // Matches a run of non-space characters joined by one or more no-break spaces, such as «, .txt
    // and » joined into one run; the whole run must appear on a single printed line.
    const QRegularExpression unbreakable(QStringLiteral("\\S*\\x{a0}\\S*(\\x{a0}\\S*)*"));
    for (const QRegularExpressionMatch &match : unbreakable.globalMatch(text)) {
        // pdftotext gives no-break spaces back as plain spaces, so the run is compared in that
        // form.
        const QString whole = match.captured().replace(QChar::Nbsp, u' ');
        const bool found = std::any_of(body.cbegin(), body.cend(), [&whole](const QString &line) {
            return line.contains(whole);
        });
        QVERIFY2(found, qPrintable(whole));
    }
}

void tst_Help::cancelPrintsNothingAndClosesTheWindow()
{
    const QString file = m_output.filePath(QStringLiteral("cancelled.pdf"));
    m_fakes->printing.outputFile = file;
    // A refused print dialog: printHelp() still returns true and asks once, but writes no file,
    // still closes the window and shows no message.
    m_fakes->printing.accept = false;
    m_app->showHelp();

    QVERIFY(m_app->printHelp());
    QCOMPARE(m_fakes->printing.asked, 1);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(m_app->helpWindow(), nullptr);
    QCOMPARE(visibleHelpWindows(), 0);
    QVERIFY(m_fakes->messages.shown.isEmpty());
}

void tst_Help::failedJobIsReported()
{
    // A print to a file that cannot be made must not pass for a print.
    m_fakes->printing.outputFile = m_output.filePath(QStringLiteral("no/such/folder/help.pdf"));
    // The missing folder makes the job fail; printHelp() still returns true, and the failure must
    // show as exactly one message.
    QVERIFY(m_app->printHelp());
    QCOMPARE(m_fakes->messages.shown, QStringList{"The help text could not be printed."});
    QCOMPARE(visibleHelpWindows(), 0);
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/help/helptext.h"
#include "core/words/builtinsets.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Adds a "language" column and one row per code from HelpText::languages(), named by that code.
// With withEnglish false the "en" row is left out.
void languageRows(bool withEnglish = true)
{
    QTest::addColumn<QString>("language");
    for (const QString &language : HelpText::languages()) {
        if (withEnglish || language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
    }
}

// The translations of `source` in a Qt Linguist file, in `context` or (empty) in any.
QStringList translations(const QString &tsFile, const QString &context, const QString &source)
{
    // An unreadable file gives an empty list, which the caller treats the same as no translation.
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList found;
    QString currentContext;
    QString currentSource;
    // The file is read with a streaming XML reader. A context's name element sets the current
    // context, each source element sets the current source, and a translation element counts only
    // when its source matches and the context matches or the caller passed none.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            currentContext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            currentSource = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText();
            // Duplicates are skipped, so a caption translated the same way in several contexts is
            // checked once.
            if (currentSource == source && (context.isEmpty() || currentContext == context) &&
                !found.contains(text))
                found.append(text);
        }
    }
    return found;
}

// A caption as the help quotes it: no accelerator, no trailing dots.
QString quoted(QString caption)
{
    // Removes an accelerator ampersand that stands before a character other than '&', then turns
    // "&&" into "&". For example "&Edit" becomes "Edit".
    caption.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    // Only a trailing "..." or a trailing U+2026 is removed, so "Export..." becomes "Export" while
    // dots inside a caption stay.
    caption.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|\\x{2026})$")));
    return caption;
}

} // namespace

class tst_HelpText : public QObject {
    Q_OBJECT

private slots:
    void paragraphsWithCarriageReturns();
    void quotedSentences_data();
    void quotedSentences();
    void shapeInEveryLanguage_data() { languageRows(); }
    void shapeInEveryLanguage();
    void listsAreIndentedAndLettered_data() { languageRows(); }
    void listsAreIndentedAndLettered();
    void sentencesAreSeparatedByTwoSpaces_data() { languageRows(); }
    void sentencesAreSeparatedByTwoSpaces();
    void sameFactsInEveryLanguage_data();
    void sameFactsInEveryLanguage();
    void wordCountIsTheLanguagesOwnSet_data();
    void wordCountIsTheLanguagesOwnSet();
    void captionsAsTheWindowsShowThem_data();
    void captionsAsTheWindowsShowThem();
    void languageFromLocaleName_data();
    void languageFromLocaleName();
    void displayConversion_data();
    void displayConversion();
};

// The default English help: paragraphs separated by exactly two CRs, no LF, none at the ends, and
// 14 paragraphs whose openings pin their order.
void tst_HelpText::paragraphsWithCarriageReturns()
{
    const QString text = HelpText::stored();
    QVERIFY(!text.contains(u'\n'));
    // Three CRs would mean an empty paragraph, or a list line running into a paragraph break.
    QVERIFY(!text.contains(QLatin1String("\r\r\r")));
    QVERIFY(!text.startsWith(u'\r'));
    QVERIFY(!text.endsWith(u'\r'));
    const QStringList paragraphs = text.split(QLatin1String("\r\r"));
    QCOMPARE(paragraphs.size(), 14);
    QVERIFY(paragraphs.at(0).startsWith(QLatin1String("Vorbly was developed")));
    QVERIFY(paragraphs.at(2).startsWith(QLatin1String("There are five levels")));
    QVERIFY(paragraphs.at(5).startsWith(QLatin1String("Three keyboard shortcuts")));
    QVERIFY(paragraphs.at(6).startsWith(QLatin1String("Vorbly keeps a record")));
    QVERIFY(paragraphs.at(7).startsWith(QLatin1String("Choose Progress")));
    QVERIFY(paragraphs.at(8).startsWith(QLatin1String("Several learners")));
    QVERIFY(paragraphs.at(9).startsWith(QLatin1String("Choose Practice Missed Words")));
    QVERIFY(paragraphs.at(10).startsWith(QLatin1String("Words are easier to follow")));
    QVERIFY(paragraphs.at(11).startsWith(QLatin1String("Choose Say It Slowly")));
    QVERIFY(paragraphs.at(12).startsWith(QLatin1String("Vorbly's default word set")));
    QVERIFY(paragraphs.at(13).startsWith(QLatin1String("The difficulty level")));
}

void tst_HelpText::quotedSentences_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("purpose")
        << 0 << "Vorbly was developed to help you practice your spelling abilities.";
    QTest::newRow("dictionary size") << 1 << "of over 47,000 words";
    QTest::newRow("word file suffix") << 1 << "\".txt\"";
    // The lines of a list are separated by a single CR, each indented four spaces, with a letter,
    // a dot and two spaces.
    QTest::newRow("levels") << 2
                            << "There are five levels of difficulty:\r"
                               "    a.  Easy - Uses only words with three letters\r"
                               "    b.  Medium - Uses words with four to six letters\r"
                               "    c.  Hard - Uses words with seven to ten letters\r"
                               "    d.  Hardest - Uses words with more than ten letters\r"
                               "    e.  Mixed - Uses all dictionary words";
    QTest::newRow("button names") << 3 << "\"Get New Word\"";
    QTest::newRow("shown word") << 3 << "word disappears after three seconds";
    QTest::newRow("applause off") << 4 << "\"Correct\"";
    QTest::newRow("shortcuts") << 5
                               << "Three keyboard shortcuts are provided:\r"
                                  "    a.  Command-N for New Word\r"
                                  "    b.  Command-A for Say it Again\r"
                                  "    c.  Command-S for Show Word";
    QTest::newRow("what is kept") << 6 << "Vorbly keeps a record of every word you finish";
    QTest::newRow("progress") << 7 << "(Command-R)";
    QTest::newRow("export") << 7 << "\"Export...\"";
    QTest::newRow("learners") << 8 << "Each learner has a record of their own";
    QTest::newRow("practice") << 9 << "(Command-M)";
    // Voices a user of this program can really pick, and how.
    QTest::newRow("voice slt") << 10 << "VORBLY_SPEECH_VOICE=slt";
    QTest::newRow("voice kal16") << 10 << "VORBLY_SPEECH_VOICE=kal16";
    QTest::newRow("engine") << 10 << "VORBLY_SPEECH_ENGINE=flite";
    QTest::newRow("rate in the program") << 10 << "Choose Preferences in the Edit menu";
    QTest::newRow("variables win") << 10 << "these environment variables win";
    QTest::newRow("say it slowly") << 11 << "Say It Slowly in the Shortcuts menu (Command-L)";
    QTest::newRow("lists and languages")
        << 12 << "several word lists, each in a language of its own";
    QTest::newRow("saved") << 13
                           << "The difficulty level, the applause setting (on/off) and the "
                              "Dictionary Word set are saved between sessions.";
}

void tst_HelpText::quotedSentences()
{
    QFETCH(int, paragraph);
    QFETCH(QString, sentence);
    const QStringList paragraphs = HelpText::stored().split(QLatin1String("\r\r"));
    // QStringList::value gives an empty string for an index out of range, so a missing paragraph
    // fails the check instead of crashing.
    QVERIFY2(paragraphs.value(paragraph).contains(sentence), qPrintable(sentence));
}

// Each language keeps the English shape: the same separators, no tabs, 14 paragraphs. Every other
// language also has to differ from English in every paragraph.
void tst_HelpText::shapeInEveryLanguage()
{
    QFETCH(QString, language);
    const QString text = HelpText::stored(language);
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(!text.contains(QLatin1String("\r\r\r")));
    QVERIFY(!text.startsWith(u'\r'));
    QVERIFY(!text.endsWith(u'\r'));
    QVERIFY(!text.contains(u'\t'));
    const QStringList paragraphs = text.split(QLatin1String("\r\r"));
    QCOMPARE(paragraphs.size(), 14);
    if (language == QLatin1String("en"))
        return;
    // Translated throughout: no paragraph left in English.
    const QStringList english = HelpText::stored().split(QLatin1String("\r\r"));
    for (qsizetype i = 0; i < paragraphs.size(); ++i)
        QVERIFY2(paragraphs.at(i) != english.at(i), qPrintable(paragraphs.at(i)));
    // The texts are translations of each other, not padding: none is far shorter or longer.
    QVERIFY(text.size() > english.join(QString()).size() * 8 / 10);
    QVERIFY(text.size() < english.join(QString()).size() * 14 / 10);
}

void tst_HelpText::listsAreIndentedAndLettered()
{
    QFETCH(QString, language);
    // A list item is four spaces, a letter from a to e, a dot, two spaces and then text that is
    // not blank.
    const QRegularExpression item(QStringLiteral("^    ([a-e])\\.  \\S"));
    int lists = 0;
    QList<int> lengths;
    for (const QString &paragraph : HelpText::stored(language).split(QLatin1String("\r\r"))) {
        const QStringList lines = paragraph.split(u'\r');
        // A paragraph with no single CR inside it is prose, not a list.
        if (lines.size() == 1)
            continue;
        ++lists;
        lengths.append(int(lines.size()) - 1);
        QVERIFY(lines.first().endsWith(u':'));
        for (int i = 1; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = item.match(lines.at(i));
            QVERIFY2(match.hasMatch(), qPrintable(lines.at(i)));
            QCOMPARE(match.captured(1), QString(QChar(u'a' + (i - 1))));
        }
    }
    // Exactly two lists in every language, in this order: five levels, then three shortcuts.
    QCOMPARE(lists, 2);
    // The five levels and the three shortcuts.
    QCOMPARE(lengths, (QList<int>{5, 3}));
}

void tst_HelpText::sentencesAreSeparatedByTwoSpaces()
{
    QFETCH(QString, language);
    const QString text = HelpText::stored(language);
    // A colon goes on with a capital in English only; German nouns are capitalised anyway.
    const QRegularExpression oneSpace(language == QLatin1String("en")
                                          ? QStringLiteral("[.!?:] [A-Z]")
                                          : QStringLiteral("[.!?] \\p{Lu}"));
    // On a match, the captured text shows where the single space is.
    QVERIFY2(!oneSpace.match(text).hasMatch(), qPrintable(oneSpace.match(text).captured()));
    // Three or more spaces after a character that is not whitespace fail. The four-space list
    // indents pass because they follow a CR, which \S does not match.
    const QRegularExpression threeSpaces(QStringLiteral("\\S   +"));
    QVERIFY(!threeSpaces.match(text).hasMatch());
}

void tst_HelpText::sameFactsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("fact");

    // What stays the same in every language: names of files, variables, voices and keys.
    const QString modifier[] = {QStringLiteral("Command-"), QStringLiteral("Strg+"),
                                QStringLiteral("Ctrl+")};
    for (const QString &language : HelpText::languages()) {
        // The modifier key depends on the language: "Command-" for English, "Strg+" for German and
        // "Ctrl+" for any other. For German the "new word" row therefore expects "a.  Strg+N".
        const QString key = language == QLatin1String("en")   ? modifier[0]
                            : language == QLatin1String("de") ? modifier[1]
                                                              : modifier[2];
        const auto row = [&language](const char *name, int paragraph, const QString &fact) {
            // Row names join the language and the fact, as in "de suffix", so each fact can be
            // reported per language.
            QTest::addRow("%s %s", qPrintable(language), name) << language << paragraph << fact;
        };
        row("suffix", 1, QStringLiteral(".txt"));
        row("new word", 5, QStringLiteral("a.  ") + key + u'N');
        row("say again", 5, QStringLiteral("b.  ") + key + u'A');
        row("show word", 5, QStringLiteral("c.  ") + key + u'S');
        row("progress", 7, u'(' + key + QStringLiteral("R)"));
        row("export", 7, QStringLiteral("CSV"));
        row("practice", 9, u'(' + key + QStringLiteral("M)"));
        row("engine", 10, QStringLiteral("VORBLY_SPEECH_ENGINE=flite"));
        row("voice slt", 10, QStringLiteral("VORBLY_SPEECH_VOICE=slt"));
        row("voice kal16", 10, QStringLiteral("VORBLY_SPEECH_VOICE=kal16"));
        row("say slowly", 11, u'(' + key + QStringLiteral("L)"));
        row("on/off", 13, QStringLiteral("/"));
    }
}

void tst_HelpText::sameFactsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, paragraph);
    QFETCH(QString, fact);
    const QStringList paragraphs = HelpText::stored(language).split(QLatin1String("\r\r"));
    // A failure prints the whole paragraph, so the missing fact can be seen in context.
    QVERIFY2(paragraphs.value(paragraph).contains(fact), qPrintable(paragraphs.value(paragraph)));
}

void tst_HelpText::wordCountIsTheLanguagesOwnSet_data()
{
    // English keeps its wording; the others name the size of their own language's set, the
    // one a first start on such a desktop plays.
    languageRows(false);
}

void tst_HelpText::wordCountIsTheLanguagesOwnSet()
{
    QFETCH(QString, language);
    const QString paragraph = HelpText::stored(language).split(QLatin1String("\r\r")).value(1);
    // "über 25.000", "plus de 27\u00a0000": the thousands below the set's size.
    const QRegularExpression count(QStringLiteral("(\\d+)[.\\x{a0}]000 "));
    const QRegularExpressionMatch match = count.match(paragraph);
    QVERIFY2(match.hasMatch(), qPrintable(paragraph));
    QCOMPARE(match.captured(1).toInt(), int(BuiltInSets::words(language).size() / 1000));
}

void tst_HelpText::captionsAsTheWindowsShowThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context"); // empty: any
    QTest::addColumn<QString>("caption");

    // The buttons, windows and menus the help names, by the class that shows them.
    const char *const captions[][2] = {
        {"MainWindow", "New Word"},
        {"MainWindow", "Enter"},
        {"MainWindow", "Say It Again"},
        {"MainWindow", "Show Word"},
        {"MainWindow", "Correct"},
        {"Levels", "Easy"},
        {"Levels", "Medium"},
        {"Levels", "Hard"},
        {"Levels", "Hardest"},
        {"Levels", "Mixed"},
        {"", "Word Maintenance"},
        {"ProgressWindow", "Export..."},
        {"SpeechSettingsDialog", "Try"},
        {"", "&File"},
        {"", "&Edit"},
        {"", "Shortcuts"},
        {"", "Applause"},
        {"", "Progress..."},
        {"", "Learners..."},
        {"", "Preferences..."},
        {"", "Say it Again"},
        {"", "Say It Slowly"},
        {"", "Practice Missed Words"},
    };
    for (const QString &language : HelpText::languages()) {
        if (language == QLatin1String("en"))
            continue;
        for (const auto &caption : captions) {
            QTest::addRow("%s %s", qPrintable(language), caption[1])
                << language << QString::fromLatin1(caption[0]) << QString::fromLatin1(caption[1]);
        }
    }
}

void tst_HelpText::captionsAsTheWindowsShowThem()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, caption);
    // VORBLY_TRANSLATIONS_DIR is joined to the literal by string-literal concatenation. A missing
    // .ts file skips the row rather than failing it.
    const QString tsFile = QStringLiteral(VORBLY_TRANSLATIONS_DIR "/vorbly_%1.ts").arg(language);
    if (!QFile::exists(tsFile))
        QSKIP("this tree has no translations of the interface");
    const QStringList translated = translations(tsFile, context, caption);
    // A caption the interface does not translate yet skips the row. Otherwise every distinct
    // translation found must appear in the help, as quoted() shapes it.
    if (translated.isEmpty())
        QSKIP("the interface does not translate this caption yet");
    const QString help = HelpText::stored(language);
    for (const QString &translation : translated)
        QVERIFY2(help.contains(quoted(translation)), qPrintable(quoted(translation)));
}

// Locale names are reduced to a two-letter code; an encoding, a modifier and case are ignored.
// Names that give no translated help, such as "C", an empty name, "sv_SE" or the three-letter
// "deu", give the English text.
void tst_HelpText::languageFromLocaleName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");

    QTest::newRow("code") << "de"
                          << "de";
    QTest::newRow("locale") << "fr_FR"
                            << "fr";
    QTest::newRow("locale with encoding") << "es_ES.UTF-8"
                                          << "es";
    QTest::newRow("modifier") << "nl_BE@euro"
                              << "nl";
    QTest::newRow("BCP 47") << "pt-BR"
                            << "pt";
    QTest::newRow("upper case") << "IT"
                                << "it";
    QTest::newRow("English") << "en_GB"
                             << "en";
    QTest::newRow("C") << "C"
                       << "en";
    QTest::newRow("empty") << ""
                           << "en";
    QTest::newRow("without a translation") << "sv_SE"
                                           << "en";
    QTest::newRow("longer code") << "deu"
                                 << "en";
}

void tst_HelpText::languageFromLocaleName()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    // English is compared against stored() with no argument, the default text.
    const QString expected =
        language == QLatin1String("en") ? HelpText::stored() : HelpText::stored(language);
    QCOMPARE(HelpText::stored(name), expected);
    // A row expecting another language fails if stored() fell back to English for it, and an
    // English row fails if it did not.
    QCOMPARE(expected == HelpText::stored(), language == QLatin1String("en"));
}

void tst_HelpText::displayConversion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("back");

    // Each CR becomes a line feed for display. A CRLF pair shows as one line break and so comes
    // back as a single CR, not as CRLF.
    QTest::newRow("CR") << "a\r\rb"
                        << "a\n\nb"
                        << "a\r\rb";
    QTest::newRow("CRLF") << "a\r\nb"
                          << "a\nb"
                          << "a\rb";
    QTest::newRow("no breaks") << "a b"
                               << "a b"
                               << "a b";
    // The whole help text has to survive a round trip: CRs become line feeds, then line feeds
    // become CRs again.
    QTest::newRow("help text") << HelpText::stored()
                               << QString(HelpText::stored()).replace(u'\r', u'\n')
                               << HelpText::stored();
}

void tst_HelpText::displayConversion()
{
    QFETCH(QString, stored);
    QFETCH(QString, display);
    QFETCH(QString, back);
    QCOMPARE(HelpText::toDisplay(stored), display);
    QCOMPARE(HelpText::fromDisplay(display), back);
}

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, with no display.
QTEST_GUILESS_MAIN(tst_HelpText)
#include "tst_helptext.moc"

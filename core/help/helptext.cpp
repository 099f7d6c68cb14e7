// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/help/helptext.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace HelpText {

// Built once on first call from a static list and joined, so every call returns the same English
// text.
QString stored()
{
    // One entry per line; an empty entry is the blank line between paragraphs.
    static const QStringList lines = {
        QStringLiteral("Vorbly was developed to help you practice your spelling abilities."),
        QString(),
        QStringLiteral(
            "When Vorbly is first launched it uses its default dictionary of over 47,000 "
            "words.  You can revise this dictionary in the Word Maintenance window, which you "
            "open from the menu bar: add words or delete words.  You can also use your own "
            "set of words (clear the table and add your words) or load a plain text file of "
            "words, and you can save the word list to a plain text file.  Such a file holds "
            "one word per line and is saved with a \".txt\" suffix."),
        QString(),
        QStringLiteral("There are five levels of difficulty:"),
        QStringLiteral("    a.  Easy - Uses only words with three letters"),
        QStringLiteral("    b.  Medium - Uses words with four to six letters"),
        QStringLiteral("    c.  Hard - Uses words with seven to ten letters"),
        QStringLiteral("    d.  Hardest - Uses words with more than ten letters"),
        QStringLiteral("    e.  Mixed - Uses all dictionary words"),
        QString(),
        QStringLiteral(
            "To play, press the \"Get New Word\" button to hear a random word.  Type the word "
            "and click the \"Enter\" button.  A correct spelling is answered with applause, a "
            "wrong one with a prompt to try again.  After three incorrect entries the word is "
            "displayed for a short time.  You may then try again or get a new word.  The "
            "\"Say It Again\" button speaks the word again, and the \"Show Word\" button shows "
            "the word (word disappears after three seconds)."),
        QString(),
        QStringLiteral("If you turn applause off in the Applause menu, a correct spelling "
                       "shows \"Correct\" for a short time instead."),
        QString(),
        QStringLiteral("Three keyboard shortcuts are provided:"),
        QStringLiteral("    a.  Command-N for New Word"),
        QStringLiteral("    b.  Command-A for Say it Again"),
        QStringLiteral("    c.  Command-S for Show Word"),
        QString(),
        QStringLiteral(
            "Vorbly keeps a record of every word you finish: when it was asked, whether you "
            "spelled it right and at which try, or whether it was shown, and what you typed.  "
            "If you do not understand a word, show it with the \"Show Word\" button, or skip "
            "it by asking for a new word."),
        QString(),
        QStringLiteral(
            "Choose Progress in the File menu (Command-R) to see how you are doing: the words "
            "of today and of this week and how many you spelled right at the first try, a "
            "chart of the last four weeks, and the words you miss most often with what you "
            "typed.  \"Export...\" saves your record as a CSV file for a spreadsheet.  The "
            "record stays on this computer."),
        QString(),
        QStringLiteral(
            "Several learners can share Vorbly.  Choose Learners in the File menu to add a "
            "learner, to choose who is playing, or to rename or delete a learner.  Each "
            "learner has a record of their own; the word list and the settings are shared."),
        QString(),
        QStringLiteral(
            "Choose Practice Missed Words in the Shortcuts menu (Command-M) and \"New Word\" "
            "asks the words you have missed that are due, those you are least likely to "
            "remember first, whatever their length.  A missed word comes back at once; each "
            "time you spell it right at the first try it waits longer before it is asked "
            "again, until the day you are likely to forget it."),
        QString(),
        QStringLiteral(
            "Words are easier to follow when they are spoken slowly.  Choose Preferences in "
            "the Edit menu to set the speaking rate to slow, the volume, and the voice: "
            "\"Try\" lets you hear a choice before you keep it with OK.  Two good choices are "
            "the flite voices \"slt\" and \"kal16\".  You can also start Vorbly with "
            "VORBLY_SPEECH_ENGINE=flite and VORBLY_SPEECH_VOICE=slt, or "
            "VORBLY_SPEECH_VOICE=kal16; these environment variables win over the choice in "
            "Preferences."),
        QString(),
        QStringLiteral(
            "Choose Say It Slowly in the Shortcuts menu (Command-L) to hear the word again, "
            "more slowly than your speaking rate."),
        QString(),
        QStringLiteral(
            "Vorbly's default word set is in the language of your desktop when that is "
            "English (American or British spelling), German, French, Spanish, Italian, "
            "Portuguese or Dutch, and in English otherwise.  You "
            "can keep several word lists, each in a language of its own.  In the Word "
            "Maintenance window, choose the list to play, make a new list, rename, delete or "
            "import one, and set a list's language, which chooses its default word set and "
            "the voice that says its words."),
        QString(),
        QStringLiteral("The difficulty level, the applause setting (on/off) and the "
                       "Dictionary Word set are saved between sessions."),
    };
    // Carriage returns go only between entries, so the text has no final line end and each empty
    // entry gives two in a row; for example {"a", "", "b"} becomes "a\r\rb".
    return lines.join(QChar(u'\r'));
}

QStringList languages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
            QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("nl")};
}

QString stored(const QString &language)
{
    // "de_AT.UTF-8@euro", "pt-BR" and "nl" all name the language by their first part.
    const qsizetype end = language.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    // With no separator, indexOf gives -1 and left(-1) keeps the whole string, so "nl" stays "nl"
    // and "pt-BR" becomes "pt"; a name that begins with a separator gives an empty code, which is
    // not listed.
    const QString code = language.left(end).toLower();
    // English and any unlisted code, such as "c" from the "C" locale, take the built-in text
    // without reading a file.
    if (code == QLatin1String("en") || !languages().contains(code))
        return stored();
    // The translations are kept as text files, one stored line per line, as a translator
    // writes them; the English text above stays in the code.
    QFile file(QStringLiteral(":/help/help_%1.txt").arg(code));
    // A missing or unreadable translation resource also falls back to English.
    if (!file.open(QIODevice::ReadOnly))
        return stored();
    QString text = QString::fromUtf8(file.readAll());
    // CRLF is folded first, so a file saved with Windows line ends gives one break per line
    // instead of two, which would read as a blank line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Trailing breaks are dropped so that, like the English text, the result has no final line
    // end; "A\nB\n\n" ends as "A\rB".
    while (text.endsWith(u'\n'))
        text.chop(1);
    // Remaining LFs become the stored carriage returns; lone CRs already in the file stay as they
    // are.
    text.replace(u'\n', u'\r');
    return text;
}

QString toDisplay(const QString &text)
{
    // CRLF must be folded before lone CRs are replaced: the other order would turn "\r\n" into
    // "\n\n", an extra blank line.
    QString display = text;
    display.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    display.replace(u'\r', u'\n');
    return display;
}

QString fromDisplay(const QString &text)
{
    // The reverse of toDisplay: "a\n\nb" returns as "a\r\rb", so a stored text that uses only CRs
    // comes back unchanged through a display round trip.
    QString stored = text;
    // CRLF is folded to one CR first, so it stays a single break instead of becoming two.
    stored.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    stored.replace(u'\n', u'\r');
    // QTextDocument hands paragraph breaks back as U+2029 in some paths.
    stored.replace(QChar::ParagraphSeparator, u'\r');
    // A line separator also becomes a full CR line end, so the stored text keeps no soft breaks.
    stored.replace(QChar::LineSeparator, u'\r');
    return stored;
}

} // namespace HelpText

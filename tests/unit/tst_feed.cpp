// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/update/feed.h"
#include "core/version.h"

#include <QTest>

// Checks Feed, which reads the update feed: the text of a named element, the version, description
// and free flag, the comparison of a version text with the running version, and the texts offered
// to the user.
class tst_Feed : public QObject {
    Q_OBJECT

private slots:
    void returnValue_data();
    void returnValue();
    void exampleLayouts_data();
    void exampleLayouts();
    void freeFlag_data();
    void freeFlag();
    void isCurrentVersion_data();
    void isCurrentVersion();
    void runningVersionIsCurrent();
    void offerMessage_data();
    void offerMessage();
    void shownText_data();
    void shownText();
    void communicationError_data();
    void communicationError();
};

// How returnValue finds an element: tag names match in any letter case and the first plain element
// wins. The text between the tags comes back untouched, with no trimming, entity decoding or
// removal of inner markup.
void tst_Feed::returnValue_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "<CurrentVersion>1.6.0</CurrentVersion>"
                           << "CurrentVersion"
                           << "1.6.0";
    // Start and end tags may differ in case from the name and from each other.
    QTest::newRow("tags in other letter case") << "<currentversion>1.6.0</CURRENTVERSION>"
                                               << "CurrentVersion"
                                               << "1.6.0";
    QTest::newRow("two elements, first counts")
        << "<CurrentVersion>1.6.0</CurrentVersion><CurrentVersion>2.0.0</CurrentVersion>"
        << "CurrentVersion"
        << "1.6.0";
    // Spaces and the newline stay in the result; freeFlag shows the effect, where " Yes" is not
    // free.
    QTest::newRow("content not trimmed") << "<CurrentVersion> 1.6.0 \n</CurrentVersion>"
                                         << "CurrentVersion"
                                         << " 1.6.0 \n";
    QTest::newRow("multi-line description")
        << "<Description>Adds words.\r\nFixes speech.\n\n  Faster.</Description>"
        << "Description"
        << "Adds words.\r\nFixes speech.\n\n  Faster.";
    // Entities are returned as written, "&amp;" included.
    QTest::newRow("entities not decoded")
        << "<Description>Tom &amp; Jerry &lt;3 &#233;</Description>"
        << "Description"
        << "Tom &amp; Jerry &lt;3 &#233;";
    QTest::newRow("markup inside kept")
        << "<Description><b>bold</b> <a href=\"x\">y</a></Description>"
        << "Description"
        << "<b>bold</b> <a href=\"x\">y</a>";
    // Only the exact "<Name>" counts as a start tag; anything after the name, even a space, makes
    // it another tag and the result empty.
    QTest::newRow("start tag with attribute")
        << "<CurrentVersion type=\"release\">1.6.0</CurrentVersion>"
        << "CurrentVersion"
        << "";
    // The tag with an attribute is passed over and the search goes on to the plain one, so "9.9.9"
    // is never returned.
    QTest::newRow("attribute tag passed over for a plain one")
        << "<CurrentVersion "
           "type=\"beta\">9.9.9</CurrentVersion><CurrentVersion>1.6.0</CurrentVersion>"
        << "CurrentVersion"
        << "1.6.0";
    QTest::newRow("start tag with space") << "<CurrentVersion >1.6.0</CurrentVersion>"
                                          << "CurrentVersion"
                                          << "";
    // "<CurrentVersionX>" is not a start tag of CurrentVersion, and its content is not taken.
    QTest::newRow("longer name is another element")
        << "<CurrentVersionX>9</CurrentVersionX><CurrentVersion>1.6.0</CurrentVersion>"
        << "CurrentVersion"
        << "1.6.0";
    // An end tag before any start tag closes nothing; the text of the later pair is returned.
    QTest::newRow("end tag before start tag passed over")
        << "</CurrentVersion>junk<CurrentVersion>1.6.0</CurrentVersion>"
        << "CurrentVersion"
        << "1.6.0";
    QTest::newRow("missing start tag") << "1.6.0</CurrentVersion>"
                                       << "CurrentVersion"
                                       << "";
    // Without a start tag of its own the element yields nothing, even with other elements and
    // plenty of text ahead of the end tag.
    QTest::newRow("missing start tag, end tag far in")
        << "<Description>long enough text here</Description>1.6.0</CurrentVersion>"
        << "CurrentVersion"
        << "";
    QTest::newRow("missing end tag") << "<CurrentVersion>1.6.0"
                                     << "CurrentVersion"
                                     << "";
    // An end tag of a different element does not close this one.
    QTest::newRow("end tag of another element only") << "<CurrentVersion>1.6.0</Description>"
                                                     << "CurrentVersion"
                                                     << "";
    QTest::newRow("empty content") << "<Free></Free>"
                                   << "Free"
                                   << "";
    QTest::newRow("empty document") << ""
                                    << "Free"
                                    << "";
    // A page with none of the elements gives empty text; offerMessage_data shows what an empty
    // version then looks like.
    QTest::newRow("html error page") << "<html><head><title>404 Not Found</title></head></html>"
                                     << "CurrentVersion"
                                     << "";
}

void tst_Feed::returnValue()
{
    QFETCH(QString, document);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Feed::returnValue(document, name), expected);
}

// Three layouts must read the same: one line, one element per line inside a root, and an XML
// declaration with CRLF line ends and the elements in another order. So read() finds each element
// wherever it sits.
void tst_Feed::exampleLayouts_data()
{
    QTest::addColumn<QString>("document");

    const QString elements = QStringLiteral("<CurrentVersion>1.6.0</CurrentVersion>"
                                            "<Description>Adds more words.</Description>"
                                            "<Free>Yes</Free>");
    QTest::newRow("one line") << elements;
    QTest::newRow("one per line in a root")
        << "<Updates>\n  <CurrentVersion>1.6.0</CurrentVersion>\n"
           "  <Description>Adds more words.</Description>\n  <Free>Yes</Free>\n</Updates>\n";
    QTest::newRow("after an XML declaration")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<feed>\r\n"
           "<Free>Yes</Free>\r\n<Description>Adds more words.</Description>\r\n"
           "<CurrentVersion>1.6.0</CurrentVersion>\r\n</feed>";
}

void tst_Feed::exampleLayouts()
{
    QFETCH(QString, document);
    const Feed::Contents contents = Feed::read(document);
    QCOMPARE(contents.version, QStringLiteral("1.6.0"));
    QCOMPARE(contents.description, QStringLiteral("Adds more words."));
    // free is true in every layout because the content is exactly "Yes".
    QVERIFY(contents.free);
}

// The flag is true only when the content is "yes" in some letter case with nothing around it. A
// missing element, an empty one or one without an end tag gives false.
void tst_Feed::freeFlag_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("free");

    QTest::newRow("Yes") << "<Free>Yes</Free>" << true;
    QTest::newRow("yes") << "<Free>yes</Free>" << true;
    QTest::newRow("YES") << "<Free>YES</Free>" << true;
    QTest::newRow("element name in other case") << "<FREE>Yes</free>" << true;
    QTest::newRow("No") << "<Free>No</Free>" << false;
    QTest::newRow("space before Yes") << "<Free> Yes</Free>" << false;
    QTest::newRow("space after Yes") << "<Free>Yes </Free>" << false;
    QTest::newRow("empty") << "<Free></Free>" << false;
    QTest::newRow("missing") << "<CurrentVersion>1.6.0</CurrentVersion>" << false;
    QTest::newRow("no end tag") << "<Free>Yes" << false;
}

void tst_Feed::freeFlag()
{
    QFETCH(QString, document);
    QFETCH(bool, free);
    QCOMPARE(Feed::read(document).free, free);
}

// For the running version 1.5.0 the text is split at '.', and each field is read as the ASCII
// digits at its start. A field that is missing or has no leading digit counts as 0, and fields
// after the third are ignored. So "1.05.00" reads as 1, 5, 0 and matches, while "1.5.1" does not.
void tst_Feed::isCurrentVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("bug");
    QTest::addColumn<bool>("current");

    // All rows built through this lambda compare against 1.5.0.
    auto row = [](const char *name, const char *text, bool current) {
        QTest::newRow(name) << QString::fromUtf8(text) << 1 << 5 << 0 << current;
    };
    row("1.5.0", "1.5.0", true);
    row("1.5, third field missing", "1.5", true);
    row("1.05.00, leading zeros", "1.05.00", true);
    row("1.5.0.9, fourth field ignored", "1.5.0.9", true);
    row("1.5.0 and a space", "1.5.0 ", true);
    row("1.5.0 and a newline", "1.5.0\n", true);
    row("1.5b.0, letters after the number", "1.5b.0", true);
    row("1.5., empty third field", "1.5.", true);
    row("1.5.x, third field not a number", "1.5.x", true);
    // A minus sign is not a digit, so "-0" counts as 0 and still equals the bug number 0.
    row("1.5.-0, sign is no number", "1.5.-0", true);
    row("1.5.1", "1.5.1", false);
    row("1.6.0", "1.6.0", false);
    row("2.0.0", "2.0.0", false);
    row("1.4.9, older", "1.4.9", false);
    row("0.9.9, older", "0.9.9", false);
    // A prefix before the first digits stops the text matching: "v1.5.0", " 1.5.0" and "+1.5.0"
    // all fail.
    row("v1.5.0", "v1.5.0", false);
    row("leading space", " 1.5.0", false);
    row("leading plus", "+1.5.0", false);
    row("1, minor missing", "1", false);
    row("empty", "", false);
    // Digits outside ASCII do not count, so the first field does not read as 1.
    row("1.5.0 with fullwidth digits", "\xef\xbc\x91.5.0", false);
    // A first field far beyond the range of int does not read as 1.
    row("huge number", "100000000000000000000000000000.5.0", false);
    row("html page", "<html>", false);

    // The rows below vary the running version as well.
    QTest::newRow("2 is 2.0.0") << "2" << 2 << 0 << 0 << true;
    // Empty text reads as 0.0.0.
    QTest::newRow("0.0.0 from empty text") << "" << 0 << 0 << 0 << true;
    QTest::newRow("10.20.30") << "10.20.30" << 10 << 20 << 30 << true;
    // Fields are compared as numbers, so 3 is not 30.
    QTest::newRow("10.20.3 is not 10.20.30") << "10.20.3" << 10 << 20 << 30 << false;
    // A field at the int maximum, 2147483647, is read exactly.
    QTest::newRow("large field") << "1.2147483647.0" << 1 << 2147483647 << 0 << true;
}

void tst_Feed::isCurrentVersion()
{
    QFETCH(QString, text);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, bug);
    QFETCH(bool, current);
    QCOMPARE(Feed::isCurrentVersion(text, major, minor, bug), current);
}

// Ties the Version constants together: the ShortVersion text must read back as the three numbers.
void tst_Feed::runningVersionIsCurrent()
{
    // The version shown to the user must read back as the running version, or every check
    // would offer this very release.
    QVERIFY(Feed::isCurrentVersion(QString::fromLatin1(Version::ShortVersion),
                                   Version::MajorVersion, Version::MinorVersion,
                                   Version::BugVersion));
}

// The free flag changes two parts of the offer: "free upgrade" with "this update", or "paid
// upgrade" with "the trial version". Both version texts are inserted as given.
void tst_Feed::offerMessage_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << "1.6.0"
                          << "1.5.0" << true
                          << "Version 1.6.0 is now available. (You are using version 1.5.0.) "
                             "This is a free upgrade. Would you like to automatically download "
                             "this update (using your web browser)?";
    QTest::newRow("paid") << "2.0.0"
                          << "1.5.0" << false
                          << "Version 2.0.0 is now available. (You are using version 1.5.0.) "
                             "This is a paid upgrade. Would you like to automatically download "
                             "the trial version (using your web browser)?";
    // An empty version is inserted as nothing, which leaves two spaces after "Version".
    QTest::newRow("empty version from an error page")
        << ""
        << "1.5.0" << false
        << "Version  is now available. (You are using version 1.5.0.) "
           "This is a paid upgrade. Would you like to automatically download "
           "the trial version (using your web browser)?";
}

void tst_Feed::offerMessage()
{
    QFETCH(QString, version);
    QFETCH(QString, running);
    QFETCH(bool, free);
    QFETCH(QString, expected);
    QCOMPARE(Feed::offerMessage(version, running, free), expected);
    // The title is the same for every offer.
    QCOMPARE(Feed::offerTitle(), QStringLiteral("New version available!"));
}

// The code is appended in decimal after "(Code: ", with its minus sign when negative.
void tst_Feed::communicationError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    const QString start = QStringLiteral(
        "There was a communication error with the website. Please try again later. (Code: ");
    QTest::newRow("5") << 5 << start + "5)";
    QTest::newRow("refused") << 1 << start + "1)";
    QTest::newRow("negative") << -12 << start + "-12)";
    // The text shows 1001 for BodyTooLargeCode, so this row also fixes that constant's value.
    QTest::newRow("body too large") << Feed::BodyTooLargeCode << start + "1001)";
}

void tst_Feed::communicationError()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(Feed::communicationError(code), expected);
}

// The shown text is cut to at most thirty lines and at most 3000 characters. When either limit
// cuts something off, the ellipsis U+2026 is appended; text exactly at a limit is left as it is.
void tst_Feed::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Thirty lines joined by 29 newlines.
    const QString thirty = QStringList(30, "line").join('\n');
    QTest::newRow("short, unchanged") << "Adds more words.\nFixes a bug."
                                      << "Adds more words.\nFixes a bug.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("thirty lines, unchanged") << thirty << thirty;
    // The thirty-first line is dropped with the newline before it, so the ellipsis follows the
    // thirtieth line directly.
    QTest::newRow("thirty-one lines, cut") << thirty + "\nmore" << thirty + QChar(0x2026);
    // A hundred thousand one-letter lines come down to the first thirty and the ellipsis.
    QTest::newRow("a hundred thousand lines")
        << QStringList(100000, "x").join('\n') << QStringList(30, "x").join('\n') + QChar(0x2026);
    // A single line of 1,048,576 characters is cut to its first 3000.
    QTest::newRow("one long line")
        << QString(1024 * 1024, 'a') << QString(3000, 'a') + QChar(0x2026);
    // One line of exactly 3000 characters is at the limit, so no ellipsis is added.
    QTest::newRow("exactly 3000 characters") << QString(3000, 'a') << QString(3000, 'a');
}

void tst_Feed::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Feed::shownText(text), shown);
}

QTEST_GUILESS_MAIN(tst_Feed)
#include "tst_feed.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The game started on a settings file or a dictionary damaged in the ways a disk, an editor
// or another program can damage them: it starts, reads what the format allows, and plays.

#include "app/app.h"
#include "core/game/game.h"
#include "core/io/textfile.h"
#include "core/words/defaultwords.h"
#include "core/words/wordlist.h"
#include "fakes.h"
#include "testfiles.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// How a damaged file is made: its bytes, or a kind that bytes cannot say. The readers'
// own tests refuse every file that is not a regular one of a bounded size (a FIFO, a
// folder, a device, a huge file); here one such file shows what the game does with it.
// A link to a device of our own (a copy of /dev/zero's node): were it ever written
// through, nothing outside the test would be harmed.
const QString Device = QStringLiteral("link to a device");

bool makeFile(const QString &path, const QString &kind, const QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == Device) {
        const QByteArray device = native + ".zero";
        return ::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0 &&
               ::symlink(device.constData(), native.constData()) == 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// What stands at the path now, in a form a comparison can show.
QByteArray describe(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "<missing>";
    if (S_ISLNK(info.st_mode)) {
        struct stat target {};
        const bool device =
            ::stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISCHR(target.st_mode);
        return device ? "<link to a device>" : "<link>";
    }
    return bytesOf(path);
}

} // namespace

class tst_DamagedPrefs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void damagedSettingsFile_data();
    void damagedSettingsFile();
    void damagedDictionary_data();
    void damagedDictionary();

private:
    QString folder() const { return m_home->filePath(QStringLiteral("vorbly")); }
    QString prefs(const QString &name) const { return folder() + u'/' + name; }
    MainWindow *start();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<App> m_app;
};

void tst_DamagedPrefs::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkpath(folder()));
    m_fakes = std::make_unique<Fakes>();
}

void tst_DamagedPrefs::cleanup()
{
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fakes.reset();
    m_home.reset();
}

MainWindow *tst_DamagedPrefs::start()
{
    m_app = std::make_unique<App>(std::make_unique<SystemRandom>(), folder());
    m_app->start();
    return m_app->mainWindow();
}

void tst_DamagedPrefs::damagedSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("applause");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QByteArray>("written"); // what stands there after the close

    const QString bytes;
    // Unreadable files count as a new one: the first start's values.
    const QPoint fresh(20, 50);
    const QByteArray freshFile("Easy\nTrue\n20\n50\n");
    // Missing lines read as empty: no level, applause on, 0 (placed at 10, 50).
    QTest::newRow("empty") << bytes << QByteArray() << int(Level::Easy) << true << QPoint(10, 50)
                           << QByteArray("Easy\nTrue\n0\n0\n");
    QTest::newRow("truncated in line 2")
        << bytes << QByteArray("Hardest\nTr") << int(Level::Hardest) << false << QPoint(10, 50)
        << QByteArray("Hardest\nFalse\n0\n0\n");
    QTest::newRow("CRLF") << bytes << QByteArray("Medium\r\nFalse\r\n300\r\n200\r\n")
                          << int(Level::Medium) << false << QPoint(300, 200)
                          << QByteArray("Medium\nFalse\n300\n200\n");
    QTest::newRow("byte-order mark")
        << bytes << QByteArray("\xEF\xBB\xBFHard\nTrue\n30\n60\n") << int(Level::Hard) << true
        << QPoint(30, 60) << QByteArray("Hard\nTrue\n30\n60\n");
    QTest::newRow("extra lines") << bytes << QByteArray("Mixed\nFalse\n40\n70\nHardest\n\n-1\n")
                                 << int(Level::Mixed) << false << QPoint(40, 70)
                                 << QByteArray("Mixed\nFalse\n40\n70\n");
    QTest::newRow("overlong numbers")
        << bytes << QByteArray("Easy\nTrue\n-99999999999999999999999\n000000000000000000000077\n")
        << int(Level::Easy) << true << QPoint(10, 77)
        << QByteArray("Easy\nTrue\n-2147483648\n77\n");
    QTest::newRow("NUL bytes") << bytes << QByteArray("Hard\0False\n1\n2\n", 16) << int(Level::Easy)
                               << true << fresh << freshFile;
    // Nothing but a regular file is ever replaced: this is kept, and saving fails.
    QTest::newRow("link to a device") << Device << QByteArray() << int(Level::Easy) << true << fresh
                                      << QByteArray("<link to a device>");
}

void tst_DamagedPrefs::damagedSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, level);
    QFETCH(bool, applause);
    QFETCH(QPoint, position);
    QFETCH(QByteArray, written);

    // A word for every level: no level is lowered, and each has a word to play.
    QVERIFY(TextFile::write(prefs("vorblydictionary.txt"),
                            {"cat", "horse", "elephant", "abcdefghijk"}));
    if (!makeFile(prefs("vorbly.txt"), kind, bytes)) {
        QVERIFY(kind == Device);
        QSKIP("a device node can be made by root only");
    }

    MainWindow *main = start();
    QCOMPARE(m_fakes->messages.shown, QStringList());
    QCOMPARE(int(m_app->game().level()), level);
    QVERIFY(main->levelButton(Level(level))->isChecked());
    QCOMPARE(m_app->game().applause(), applause);
    QCOMPARE(main->pos(), position);

    // The game goes on.
    main->newWordButton()->click();
    QCOMPARE(m_fakes->speech.spoken.size(), 1);

    // Closing replaces a damaged file with a whole settings file; what is not a file at
    // all is left alone, and the user told so.
    main->close();
    QCOMPARE(describe(prefs("vorbly.txt")), written);
    if (written.startsWith('<')) {
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QCOMPARE(m_fakes->messages.shown.constFirst(),
                 QStringLiteral("Your settings could not be saved to %1.  It is not an ordinary "
                                "file.")
                     .arg(prefs("vorbly.txt")));
    } else {
        QCOMPARE(m_fakes->messages.shown, QStringList());
    }
}

void tst_DamagedPrefs::damagedDictionary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words"); // empty: the default set
    QTest::addColumn<bool>("told");         // once, at the start

    // The learner changes nothing: whatever the file holds, it is kept as it is.
    const QString bytes;
    QTest::newRow("CRLF") << bytes << QByteArray("owl\r\ncat\r\n") << QStringList{"owl", "cat"}
                          << false;
    QTest::newRow("byte-order mark")
        << bytes << QByteArray("\xEF\xBB\xBFowl\ncat\n") << QStringList{"owl", "cat"} << false;
    QTest::newRow("truncated in a line")
        << bytes << QByteArray("owl\ncat\nzeb") << QStringList{"owl", "cat", "zeb"} << false;
    // That line is not UTF-8 any more, so it is read as Latin-1: every byte is kept as a
    // letter.
    QTest::newRow("truncated in a letter")
        << bytes << QByteArray("owl\ncaf\xC3") << QStringList{"owl", QStringLiteral("caf\u00C3")}
        << true;
    QTest::newRow("one 10 MB line") << bytes << QByteArray(10 * 1000 * 1000, 'a') + "\ncat\n"
                                    << QStringList{"cat"} << true;
    QTest::newRow("NUL bytes") << bytes << QByteArray("owl\0cat\n", 8) << QStringList() << true;
    QTest::newRow("link to a device") << Device << QByteArray() << QStringList() << true;
}

void tst_DamagedPrefs::damagedDictionary()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(bool, told);

    QVERIFY(TextFile::write(prefs("vorbly.txt"), {"Mixed", "True", "20", "50"}));
    const QString path = prefs("vorblydictionary.txt");
    if (!makeFile(path, kind, bytes)) {
        QVERIFY(kind == Device);
        QSKIP("a device node can be made by root only");
    }
    const QByteArray before = describe(path);

    MainWindow *main = start();
    const WordList &list = m_app->game().words();
    QCOMPARE(m_fakes->messages.shown.size(), told ? 1 : 0);
    if (told) {
        QVERIFY2(m_fakes->messages.shown.constFirst().contains(path),
                 qPrintable(m_fakes->messages.shown.constFirst()));
    }
    // The default set stands in for a file that cannot be read.
    QCOMPARE(list.words(), words.isEmpty() ? defaultWordSet() : words);

    main->newWordButton()->click();
    QCOMPARE(m_fakes->speech.spoken.size(), 1);
    QVERIFY(list.words().contains(m_fakes->speech.spoken.constFirst()));

    main->close();
    QCOMPARE(m_fakes->messages.shown.size(), told ? 1 : 0);
    QCOMPARE(describe(path), before);
}

QTEST_MAIN(tst_DamagedPrefs)
#include "tst_damagedprefs.moc"

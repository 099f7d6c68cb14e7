// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail in the middle of a game: a full disk, a read-only preferences folder, a
// file where that folder should be. Each case runs in a private mount namespace on a tiny
// disk of its own: the user is told once for each file, the list in memory and the old
// files stay whole, the game goes on, and once the fault is gone the next save keeps
// everything.

#include "app/app.h"
#include "core/game/game.h"
#include "core/words/wordlist.h"
#include "fakes.h"
#include "testfiles.h"
#include "tinydisk.h"
#include "ui/mainwindow.h"
#include "ui/wordlistwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/mount.h>

namespace {

const QByteArray OldSettings("Hard\nFalse\n30\n60\n");
const QByteArray OldWords("cat\ndog\nelephant\nhorse\n");

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList messagesAbout(const QStringList &shown, const QString &what)
{
    QStringList found;
    for (const QString &message : shown)
        if (message.contains(what))
            found.append(message);
    return found;
}

} // namespace

class tst_SaveFaults : public QObject {
    Q_OBJECT

private slots:
    void failedSavesMidGame_data();
    void failedSavesMidGame();
};

void tst_SaveFaults::failedSavesMidGame_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("full disk") << "full";
    QTest::newRow("read-only preferences folder") << "read-only";
    QTest::newRow("a file where the preferences folder was") << "file";
}

void tst_SaveFaults::failedSavesMidGame()
{
    QFETCH(QString, fault);

    VORBLY_ON_TINY_DISK("256k");
    const QString disk = TinyDisk::folder();

    // Inside the private mount namespace, on a 256 KiB disk.
    const QString folder = disk + QStringLiteral("/vorbly");
    const QString settings = folder + QStringLiteral("/vorbly.txt");
    const QString dictionary = folder + QStringLiteral("/vorblydictionary.txt");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeBytes(settings, OldSettings));
    QVERIFY(writeBytes(dictionary, OldWords));

    Fakes fakes;
    // The learners' record lives in the data folder, away from the faulty one.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    App app(std::make_unique<SystemRandom>(), folder,
            data.filePath(QStringLiteral("progress.sqlite")));
    app.start();
    MainWindow *main = app.mainWindow();
    WordListWindow *wordList = app.showWordList();
    QCOMPARE(app.game().level(), Level::Hard);
    QVERIFY(main->levelButton(Level::Hard)->isChecked());
    QCOMPARE(fakes.messages.shown, QStringList());

    // The fault strikes while the game runs.
    const QString filler = disk + QStringLiteral("/filler");
    const QString movedFolder = folder + QStringLiteral(".moved");
    const QByteArray nativeFolder = QFile::encodeName(folder);
    if (fault == QLatin1String("full")) {
        QFile file(filler);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (file.write(block) == block.size() && file.flush()) {
        }
    } else if (fault == QLatin1String("read-only")) {
        QCOMPARE(
            ::mount(nativeFolder.constData(), nativeFolder.constData(), nullptr, MS_BIND, nullptr),
            0);
        QCOMPARE(::mount(nullptr, nativeFolder.constData(), nullptr,
                         MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
                 0);
    } else {
        QVERIFY(QDir().rename(folder, movedFolder));
        QVERIFY(writeBytes(folder, "not a folder\n"));
    }
    const QString oldFolder = fault == QLatin1String("file") ? movedFolder : folder;

    // Every added word is saved at once: both saves fail, the user hears of it once.
    for (const char *word : {"zebra", "quail"}) {
        wordList->newWordField()->setText(QLatin1String(word));
        wordList->addButton()->click();
    }
    const QStringList words{"cat", "dog", "elephant", "horse", "quail", "zebra"};
    QCOMPARE(app.game().words().words(), words);
    QStringList aboutWords = messagesAbout(fakes.messages.shown, QStringLiteral("word list"));
    QCOMPARE(aboutWords.size(), 1);
    qInfo("%s", qPrintable(aboutWords.constFirst()));
    QVERIFY(aboutWords.constFirst().startsWith(
        QStringLiteral("Your word list could not be saved to %1.  ").arg(dictionary)));

    // The settings, saved twice: told once.
    main->levelButton(Level::Medium)->click();
    app.game().setApplause(true);
    QVERIFY(!app.game().saveSettings());
    QVERIFY(!app.game().saveSettings());
    QStringList aboutSettings = messagesAbout(fakes.messages.shown, QStringLiteral("settings"));
    QCOMPARE(aboutSettings.size(), 1);
    qInfo("%s", qPrintable(aboutSettings.constFirst()));
    QVERIFY(aboutSettings.constFirst().startsWith(
        QStringLiteral("Your settings could not be saved to %1.  ").arg(settings)));
    QCOMPARE(fakes.messages.shown.size(), 2);
    // Each message gives a reason after the path.
    for (const QString &message : std::as_const(fakes.messages.shown))
        QVERIFY2(message.section(QStringLiteral(".  "), 1).size() > 3, qPrintable(message));

    // The old files are whole, and nothing half-written lies beside them.
    QCOMPARE(bytesOf(oldFolder + QStringLiteral("/vorbly.txt")), OldSettings);
    QCOMPARE(bytesOf(oldFolder + QStringLiteral("/vorblydictionary.txt")), OldWords);
    QCOMPARE(QDir(oldFolder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"vorbly.txt", "vorblydictionary.txt"}));

    // The game goes on: a word is picked from the list in memory, and a right answer counts.
    main->newWordButton()->click();
    QCOMPARE(fakes.speech.spoken.size(), 1);
    QVERIFY(words.contains(fakes.speech.spoken.constFirst()));
    main->answerField()->setText(fakes.speech.spoken.constFirst());
    main->enterButton()->click();
    QCOMPARE(fakes.sound.played, QList<SoundId>{SoundId::Applause});
    QCOMPARE(main->answerField()->text(), QString());
    QCOMPARE(fakes.messages.shown.size(), 2);

    // Once the fault is gone, closing the game saves everything it held.
    if (fault == QLatin1String("full"))
        QVERIFY(QFile::remove(filler));
    else if (fault == QLatin1String("read-only"))
        QCOMPARE(::umount(nativeFolder.constData()), 0);
    else
        QVERIFY(QFile::remove(folder));
    main->close();
    QCOMPARE(fakes.messages.shown.size(), 2);
    QCOMPARE(bytesOf(settings), QByteArray("Medium\nTrue\n30\n60\n"));
    QCOMPARE(bytesOf(dictionary), QByteArray("cat\ndog\nelephant\nhorse\nquail\nzebra\n"));
}

QTEST_MAIN(tst_SaveFaults)
#include "tst_savefaults.moc"

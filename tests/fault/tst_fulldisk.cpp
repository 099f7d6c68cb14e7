// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto a full disk, a real one of 64 KiB: the save fails, says so, and leaves the old
// file as it was with no half-written copy beside it.

#include "core/io/textfile.h"

#include "tinydisk.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_FullDisk : public QObject {
    Q_OBJECT

private slots:
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
};

void tst_FullDisk::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("fillFirst");
    QTest::addColumn<int>("words");

    // One write far larger than the disk comes back short, without an error.
    QTest::newRow("a list larger than the disk") << false << 30000;
    // A few bytes fail only when they reach the disk, which a buffered write would leave to
    // the commit.
    QTest::newRow("a small list on a disk already full") << true << 1;
}

void tst_FullDisk::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, fillFirst);
    QFETCH(int, words);

    VORBLY_ON_TINY_DISK("64k");
    const QString disk = TinyDisk::folder();

    const QString path = disk + QStringLiteral("/vorblydictionary.txt");
    const QStringList old{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("cat")};
    QVERIFY(TextFile::write(path, old));
    if (fillFirst) {
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    QStringList list;
    for (int i = 0; i < words; ++i)
        list.append(QStringLiteral("word%1").arg(i));
    QString error;
    QVERIFY(!TextFile::write(path, list, &error));
    QVERIFY(!error.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("cat\ndog\ncat\n"));
    QStringList expected{QStringLiteral("vorblydictionary.txt")};
    if (fillFirst)
        expected.prepend(QStringLiteral("filler"));
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

QTEST_GUILESS_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"

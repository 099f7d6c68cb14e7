// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"

#include <QTest>

// Checks TextFile::encode: each line becomes UTF-8 followed by one '\n', the last line included.
class tst_Encode : public QObject {
    Q_OBJECT

private slots:
    void linesBecomeUtf8WithLineFeeds_data();
    void linesBecomeUtf8WithLineFeeds();
};

void tst_Encode::linesBecomeUtf8WithLineFeeds_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    // The two halves of one surrogate pair, used together in one row and on separate lines in the
    // next.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    // No lines give no bytes, while a single empty line gives one '\n', so the two cases stay
    // distinct.
    QTest::newRow("no lines") << QStringList() << QByteArray();
    QTest::newRow("one empty line") << QStringList{""} << QByteArray("\n");
    QTest::newRow("words") << QStringList{"cat", "", "dog"} << QByteArray("cat\n\ndog\n");
    QTest::newRow("accents and a pair")
        << QStringList{QString::fromUtf8("caf\xC3\xA9"), QString(high) + low}
        << QByteArray("caf\xC3\xA9\n\xF0\x9F\x98\x80\n");
    // Halves of a pair on two lines stay two broken characters, never one whole one.
    QTest::newRow("pair split over two lines")
        << QStringList{QStringLiteral("a") + high, low + QStringLiteral("b")}
        << QByteArray("a?\n?b\n");
    QTest::newRow("byte-order mark first")
        << QStringList{QString(QChar(0xFEFF)) + QStringLiteral("x"), "y"}
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFx\ny\n");
}

void tst_Encode::linesBecomeUtf8WithLineFeeds()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    // Compares raw bytes, so an extra separator or a missing final '\n' fails.
    QCOMPARE(TextFile::encode(lines), bytes);
}

QTEST_GUILESS_MAIN(tst_Encode)
#include "tst_encode.moc"

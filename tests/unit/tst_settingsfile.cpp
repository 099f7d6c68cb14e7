// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"
#include "core/settings/settingsfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Tests SettingsFile, which reads up to four lines: level name, applause flag, left position and
// top position. parse() matches the level name ignoring letter case but not surrounding spaces. It
// treats applause as on when its line is missing, empty or equal to true in any case, and reads
// positions with leadingNumber(), which takes the leading integer and stops at the qint32 limits.
// The output of format(), written through TextFile, must parse back to the same values.
class tst_SettingsFile : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void leadingNumber_data();
    void leadingNumber();
    void formatWritesWhatParseReads_data();
    void formatWritesWhatParseReads();
    void defaultsAreTheFirstStart();
};

void tst_SettingsFile::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("level"); // -1: the reader selects none
    QTest::addColumn<bool>("applause");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("saved game") << QStringList{"Hardest", "False", "300", "200"}
                                << int(Level::Hardest) << false << 300 << 200;
    QTest::newRow("letter case ignored")
        << QStringList{"medium", "true", "5", "20"} << int(Level::Medium) << true << 5 << 20;
    QTest::newRow("unknown level, no")
        << QStringList{"Expert", "no", "-40", "-7"} << -1 << false << -40 << -7;
    // The level name is not trimmed, so " Easy" matches no level, while the applause line True
    // still counts.
    QTest::newRow("leading space selects nothing")
        << QStringList{" Easy", "True", "1", "2"} << -1 << true << 1 << 2;
    QTest::newRow("empty applause line means on")
        << QStringList{"Mixed", "", "1", "2"} << int(Level::Mixed) << true << 1 << 2;
    // Only the exact word true, in any case, turns applause on; a trailing space turns it off.
    QTest::newRow("\"True \" is not true")
        << QStringList{"Easy", "True ", "0", "0"} << int(Level::Easy) << false << 0 << 0;
    // Missing lines leave applause on and both positions at 0.
    QTest::newRow("missing lines") << QStringList{"Hard"} << int(Level::Hard) << true << 0 << 0;
    QTest::newRow("empty file") << QStringList() << -1 << true << 0 << 0;
    // A line that does not start with a number gives 0.
    QTest::newRow("not numbers") << QStringList{"Easy", "True", "abc", "x1"} << int(Level::Easy)
                                 << true << 0 << 0;
    // Digits are read up to the first other character: 12px gives 12 and 7.9 gives 7.
    QTest::newRow("numbers that run on")
        << QStringList{"Easy", "True", "12px", "7.9"} << int(Level::Easy) << true << 12 << 7;
    QTest::newRow("fifth line ignored")
        << QStringList{"Easy", "False", "1", "2", "Hardest"} << int(Level::Easy) << false << 1 << 2;
}

void tst_SettingsFile::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(int, level);
    QFETCH(bool, applause);
    QFETCH(int, left);
    QFETCH(int, top);

    const SettingsFile::Values values = SettingsFile::parse(lines);
    // A missing level becomes -1 so it can be compared with the int column.
    QCOMPARE(values.level ? int(*values.level) : -1, level);
    QCOMPARE(values.applause, applause);
    QCOMPARE(values.left, left);
    QCOMPARE(values.top, top);
}

void tst_SettingsFile::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("value");

    const qint32 max = std::numeric_limits<qint32>::max();
    const qint32 min = std::numeric_limits<qint32>::min();
    QTest::newRow("plain") << "300" << 300;
    QTest::newRow("negative") << "-25" << -25;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("leading blanks") << "  42" << 42;
    // A sign with no digits after it reads as 0.
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("largest") << "2147483647" << max;
    QTest::newRow("smallest") << "-2147483648" << min;
    // Values too large for qint32 stay at the limit instead of wrapping round.
    QTest::newRow("overlong stays at the top") << "99999999999999999999999" << max;
    QTest::newRow("overlong negative") << "-99999999999999999999999" << min;
    QTest::newRow("just past the top") << "2147483648" << max;
}

void tst_SettingsFile::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(qint32, value);
    QCOMPARE(SettingsFile::leadingNumber(text), value);
}

void tst_SettingsFile::formatWritesWhatParseReads_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("applause");
    QTest::addColumn<qint32>("left");
    QTest::addColumn<qint32>("top");

    QTest::newRow("defaults") << int(Level::Easy) << true << 20 << 50;
    // The smallest qint32 is written as -2147483647 - 1 because the literal 2147483648 does not
    // fit in an int, and this form keeps the expression an int.
    QTest::newRow("negative position") << int(Level::Mixed) << false << -5 << -2147483647 - 1;
    QTest::newRow("Hardest far away") << int(Level::Hardest) << false << 2147483647 << 0;
}

void tst_SettingsFile::formatWritesWhatParseReads()
{
    QFETCH(int, level);
    QFETCH(bool, applause);
    QFETCH(qint32, left);
    QFETCH(qint32, top);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorbly.txt"));
    QVERIFY(TextFile::write(path, SettingsFile::format(Level(level), applause, left, top)));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Four lines, each ended by a line feed, give exactly four line feeds, the last at the very
    // end.
    QCOMPARE(bytes.count('\n'), 4);
    QVERIFY(bytes.endsWith('\n'));

    const TextFile::ReadResult read = TextFile::read(path);
    QCOMPARE(read.status, TextFile::Status::Ok);
    const SettingsFile::Values values = SettingsFile::parse(read.lines);
    QCOMPARE(values.level, std::optional<Level>(Level(level)));
    QCOMPARE(values.applause, applause);
    QCOMPARE(values.left, left);
    QCOMPARE(values.top, top);
}

void tst_SettingsFile::defaultsAreTheFirstStart()
{
    // defaults() must equal the lines of a first start and parse to Easy with applause on.
    const SettingsFile::Values values = SettingsFile::parse(SettingsFile::defaults());
    QCOMPARE(SettingsFile::defaults(), (QStringList{"Easy", "True", "20", "50"}));
    QCOMPARE(values.level, std::optional<Level>(Level::Easy));
    QVERIFY(values.applause);
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"

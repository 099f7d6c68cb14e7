// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/level.h"
#include "core/words/defaultwords.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

class tst_DefaultWords : public QObject {
    Q_OBJECT

private slots:
    void storedForm();
    void everyLevelFindsWords();
};

void tst_DefaultWords::storedForm()
{
    QFile file(QStringLiteral(":/words/words.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.endsWith('\r'));
    QVERIFY(!text.contains('\n'));

    const QStringList words = defaultWordSet();
    QCOMPARE(words.size(), text.count('\r') + 1);
    // The help text promises "over 47,000 words".
    QVERIFY(words.size() > 47000);
    QVERIFY(std::is_sorted(words.cbegin(), words.cend()));
    const QRegularExpression lowerCase(QStringLiteral("^[a-z]{3,}$"));
    for (const QString &word : words)
        QVERIFY2(lowerCase.match(word).hasMatch(), qPrintable(word));
}

void tst_DefaultWords::everyLevelFindsWords()
{
    const QStringList words = defaultWordSet();
    for (Level level : Levels::all) {
        const auto count = std::count_if(words.cbegin(), words.cend(), [level](const QString &w) {
            return Levels::inPickBand(level, w.size());
        });
        QVERIFY2(count > 100, qPrintable(Levels::name(level)));
        if (const auto letters = Levels::letterCount(level)) {
            const auto probed = std::count_if(words.cbegin(), words.cend(), [&](const QString &w) {
                return w.size() >= *letters && w.size() < *letters + 3;
            });
            QVERIFY2(probed > 100, qPrintable(Levels::name(level)));
        }
    }
    QVERIFY(
        std::any_of(words.cbegin(), words.cend(), [](const QString &w) { return w.size() == 3; }));
}

QTEST_GUILESS_MAIN(tst_DefaultWords)
#include "tst_defaultwords.moc"

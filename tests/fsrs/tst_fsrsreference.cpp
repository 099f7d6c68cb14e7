// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/fsrs.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

// Replays the reference's table of review histories (tests/fsrs/reference.mjs, written by the
// fixture) and compares every figure.
class tst_FsrsReference : public QObject {
    Q_OBJECT

private slots:
    void sameWeights();
    void historiesMatch();

private:
    QJsonObject table();
};

// Reads the JSON table named by VORBLY_FSRS_TABLE. An unset variable, an unreadable file or JSON
// that is not an object gives an empty object, so both tests then fail on their size checks.
QJsonObject tst_FsrsReference::table()
{
    const QString path = qEnvironmentVariable("VORBLY_FSRS_TABLE");
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void tst_FsrsReference::sameWeights()
{
    // The table's weights must line up with Fsrs::DefaultWeights one by one. A missing key gives
    // an empty array and fails the count comparison first.
    const QJsonArray weights = table().value(QStringLiteral("weights")).toArray();
    QCOMPARE(weights.size(), Fsrs::ParameterCount);
    for (int i = 0; i < Fsrs::ParameterCount; ++i)
        QCOMPARE(Fsrs::DefaultWeights[size_t(i)], weights.at(i).toDouble());
}

void tst_FsrsReference::historiesMatch()
{
    // Each history starts from a fresh MemoryState and replays its reviews in the order the table
    // lists them.
    const QJsonArray histories = table().value(QStringLiteral("histories")).toArray();
    QVERIFY2(histories.size() >= 1000, "the reference table is missing or short");
    constexpr double Tolerance = 1e-6;
    int sameDay = 0;
    int misses = 0;
    for (int h = 0; h < histories.size(); ++h) {
        const QJsonObject history = histories.at(h).toObject();
        Fsrs::MemoryState state;
        for (const QJsonValue &value : history.value(QStringLiteral("reviews")).toArray()) {
            const QJsonArray review = value.toArray();
            // A review is [epoch milliseconds, UTC offset in seconds, grade]. The offset fixes the
            // local date that the same-day count below compares.
            const QDateTime when = QDateTime::fromMSecsSinceEpoch(
                qint64(review.at(0).toDouble()), Qt::OffsetFromUTC, review.at(1).toInt());
            // Only grade 3 counts as Good; every other value is taken as Again.
            const auto grade = review.at(2).toInt() == 3 ? Fsrs::Grade::Good : Fsrs::Grade::Again;
            // The first review of a new state is never counted as same-day, since there is no
            // earlier review to share its date.
            if (!state.isNew() && state.lastReview.date() == when.date())
                ++sameDay;
            if (grade == Fsrs::Grade::Again)
                ++misses;
            state = Fsrs::review(state, when, grade);
        }
        const QDateTime query = QDateTime::fromMSecsSinceEpoch(
            qint64(history.value(QStringLiteral("query")).toDouble()), Qt::OffsetFromUTC,
            state.lastReview.offsetFromUtc());
        const QByteArray where = "history " + QByteArray::number(h);
        // Empty when ours is within the tolerance of the reference's figure.
        const auto mismatch = [&](double ours, const char *key) {
            const double theirs = history.value(QLatin1String(key)).toDouble();
            // The tolerance is absolute: ours 3.1730004 against theirs 3.173 differs by 4e-7 and
            // passes.
            if (std::abs(ours - theirs) <= Tolerance)
                return QByteArray();
            // Twelve significant digits, so a failing difference above 1e-6 shows in the message.
            return where + ": " + key + " " + QByteArray::number(ours, 'g', 12) +
                   " != " + QByteArray::number(theirs, 'g', 12);
        };
        for (const QByteArray &problem :
             {mismatch(state.stability, "stability"), mismatch(state.difficulty, "difficulty"),
              mismatch(Fsrs::retrievability(state, query), "retrievability")})
            QVERIFY2(problem.isEmpty(), problem.constData());
        // The interval is compared as a whole number of days, with no tolerance.
        QVERIFY2(Fsrs::intervalDays(state.stability) ==
                     history.value(QStringLiteral("interval")).toInt(),
                 where.constData());
    }
    // The table reaches the short-term formula and the forgetting one often.
    QVERIFY(sameDay > 1000);
    QVERIFY(misses > 1000);
}

QTEST_GUILESS_MAIN(tst_FsrsReference)
#include "tst_fsrsreference.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// One running program for each folder of files: a second start finds the first and asks it
// to show its window, a lock left by a killed program is taken over, and a folder where no
// lock can be made does not stop the program.

#include "app/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Set in the environment of a copy of this test that claims the folder and waits there.
const char HoldVariable[] = "VORBLY_TEST_HOLD_FOLDER";

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartAsksTheFirstToShow();
    void lockOfAKilledProgramIsTakenOver();
    void folderWithoutALockDoesNotStopTheProgram();
};

void tst_SingleInstance::secondStartAsksTheFirstToShow()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("vorbly"));
    SingleInstance first(folder);
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);

    SingleInstance second(folder);
    QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyRunning);
    QVERIFY(second.askFirstToShow());
    QVERIFY(shown.wait());
    QCOMPARE(shown.count(), 1);

    // Another folder is another user's files: both run.
    SingleInstance elsewhere(dir.filePath(QStringLiteral("other")));
    QCOMPARE(elsewhere.claim(), SingleInstance::Claim::First);
    QVERIFY(elsewhere.serverName() != first.serverName());
}

void tst_SingleInstance::lockOfAKilledProgramIsTakenOver()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(HoldVariable), folder);
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForStarted());
    while (!holder.canReadLine())
        QVERIFY(holder.waitForReadyRead(60000));
    QCOMPARE(holder.readLine(), QByteArray("claimed\n"));

    SingleInstance second(folder);
    QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyRunning);
    QVERIFY(second.askFirstToShow());

    // kill -9: the lock file and the socket stay behind.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFile::exists(second.lockPath()));
    QCOMPARE(second.claim(), SingleInstance::Claim::First);

    QSignalSpy shown(&second, &SingleInstance::showRequested);
    SingleInstance third(folder);
    QCOMPARE(third.claim(), SingleInstance::Claim::AlreadyRunning);
    QVERIFY(third.askFirstToShow());
    QVERIFY(shown.wait());
}

void tst_SingleInstance::folderWithoutALockDoesNotStopTheProgram()
{
    QTemporaryDir dir;
    // A file where the folder should be: nothing can be made in it, even by root.
    const QString blocked = dir.filePath(QStringLiteral("file"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SingleInstance instance(blocked + QStringLiteral("/vorbly"));
    QCOMPARE(instance.claim(), SingleInstance::Claim::Unguarded);
    SingleInstance again(blocked + QStringLiteral("/vorbly"));
    QCOMPARE(again.claim(), SingleInstance::Claim::Unguarded);
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(HoldVariable)) {
        SingleInstance holder(qEnvironmentVariable(HoldVariable));
        if (holder.claim() != SingleInstance::Claim::First)
            return 1;
        std::fputs("claimed\n", stdout);
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs one test function of the running test binary again, in a private mount namespace
// where a tiny tmpfs is mounted: a full disk that vanishes with the process.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace TinyDisk {

inline constexpr char Variable[] = "VORBLY_TINY_DISK";

// Inside the re-run: the folder on the tiny disk; empty in the ordinary run.
inline QString folder()
{
    return qEnvironmentVariable(Variable);
}

struct Run {
    bool started = false; // false: mount namespaces or tmpfs are not permitted here
    int exitCode = -1;
    QString output;
};

// Mounts a tmpfs of `size` (e.g. "64k") on dir and runs testFunction of this binary there.
inline Run rerun(const QString &testFunction, const QString &dir, const QString &size)
{
    const QString script = QStringLiteral("mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" || exit 77\n"
                                          "%1=\"$2\" exec \"$3\" \"$4\"")
                               .arg(QLatin1String(Variable));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("unshare"),
                  {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                   QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), size,
                   dir, QCoreApplication::applicationFilePath(), testFunction});
    Run run;
    if (!process.waitForStarted())
        return run;
    if (!process.waitForFinished(240000)) {
        // A re-run that hangs has failed.
        process.kill();
        process.waitForFinished();
        run.started = true;
        run.output = QString::fromLocal8Bit(process.readAll()) + QStringLiteral("\n(timed out)");
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    run.exitCode = process.exitCode();
    // A re-run that crashed did start: that is a failure, not a reason to skip.
    if (process.exitStatus() == QProcess::CrashExit) {
        run.started = true;
        run.exitCode = -1;
        return run;
    }
    run.started = run.exitCode != 77 && !run.output.startsWith(QLatin1String("unshare:"));
    return run;
}

} // namespace TinyDisk

// Opens a test function that runs on a tiny disk of `size`: in the ordinary run it re-runs
// the current test function (and data row) there, takes over its result and returns; in the
// re-run it does nothing, and TinyDisk::folder() names the disk.
#define VORBLY_ON_TINY_DISK(size)                                                                  \
    do {                                                                                           \
        if (TinyDisk::folder().isEmpty()) {                                                        \
            QString testName = QLatin1String(QTest::currentTestFunction());                        \
            if (QTest::currentDataTag())                                                           \
                testName += u':' + QLatin1String(QTest::currentDataTag());                         \
            QTemporaryDir mountPoint;                                                              \
            const TinyDisk::Run run =                                                              \
                TinyDisk::rerun(testName, mountPoint.path(), QStringLiteral(size));                \
            if (!run.started)                                                                      \
                QSKIP(qPrintable(QStringLiteral("no private tmpfs here: ") + run.output));         \
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));                                   \
            return;                                                                                \
        }                                                                                          \
    } while (false)

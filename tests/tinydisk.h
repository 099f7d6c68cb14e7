// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs one test function of the running test binary again, in a private mount namespace
// where a tiny tmpfs is mounted: a full disk that vanishes with the process. Root gets the
// namespace directly; another user gets it inside a user namespace of its own (as its root,
// which mounts but gains nothing outside). Where neither is allowed (a user without user
// namespaces, root in a chroot whose root is no mount point), the row is skipped and says why.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#if defined(__SANITIZE_THREAD__)
#define VORBLY_TINY_DISK_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VORBLY_TINY_DISK_TSAN 1
#endif
#endif

namespace TinyDisk {

// ThreadSanitizer aborts in a child that QProcess forks.
#ifdef VORBLY_TINY_DISK_TSAN
inline constexpr bool CanFork = false;
#else
inline constexpr bool CanFork = true;
#endif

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
    // Exit status 77: the namespace was made, but no tmpfs could be mounted in it.
    const QString script = QStringLiteral("mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" || exit 77\n"
                                          "%1=\"$2\" exec \"$3\" \"$4\"")
                               .arg(QLatin1String(Variable));
    const QStringList tail{QStringLiteral("-m"),
                           QStringLiteral("--propagation"),
                           QStringLiteral("private"),
                           QStringLiteral("sh"),
                           QStringLiteral("-c"),
                           script,
                           QStringLiteral("sh"),
                           size,
                           dir,
                           QCoreApplication::applicationFilePath(),
                           testFunction};
    Run run;
    QStringList refusals;
    // A user namespace maps the caller to root inside it; root needs none.
    for (const QStringList &userNamespace : {QStringList(), QStringList{"-U", "-r"}}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("unshare"), userNamespace + tail);
        if (!process.waitForStarted()) {
            run.output = QStringLiteral("unshare (util-linux) could not be started: ") +
                         process.errorString();
            return run;
        }
        if (!process.waitForFinished(240000)) {
            // A re-run that hangs has failed.
            process.kill();
            process.waitForFinished();
            run.started = true;
            run.output =
                QString::fromLocal8Bit(process.readAll()) + QStringLiteral("\n(timed out)");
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
        if (run.started)
            return run;
        refusals.append(
            QStringLiteral("`unshare %1`: %2")
                .arg(userNamespace.isEmpty() ? QStringLiteral("-m") : QStringLiteral("-U -r -m"),
                     run.output.trimmed()));
    }
    run.output = QStringLiteral("a full disk needs a private mount namespace (root, or a user "
                                "with user namespaces): ") +
                 refusals.join(QStringLiteral("; "));
    return run;
}

} // namespace TinyDisk

// Opens a test function that runs on a tiny disk of `size`: in the ordinary run it re-runs
// the current test function (and data row) there, takes over its result and returns; in the
// re-run it does nothing, and TinyDisk::folder() names the disk.
#define VORBLY_ON_TINY_DISK(size)                                                                  \
    do {                                                                                           \
        if (TinyDisk::folder().isEmpty()) {                                                        \
            if (!TinyDisk::CanFork)                                                                \
                QSKIP("ThreadSanitizer cannot follow a fork: the debug and ASan builds run this"); \
            QString testName = QLatin1String(QTest::currentTestFunction());                        \
            if (QTest::currentDataTag())                                                           \
                testName += u':' + QLatin1String(QTest::currentDataTag());                         \
            QTemporaryDir mountPoint;                                                              \
            const TinyDisk::Run run =                                                              \
                TinyDisk::rerun(testName, mountPoint.path(), QStringLiteral(size));                \
            if (!run.started)                                                                      \
                QSKIP(qPrintable(run.output));                                                     \
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));                                   \
            return;                                                                                \
        }                                                                                          \
    } while (false)

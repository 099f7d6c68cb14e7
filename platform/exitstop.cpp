// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exitstop.h"

#include <QList>
#include <QMutex>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct Stop {
    const void *owner;
    std::function<void()> stop;
};

// Never destroyed: the handler may run after the program's own globals are gone.
QMutex &lock()
{
    static auto *mutex = new QMutex;
    return *mutex;
}

QList<Stop> &stops()
{
    static auto *list = new QList<Stop>;
    return *list;
}

void runStops()
{
    QList<Stop> pending;
    {
        const QMutexLocker locker(&lock());
        pending = std::exchange(stops(), {});
    }
    if (pending.isEmpty())
        return;
    for (auto it = pending.crbegin(); it != pending.crend(); ++it)
        it->stop();
    // An owner was still there: the process ends under main()'s objects, not by a quit. The
    // libraries' own exit handlers would tear down threads of theirs still running (the
    // sound server's main loop has aborted in its teardown), so the process ends here, once
    // what was written is flushed; the record and the word lists are saved as they change.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

namespace ExitStop {

void add(const void *owner, std::function<void()> stop)
{
    const QMutexLocker locker(&lock());
    stops().append({owner, std::move(stop)});
}

void remove(const void *owner)
{
    const QMutexLocker locker(&lock());
    stops().removeIf([owner](const Stop &stop) { return stop.owner == owner; });
}

void rearm()
{
    // Each registration runs; the first to run takes every stop, the others find none.
    std::atexit(&runStops);
}

} // namespace ExitStop

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Stops the program's worker threads when the process ends through exit() with main()'s
// objects never destroyed: Qt's X11 plugin calls exit() when the X connection breaks. The
// workers must end before the libraries they use destroy their globals under them, and
// atexit() runs a handler before the globals made before it was registered.
namespace ExitStop {

// stop runs at exit (once, on the exiting thread) unless remove(owner) came first. Stops
// run in the reverse order of adding; when one ran, the process then ends at once with
// EXIT_FAILURE, the other exit handlers skipped.
void add(const void *owner, std::function<void()> stop);
void remove(const void *owner);
// Registers the handler again, ahead of the globals of the libraries started so far: call
// it after a library the workers use has started.
void rearm();

} // namespace ExitStop

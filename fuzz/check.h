// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A property every input must keep: a broken one stops the fuzzer like a crash, with the
// input saved.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

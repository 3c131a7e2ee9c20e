// What the libFuzzer targets share: the engine's log lines are dropped (a damaged input is
// meant to be logged, and printing every one would slow the run to a crawl), and a broken
// promise of the code under test aborts, so the fuzzer keeps the input that shows it.
#pragma once

#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void silenceLog() {
    static const bool silenced = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)silenced;
}

inline void require(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz

// ProgramRun: the real program run as a whole process from outside, its output discarded, with
// a settings folder of its own that is kept across runs (every run but the first starts as a
// returning player does).
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ProgramRun {
    double seconds = 0;
    double peakMegabytes = 0;
    // The processor time the process used, user and system.
    double cpuSeconds = 0;
    bool ok = false;
};

// Runs the program with `arguments`; `environment` adds NAME=VALUE entries to this process's.
ProgramRun runProgram(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {});

} // namespace bench

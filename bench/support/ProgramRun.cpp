/*
 * Runs the program as a child process and measures it from outside. runProgram() builds the
 * argument and environment lists, silences the child's output, spawns it and blocks until it ends,
 * then fills the result from the clock and the kernel's resource usage.
 */
#include "support/ProgramRun.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "support/TempDirectory.h"

extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr double kMicroseconds = 1e6;

// Made on the first call and shared by every later run in this process.
const testsupport::TempDirectory& saveDirectory() {
    static const testsupport::TempDirectory directory;
    return directory;
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / kMicroseconds;
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment) {
    std::vector<std::string> words = {RAVELSTONE_PROGRAM, "--save-dir", saveDirectory().path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // Points into the strings of words, which must not change or go away before the spawn. The
    // closing null ends the list.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> added = environment;
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        envp.push_back(*e);
    }
    for (std::string& entry : added) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProgramRun run;
    pid_t child = 0;
    // Started after the lists are built, so only spawn to exit is timed.
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        // Unlike waitpid, wait4 also returns the usage of this one child, so earlier runs don't
        // leak into its figures.
        if (wait4(child, &status, 0, &usage) == child) {
            run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
            run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
            // Death by a signal or a nonzero exit code gives false, though the times and memory
            // are still filled in.
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

} // namespace bench

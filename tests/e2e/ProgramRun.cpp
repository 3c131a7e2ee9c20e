/*
 * Launches a command as a child process, waits for it to end and reads back what it printed. run()
 * puts the program's path in front of the arguments and hands over to runCommand(), which merges
 * the environments and spawns the child with stdout and stderr sent to files in the run's
 * temporary directory. After a normal exit those files become the text that errors() and output()
 * return, until the next such run replaces it.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

extern char** environ;

namespace e2e {

namespace {

constexpr const char* ERRORS_FILE = "stderr.txt";
constexpr const char* OUTPUT_FILE = "stdout.txt";

} // namespace

int ProgramRun::run(const std::vector<std::string>& args) {
    std::vector<std::string> all = {RAVELSTONE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    return runCommand(all);
}

int ProgramRun::runCommand(const std::vector<std::string>& command,
                           const std::string& workingDirectory,
                           const std::vector<std::string>& environment) {
    std::vector<std::string> all = command;
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        // The name keeps its '=', so "HOME=/x" gives "HOME=" and a given "HOMEPAGE=y" does not
        // count as replacing it.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool replaced =
            std::any_of(environment.begin(), environment.end(),
                        [&name](const std::string& e) { return e.rfind(name, 0) == 0; });
        if (!replaced) {
            variables.push_back(entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        // These pointers lead into the strings of `variables`, which must not grow or change until
        // the spawn is done; the same goes for `all` and argv.
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    const std::string errorsPath = path(ERRORS_FILE);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string outputPath = path(OUTPUT_FILE);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workingDirectory.empty()) {
        // The actions run in the order they were added, so both output files are open before the
        // directory changes.
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    // A child killed by a signal also gives -1, and the texts of an earlier run then stay as they
    // were.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    _errors = readFile(ERRORS_FILE);
    _output = readFile(OUTPUT_FILE);
    return WEXITSTATUS(status);
}

bool ProgramRun::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream file(path(name), std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

std::string ProgramRun::readFile(const std::string& name) const {
    std::ifstream file(path(name), std::ios::binary);
    if (!file) {
        return "";
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

} // namespace e2e

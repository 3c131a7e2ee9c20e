// ProgramRun: starts the real desktop program with arguments (no shell in between), waits for
// it, and keeps its exit status and what it wrote to stdout and stderr (other programs too). Each
// run gets a fresh temporary directory for its settings, scripts and pictures, removed afterwards.
#pragma once

#include <string>
#include <vector>

#include "support/TempDirectory.h"

namespace e2e {

class ProgramRun {
public:
    // Runs the program to its end; returns its exit status (-1 when it could not start or
    // did not exit normally).
    int run(const std::vector<std::string>& args);
    // Runs any program (command[0], a full path) the same way, in `workingDirectory` when
    // one is given, with `environment` ("NAME=value") added to or replacing the test's own.
    int runCommand(const std::vector<std::string>& command,
                   const std::string& workingDirectory = "",
                   const std::vector<std::string>& environment = {});

    const std::string& directory() const { return _directory.path(); }
    std::string path(const std::string& name) const { return _directory.file(name); }
    const std::string& errors() const { return _errors; }
    const std::string& output() const { return _output; }

    bool writeFile(const std::string& name, const std::string& text) const;
    // The bytes of a file, or "" when it cannot be read.
    std::string readFile(const std::string& name) const;

private:
    testsupport::TempDirectory _directory;
    std::string _errors;
    std::string _output;
};

} // namespace e2e

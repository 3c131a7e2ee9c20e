// Engine logging: printf-style lines to stderr. Tests may install a sink to capture the lines
// (for instance to check that a bad file is reported exactly once).
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the stderr output with `sink`; an empty sink restores stderr.
void setLogSink(LogSink sink);

} // namespace engine

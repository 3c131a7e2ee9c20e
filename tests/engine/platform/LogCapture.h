// LogCapture collects the engine's log lines while it lives, so a test can check that a fault
// was reported exactly once and named the file.
#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace platform_test {

class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    size_t countContaining(const std::string& text) const {
        size_t count = 0;
        for (const std::string& line : lines_) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    std::vector<std::string> lines_;
};

} // namespace platform_test

// outputPath: where a test writes what a person should look at afterwards (screenshots,
// pictures, logs), the test output folder of the build.
#pragma once

#include <string>

namespace testsupport {

inline std::string outputPath(const std::string& name) {
    return std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/" + name;
}

} // namespace testsupport

#include "tools/resgen/PackGenerator.h"

#include <cstdio>
#include <system_error>

namespace resgen {

bool generatePack(const PackOptions& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.packDir, ec);
    if (ec) {
        std::fprintf(stderr, "resgen: cannot create %s: %s\n", options.packDir.c_str(),
                     ec.message().c_str());
        return false;
    }
    return true;
}

} // namespace resgen

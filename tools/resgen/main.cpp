// resgen: writes the default resource pack (sheets, standalone images, digit strips) described
// by the manifest, its sounds and music, a contact sheet per sheet for review, and the
// desktop release's application icons.
#include "tools/resgen/AppIcon.h"
#include "tools/resgen/PackGenerator.h"
#include "tools/resgen/sound/Sounds.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: resgen --resources DIR --pack DIR [--contact DIR] [--icons DIR]\n");
}

} // namespace

int main(int argc, char** argv) {
    resgen::PackOptions options;
    std::filesystem::path iconDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        std::filesystem::path value = argv[++i];
        if (arg == "--resources")
            options.resourcesDir = value;
        else if (arg == "--pack")
            options.packDir = value;
        else if (arg == "--contact")
            options.contactDir = value;
        else if (arg == "--icons")
            iconDir = value;
        else {
            usage();
            return 2;
        }
    }
    if (options.resourcesDir.empty() || options.packDir.empty()) {
        usage();
        return 2;
    }
    const bool pictures = resgen::generatePack(options);
    const bool sounds = resgen::generateSounds(options.packDir);
    const bool icons = iconDir.empty() || resgen::writeAppIcons(iconDir);
    return pictures && sounds && icons ? 0 : 1;
}

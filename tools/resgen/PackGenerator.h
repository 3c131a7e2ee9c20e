#pragma once
// Drives one generation of the pack: reads the manifest, paints every picture, packs the sheets,
// writes images, property lists and digit strips into the pack directory, and the contact sheets
// beside the build. Reports the names that have no painter yet.
#include <filesystem>

namespace resgen {

struct PackOptions {
    std::filesystem::path resourcesDir; // authored inputs (manifest.tsv, text tables)
    std::filesystem::path packDir;      // where the pack is written
    std::filesystem::path contactDir;   // contact sheets; empty = none
};

// Returns false (after saying why on stderr) when the pack could not be written.
bool generatePack(const PackOptions& options);

} // namespace resgen

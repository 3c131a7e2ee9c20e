#pragma once
// Review pages: every picture of a sheet (or of the standalone images) laid out on a grid over
// a checkerboard, scaled down to fit its cell when large, labelled with its name and size.
#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace resgen {

struct ContactItem {
    std::string name;
    cairo_surface_t* picture = nullptr; // borrowed
};

// Writes the page as a PNG; returns false on a write error.
bool writeContactSheet(const std::filesystem::path& path, const std::string& title,
                       const std::vector<ContactItem>& items);

} // namespace resgen

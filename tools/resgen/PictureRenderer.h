#pragma once
// Paints one picture by name with its registered painter into a new image of its size. Names
// without a painter get a clearly marked fallback picture (diagonal warning stripes and the
// name) and are remembered, so the generator can report them.
#include <cairo.h>

#include <mutex>
#include <string>
#include <vector>

namespace resgen {

class PictureRenderer {
public:
    // Returns a new ARGB32 surface of width x height pixels (the caller destroys it).
    cairo_surface_t* render(const std::string& name, int width, int height);
    // Names drawn with the fallback so far, sorted.
    std::vector<std::string> unpainted() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> unpainted_;
};

void paintFallback(cairo_t* cr, double w, double h, const std::string& name);

} // namespace resgen

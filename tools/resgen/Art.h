#pragma once
// The art framework of the resource generator: painters register for frame and file names
// (static registration from any source under tools/resgen), the generator asks for the
// painter of each name it draws.
#include <cairo.h>
#include <functional>
#include <string>
namespace resgen {
// Paints one picture. cr is scaled so that user space is points, origin at the top left,
// (0,0)-(w,h) is the picture. name is the frame or file name being drawn.
using ArtFunction = std::function<void(cairo_t* cr, double w, double h, const std::string& name)>;
// Registers the painter for names matching pattern ('*' matches any run of characters).
// When several patterns match, the longest pattern wins. Returns true (for static registration).
bool registerArt(const std::string& pattern, ArtFunction fn);
} // namespace resgen
#define RESGEN_CONCAT2(a, b) a##b
#define RESGEN_CONCAT(a, b) RESGEN_CONCAT2(a, b)
#define RESGEN_ART(pattern, fn)                                                                    \
    static const bool RESGEN_CONCAT(resgenArt_, __LINE__) = ::resgen::registerArt(pattern, fn)

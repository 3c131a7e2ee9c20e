// PngWriter: writes a cairo image surface as a PNG file encoded for the fastest loading. The
// game reads its pictures at start-up, where undoing PNG's per-row filters (above all the
// Paeth filter that adaptive encoders favour) costs as much as inflating the data. Each
// picture is encoded once per filter type and the file kept is the one whose loading is
// estimated cheapest: its compressed size plus the cost of undoing its filter over every
// byte. The estimate depends only on the pixels, so the pack stays byte-identical from run to
// run. Pixels come out as cairo's own writer gives them (alpha un-premultiplied the same way).
#pragma once

#include <cairo.h>
#include <filesystem>
#include <string>

namespace resgen {

// False, with the reason in `error`, when the surface cannot be encoded or the file written.
bool writeFastLoadingPng(cairo_surface_t* surface, const std::filesystem::path& path,
                         std::string& error);

} // namespace resgen

#pragma once
// Entry point of the sound half of the resource generator: synthesizes every sound effect of
// the pack as a WAV file and renders and encodes both music loops as MP3, all under
// packDir/"sounds". Deterministic: the same build writes the same bytes.
#include <filesystem>

namespace resgen {

// Writes every sound; a sound that cannot be made is reported on stderr and the others are
// still written. Returns true when all of them were written.
bool generateSounds(const std::filesystem::path& packDir);

} // namespace resgen

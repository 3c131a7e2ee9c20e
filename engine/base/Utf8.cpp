/*
 * Decodes by lead byte, then adds six bits per following byte: E4 B8 AD gives 4, 0x138, then
 * 0x4E2D.
 */
#include "engine/base/Utf8.h"

namespace engine {

// Needs i < text.size() on entry.
char32_t Utf8::next(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    }
    ++i;
    // Text cut off mid-sequence ends the loop early, so i never passes the end.
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return cp;
}

} // namespace engine

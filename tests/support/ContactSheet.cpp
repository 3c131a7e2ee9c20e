/*
 * Builds one picture out of many rendered frames. The constructor allocates the whole sheet up
 * front, and each add() captures the renderer's picture, averages it down and writes it straight
 * into the next tile. The running count picks that tile and advances only on success, so a failed
 * capture leaves no gap.
 */
#include "ContactSheet.h"

#include <SDL.h>

#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace testsupport {

// Members are initialised in the header's order, so _shrink must stay declared before the tile
// sizes that divide by it, and those before _sheet.
ContactSheet::ContactSheet(int columns, int rows, int width, int height, int shrink)
    : _columns(columns), _shrink(shrink > 0 ? shrink : 1), _rows(rows), _tileWidth(width / _shrink),
      _tileHeight(height / _shrink),
      _sheet(engine::ImageIO::create(columns * _tileWidth, rows * _tileHeight)) {}

ContactSheet::~ContactSheet() {
    SDL_FreeSurface(_sheet);
}

bool ContactSheet::add(engine::SdlRenderer* renderer) {
    if (_sheet == nullptr || renderer == nullptr || _count >= _columns * _rows) {
        return false;
    }
    SDL_Surface* captured = renderer->capture();
    SDL_Surface* frame = engine::ImageIO::convert(captured);
    SDL_FreeSurface(captured);
    if (frame == nullptr) {
        return false;
    }
    // With 2 columns and 568 x 320 tiles, the sixth frame (_count 5) lands at left 568, top 640.
    const int left = (_count % _columns) * _tileWidth;
    const int top = (_count / _columns) * _tileHeight;
    const int area = _shrink * _shrink;
    // Only whole blocks inside the frame are read, so a smaller frame leaves the rest of its tile
    // untouched.
    for (int y = 0; y < _tileHeight && (y + 1) * _shrink <= frame->h; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_sheet->pixels) +
                                              (top + y) * _sheet->pitch) +
                    left;
        for (int x = 0; x < _tileWidth && (x + 1) * _shrink <= frame->w; ++x) {
            Uint32 sums[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < _shrink; ++dy) {
                const auto* in = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(frame->pixels) + (y * _shrink + dy) * frame->pitch);
                for (int dx = 0; dx < _shrink; ++dx) {
                    const Uint32 p = in[x * _shrink + dx];
                    for (int c = 0; c < 4; ++c) {
                        // Channels are summed apart so none carries into its neighbour; 255, 255,
                        // 255 and 0 average to 765 / 4 = 191.
                        sums[c] += (p >> (8 * c)) & 0xFFu;
                    }
                }
            }
            Uint32 mean = 0;
            for (int c = 0; c < 4; ++c) {
                mean |= (sums[c] / static_cast<Uint32>(area)) << (8 * c);
            }
            out[x] = mean;
        }
    }
    SDL_FreeSurface(frame);
    ++_count;
    return true;
}

bool ContactSheet::save(const std::string& path) const {
    return engine::ImageIO::savePng(_sheet, path);
}

} // namespace testsupport

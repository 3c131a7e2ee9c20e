// ContactSheet: frames drawn by the headless renderer, shrunk and laid side by side in one
// picture, so that a person can look over a screen in every language at a glance.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {
class SdlRenderer;
} // namespace engine

namespace testsupport {

class ContactSheet {
public:
    // Room for columns x rows frames of width x height, each shrunk by a whole factor (every
    // pixel of the sheet the mean of shrink x shrink pixels of the frame).
    ContactSheet(int columns, int rows, int width, int height, int shrink);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // What the renderer holds, in the next free place (left to right, then top to bottom);
    // false when the sheet is full or nothing could be captured.
    bool add(engine::SdlRenderer* renderer);
    bool save(const std::string& path) const;

private:
    int _columns;
    int _shrink;
    int _rows;
    int _tileWidth;
    int _tileHeight;
    int _count = 0;
    SDL_Surface* _sheet = nullptr;
};

} // namespace testsupport

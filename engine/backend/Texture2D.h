#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/backend/NativeHandles.h"
#include "engine/backend/software/PixelBuffer.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

// A picture that can be drawn. It owns its pixels (a 32-bit surface) and uploads them to each
// renderer that draws it, on first use, so a texture outlives the cache that loaded it and
// stays drawable for any renderer, including one made later. A software renderer's copy is
// itself plain memory the texture can read, so after uploading to one the texture keeps its
// pixels only there (one copy of every picture instead of two), and takes them back into a
// surface of its own before that renderer goes.
namespace engine {

class Texture2D : public Ref {
public:
    // Takes ownership of the surface (converted to the engine's pixel format). Autoreleased;
    // nullptr for a null surface.
    static Texture2D* createWithSurface(NativeSurface* surface);
    // A texture whose pixels the caller writes, at `pixels`, rows `pitch` bytes apart, until
    // finishFilling(): straight into the software renderer's copy when one draws (see
    // setSoftwareHome), so a loaded picture never exists twice, or else into a surface of its
    // own. Autoreleased; nullptr for a non-positive size or when it cannot be made.
    static Texture2D* createForFilling(int width, int height, void*& pixels, int& pitch);
    void finishFilling();
    // The software renderer that createForFilling fills into; nullptr for none.
    static void setSoftwareHome(NativeRenderer* renderer);
    ~Texture2D() override;

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const;
    // The resolved file the picture came from ("" for drawn pictures such as text).
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }
    // The pixel at (x, y), y downwards from the top row; 0 outside the picture. For tests.
    uint32_t getPixelARGB(int x, int y) const;
    // True when every pixel is fully opaque, so the picture hides what is below it wherever
    // it is drawn at full opacity. Worked out on the first request; the pixels never change.
    bool isOpaque() const;

    // The pixels where they are now, for the software compositor, which only reads them; an
    // empty buffer when the texture has none of its own to show.
    PixelBuffer getPixelBuffer() const;

    // The renderer's copy of the pixels, made on first request.
    NativeTexture* getNativeTexture(NativeRenderer* renderer);
    // The renderer's copy of one region of the pixels (x, y, w, h, y downwards), mirrored
    // across the x and/or y axis, made on first request and kept with the texture; nullptr for
    // a region outside the picture or when it cannot be made.
    NativeTexture* getMirroredRegion(NativeRenderer* renderer, int x, int y, int w, int h,
                                     bool mirrorX, bool mirrorY);
    // Drops every copy made for a renderer that is about to be destroyed.
    static void forgetRenderer(NativeRenderer* renderer);

private:
    explicit Texture2D(NativeSurface* surface);
    Texture2D(int width, int height);
    // Where the pixels are now: rows of 32-bit ARGB words `pitch` bytes apart.
    struct PixelView {
        const void* pixels = nullptr;
        int pitch = 0;
    };
    // Calls `use` with the pixels, from the texture's surface or from the software
    // renderer's copy that holds them.
    template <class Use> void readPixels(const Use& use) const;
    NativeTexture* upload(NativeRenderer* renderer);
    // Moves the pixels out of the renderer's copy back into a surface of the texture's own.
    void takeBackPixels();

    NativeSurface* _surface = nullptr;
    // The software renderer whose copy holds the pixels while _surface is null.
    NativeRenderer* _pixelHome = nullptr;
    // The renderer's copy while the caller fills it.
    NativeTexture* _filling = nullptr;
    int _width = 0;
    int _height = 0;
    std::string _path;
    mutable std::optional<bool> _opaque;
    std::map<NativeRenderer*, NativeTexture*> _uploads;
    using RegionKey = std::tuple<NativeRenderer*, int, int, int, int, bool, bool>;
    std::map<RegionKey, NativeTexture*> _mirroredRegions;
};

} // namespace engine

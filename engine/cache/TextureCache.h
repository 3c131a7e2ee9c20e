#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Loaded pictures by file. A name is resolved through FileUtils first, so a texture preloaded
// as "imgs/a.png" is found and removed by the same name whatever search path holds it. The
// cache holds one counted reference per texture; removing a texture drops only that reference,
// so sprites and frames still using it keep drawing it.
namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Loads on first request. nullptr when the file is missing or not a picture (counted as a
    // missing image).
    Texture2D* addImage(const std::string& filename);
    // Loads the images not yet cached all at once, decoding side by side on worker threads,
    // so that the addImage calls that follow find them. One that cannot be read is left out
    // quietly; its own addImage reports it.
    void preloadImages(const std::vector<std::string>& filenames);
    // The same, returning at once: the pictures are decoded while the caller goes on, and every
    // other call of the cache first waits for them and takes them in.
    void preloadImagesInBackground(const std::vector<std::string>& filenames);
    // nullptr when not loaded; loads nothing.
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& filename);
    void removeAllTextures();
    // Drops the textures that nothing but the cache uses.
    void removeUnusedTextures();
    std::size_t getTextureCount() const;

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    ~TextureCache();
    static std::string keyFor(const std::string& filename);
    struct Batch;
    // Textures made ready for the named pictures not yet cached, each holding a counted
    // reference until taken in.
    Batch prepare(const std::vector<std::string>& filenames) const;
    void takeIn(Batch& batch, const std::vector<char>& read) const;
    // Waits for the background decoding, if any, and takes its pictures in.
    void settle() const;

    // Both settle lazily: even a read first takes in what the background decoding finished.
    mutable std::unordered_map<std::string, Texture2D*> _textures;
    struct Background;
    mutable std::unique_ptr<Background> _background;
};

} // namespace engine

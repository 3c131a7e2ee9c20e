// SdlHandles: the SDL objects behind the engine's native handles. A handle is the SDL object's
// own address under another name, so it converts both ways without allocating anything.
#pragma once

#include <SDL.h>

#include "engine/backend/NativeHandles.h"

namespace engine {

inline SDL_Surface* toSdl(NativeSurface* surface) {
    return reinterpret_cast<SDL_Surface*>(surface);
}
inline const SDL_Surface* toSdl(const NativeSurface* surface) {
    return reinterpret_cast<const SDL_Surface*>(surface);
}
inline SDL_Renderer* toSdl(NativeRenderer* renderer) {
    return reinterpret_cast<SDL_Renderer*>(renderer);
}
inline SDL_Texture* toSdl(NativeTexture* texture) {
    return reinterpret_cast<SDL_Texture*>(texture);
}
inline SDL_Window* toSdl(NativeWindow* window) {
    return reinterpret_cast<SDL_Window*>(window);
}

inline NativeSurface* toNative(SDL_Surface* surface) {
    return reinterpret_cast<NativeSurface*>(surface);
}
inline NativeRenderer* toNative(SDL_Renderer* renderer) {
    return reinterpret_cast<NativeRenderer*>(renderer);
}
inline NativeTexture* toNative(SDL_Texture* texture) {
    return reinterpret_cast<NativeTexture*>(texture);
}
inline NativeWindow* toNative(SDL_Window* window) {
    return reinterpret_cast<NativeWindow*>(window);
}

} // namespace engine

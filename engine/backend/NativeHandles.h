// NativeHandles: the drawing backend's own objects as the rest of the program passes them
// around. They are opaque: only the backend (backend/sdl/, SdlHandles) looks inside. A picture
// in memory (NativeSurface) is always in the engine's pixel format: 32-bit ARGB words, each row
// `pitch` bytes after the one above it, the top row first.
#pragma once

namespace engine {

struct NativeSurface;
struct NativeRenderer;
struct NativeTexture;
struct NativeWindow;

} // namespace engine

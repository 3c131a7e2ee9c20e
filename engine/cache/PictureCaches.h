// destroyPictureCaches: empties the animation, sprite frame and texture caches, in that order
// (animations hold frames, frames hold textures), so that a host shutting down or a fresh
// headless run starts without pictures from before.
#pragma once

namespace engine {

void destroyPictureCaches();

} // namespace engine

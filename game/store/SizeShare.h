// atShare: the point at a share of a picture's size (x of its width, y of its height), the way
// the store's layouts place things on the picture they belong to.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

inline engine::Vec2 atShare(const engine::Size& size, const engine::Vec2& spot) {
    return engine::Vec2(size.width * spot.x, size.height * spot.y);
}

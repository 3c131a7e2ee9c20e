/*
 * Counts the owners of each object, and the live objects through constructor and destructor.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

std::size_t liveCount = 0;

} // namespace

Ref::Ref() {
    ++liveCount;
}

Ref::~Ref() {
    --liveCount;
}

std::size_t Ref::getLiveCount() {
    return liveCount;
}

void Ref::retain() {
    ++_referenceCount;
}

void Ref::release() {
    // The count is already 0 while the destructor runs, so a release made from there is logged
    // instead of wrapping the unsigned count.
    if (_referenceCount == 0) {
        log("Ref::release: object %p released more often than retained", static_cast<void*>(this));
        return;
    }
    if (--_referenceCount == 0) {
        // The object is gone after this, so no member may be touched.
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

} // namespace engine

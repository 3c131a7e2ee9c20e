// Ref: the reference count every engine object carries.
// An object starts with one reference held by its creator. retain() adds an owner, release()
// drops one and deletes the object when none is left, autorelease() hands the creator's
// reference to the AutoreleasePool, which drops it at the end of the frame.
#pragma once

#include <cstddef>

namespace engine {

class Ref {
public:
    virtual ~Ref();

    // How many engine objects exist now (main thread only), for leak checks over many frames.
    static std::size_t getLiveCount();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned int _referenceCount = 1;
};

// Points an owning slot at value: retains the new object before releasing the old one, so
// assigning the object a slot already holds keeps it alive. Either may be nullptr.
template <class T> void assignRetained(T*& slot, T* value) {
    if (value == slot) {
        return;
    }
    if (value != nullptr) {
        value->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = value;
}

} // namespace engine

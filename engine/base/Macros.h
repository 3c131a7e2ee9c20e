// The three-step creation helper: allocate without throwing, run the virtual init(), then
// autorelease on success or delete on failure.
#pragma once

#include <new>

#define CREATE_FUNC(T)                                                                             \
    static T* create() {                                                                           \
        T* object = new (std::nothrow) T();                                                        \
        if (object && object->init()) {                                                            \
            object->autorelease();                                                                 \
            return object;                                                                         \
        }                                                                                          \
        delete object;                                                                             \
        return nullptr;                                                                            \
    }

namespace engine {

// Finishes a create(): hands a successfully initialised object to the autorelease pool and
// deletes one whose init failed.
template <class T> T* autoreleaseIfInitialised(T* object, bool initialised) {
    if (object && initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine

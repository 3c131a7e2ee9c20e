// vectorFromArguments: the objects of a variable argument list that ends with nullptr, for the
// create() functions that take their parts as `first, ...`. The caller keeps va_start and
// va_end; the list is read to its end.
#pragma once

#include <cstdarg>

#include "engine/base/Vector.h"

namespace engine {

template <class T> Vector<T*> vectorFromArguments(T* first, va_list rest) {
    Vector<T*> items;
    for (T* item = first; item != nullptr; item = va_arg(rest, T*)) {
        items.pushBack(item);
    }
    return items;
}

} // namespace engine

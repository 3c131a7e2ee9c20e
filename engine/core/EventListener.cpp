/*
 * Tells the dispatch loops whether a listener may be called right now.
 */
#include "engine/core/EventListener.h"

#include "engine/scene/Node.h"

namespace engine {

bool EventListener::isActive() const {
    return _registered && _enabled && !(_node && _node->isSuspended());
}

} // namespace engine

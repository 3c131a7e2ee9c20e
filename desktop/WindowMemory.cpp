/*
 * Copies a window placement to and from the settings store, treating x and y as a pair: both are
 * present or neither is.
 */
#include "WindowMemory.h"

#include "engine/platform/UserDefault.h"

namespace desktop {

host::Window::Placement WindowMemory::recall(const engine::UserDefault& store) {
    host::Window::Placement placement;
    // With one key missing the position stays unset, as a lone coordinate is of no use.
    if (store.hasKey(KEY_X) && store.hasKey(KEY_Y)) {
        placement.x = store.getIntegerForKey(KEY_X);
        placement.y = store.getIntegerForKey(KEY_Y);
    }
    placement.width = store.getIntegerForKey(KEY_WIDTH, placement.width);
    placement.height = store.getIntegerForKey(KEY_HEIGHT, placement.height);
    placement.fullscreen = store.getBoolForKey(KEY_FULLSCREEN, false);
    return placement;
}

void WindowMemory::remember(const host::Window::Placement& placement, engine::UserDefault& store) {
    if (placement.x && placement.y) {
        store.setIntegerForKey(KEY_X, *placement.x);
        store.setIntegerForKey(KEY_Y, *placement.y);
    } else {
        // Removes the position of an earlier run, which recall() would otherwise pair with the new
        // size.
        store.deleteValueForKey(KEY_X);
        store.deleteValueForKey(KEY_Y);
    }
    store.setIntegerForKey(KEY_WIDTH, placement.width);
    store.setIntegerForKey(KEY_HEIGHT, placement.height);
    store.setBoolForKey(KEY_FULLSCREEN, placement.fullscreen);
}

} // namespace desktop

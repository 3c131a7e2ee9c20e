// RetainedListeners: the ordered change listeners of a piece of state, each held by a counted
// reference while registered (a listener must also be an engine::Ref). Notifying walks a
// retained copy, so a handler may register or unregister listeners (or itself) without
// invalidating the walk or freeing an object that is still to be called. One unregistered
// during the walk is not called any more; one added during it waits for the next change.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

template <class Listener> class RetainedListeners {
public:
    // `owner` names the state in the log line about a refused listener.
    explicit RetainedListeners(const char* owner) : _owner(owner) {}
    ~RetainedListeners() {
        for (const Entry& entry : _entries) {
            entry.ref->release();
        }
    }
    RetainedListeners(const RetainedListeners&) = delete;
    RetainedListeners& operator=(const RetainedListeners&) = delete;

    // Hands the listener to showCurrent at once, then registers it. A null listener is
    // ignored; one that is not reference counted is logged and not registered.
    template <class ShowCurrent> void add(Listener* listener, ShowCurrent&& showCurrent) {
        if (listener == nullptr) {
            return;
        }
        auto* ref = dynamic_cast<engine::Ref*>(listener);
        if (ref == nullptr) {
            engine::log("%s: a listener that is not reference counted was not registered", _owner);
            return;
        }
        showCurrent(listener);
        ref->retain();
        _entries.push_back({listener, ref});
    }

    // Unregisters the first entry that is this object; unknown or null listeners are ignored.
    void remove(Listener* listener) {
        const auto found =
            std::find_if(_entries.begin(), _entries.end(),
                         [listener](const Entry& e) { return e.listener == listener; });
        if (found == _entries.end()) {
            return;
        }
        engine::Ref* ref = found->ref;
        _entries.erase(found);
        ref->release();
    }

    bool contains(Listener* listener) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [listener](const Entry& e) { return e.listener == listener; });
    }

    // Calls tell(listener) for every listener, in registration order.
    template <class Tell> void notify(Tell&& tell) const {
        const std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot) {
            entry.ref->retain();
        }
        for (const Entry& entry : snapshot) {
            if (contains(entry.listener)) {
                tell(entry.listener);
            }
        }
        for (const Entry& entry : snapshot) {
            entry.ref->release();
        }
    }

private:
    struct Entry {
        Listener* listener;
        engine::Ref* ref;
    };

    const char* _owner;
    std::vector<Entry> _entries;
};

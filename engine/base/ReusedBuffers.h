// ReusedBuffers: scratch lists kept from call to call, one for each level of nesting, so that a
// function that may be entered again while it runs (a touch handler that injects another touch)
// gets a list of its own at every level, and allocates nothing once its lists have grown to
// the sizes it needs. A Lease is the current level's list, empty, for as long as it lives.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T> class ReusedBuffers {
public:
    class Lease {
    public:
        explicit Lease(ReusedBuffers& owner) : _owner(owner) {
            if (owner._depth == owner._buffers.size()) {
                owner._buffers.push_back(std::make_unique<std::vector<T>>());
            }
            _list = owner._buffers[owner._depth++].get();
            _list->clear();
        }
        ~Lease() {
            _list->clear();
            --_owner._depth;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<T>& operator*() const { return *_list; }
        std::vector<T>* operator->() const { return _list; }

    private:
        ReusedBuffers& _owner;
        std::vector<T>* _list = nullptr;
    };

private:
    std::vector<std::unique_ptr<std::vector<T>>> _buffers;
    std::size_t _depth = 0;
};

} // namespace engine

// AutoreleasePool: the one process-wide list of references handed over by autorelease().
// drain() releases each of them once; the Director drains it at the end of every frame, so a
// created object lives to the end of the frame unless someone retains it.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every pending reference, including those autoreleased while draining.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;

    std::vector<Ref*> _objects;
};

} // namespace engine

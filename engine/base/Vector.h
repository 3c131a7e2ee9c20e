// Vector<T*>: an ordered list of Ref-derived objects that holds a counted reference to each.
// Adding retains, removing releases, copying retains every element again, destruction
// releases them all. Iteration order is insertion order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace engine {

// No element is ever null: the adding methods ignore null pointers. Because of that, retainAll and
// clear call through each element unchecked, and a nullptr from at, front or back can only mean
// that there is no such element.
template <class T> class Vector {
    static_assert(std::is_pointer_v<T>, "Vector holds pointers to Ref-derived objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> items) {
        for (T item : items) {
            pushBack(item);
        }
    }
    // The pointers are copied first and then retained, so both lists own a reference to every
    // element.
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    // The references change hands without any counting; the source is emptied so that its
    // destructor does not release them too.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The new elements are retained before the old ones are released, when copy goes out
            // of scope. An object in both lists therefore never drops to zero in between.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
            other._data.clear();
        }
        return *this;
    }
    ~Vector() { clear(); }

    void pushBack(T object) {
        if (!object) {
            return;
        }
        object->retain();
        _data.push_back(object);
    }
    void insert(std::size_t index, T object) {
        // An index equal to the size is accepted and appends; a larger one is ignored.
        if (!object || index > _data.size()) {
            return;
        }
        object->retain();
        _data.insert(_data.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    void replace(std::size_t index, T object) {
        if (!object || index >= _data.size()) {
            return;
        }
        // Retaining first matters when the new object is the one already in the slot: releasing
        // first could destroy it.
        object->retain();
        T old = _data[index];
        _data[index] = object;
        old->release();
    }
    // Removes the first occurrence, or every occurrence when removeAll is true.
    void eraseObject(T object, bool removeAll = false) {
        for (std::size_t i = 0; i < _data.size();) {
            if (_data[i] == object) {
                // The next element has moved into position i, so i advances only when nothing was
                // removed.
                erase(i);
                if (!removeAll) {
                    return;
                }
            } else {
                ++i;
            }
        }
    }
    void erase(std::size_t index) {
        if (index >= _data.size()) {
            return;
        }
        T old = _data[index];
        // The slot goes before the release, since the release may run a destructor that uses this
        // list again.
        _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(index));
        old->release();
    }
    void popBack() {
        if (!_data.empty()) {
            erase(_data.size() - 1);
        }
    }
    void clear() {
        std::vector<T> old;
        // The list is already empty when the releases start, so code they trigger sees no
        // half-released elements. The reserved capacity goes with the old storage.
        old.swap(_data);
        for (T object : old) {
            object->release();
        }
    }
    void swap(Vector& other) noexcept { _data.swap(other._data); }
    void reserve(std::size_t n) { _data.reserve(n); }

    T at(std::size_t index) const { return index < _data.size() ? _data[index] : nullptr; }
    T front() const { return _data.empty() ? nullptr : _data.front(); }
    T back() const { return _data.empty() ? nullptr : _data.back(); }
    std::size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    bool contains(T object) const {
        return std::find(_data.begin(), _data.end(), object) != _data.end();
    }
    // Index of the first occurrence, or -1.
    long getIndex(T object) const {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }

    // Storing another pointer through a mutable iterator changes no reference counts; replace()
    // does the exchange with counting.
    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }
    const std::vector<T>& data() const { return _data; }

    // Reorders without changing ownership.
    template <class Less> void stableSort(Less less) {
        // Elements that less treats as equal keep their present order.
        std::stable_sort(_data.begin(), _data.end(), less);
    }

private:
    void retainAll() {
        for (T object : _data) {
            object->retain();
        }
    }

    std::vector<T> _data;
};

} // namespace engine

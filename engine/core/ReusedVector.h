#pragma once
// A list a function fills on every call, whose storage stays from one call to
// the next, so that a steady frame allocates nothing for it. A call made while
// an earlier one still holds the list (a callback reaching back in) gets a
// list of its own instead. Main thread only.

#include <vector>

namespace engine {

template <class Item>
class ReusedVector {
public:
    // The list, empty, for as long as the lease lives.
    class Lease {
    public:
        ~Lease()
        {
            _items->clear();
            if (_items == &_owner._items) {
                _owner._taken = false;
            }
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<Item>& operator*() { return *_items; }
        std::vector<Item>* operator->() { return _items; }

    private:
        friend class ReusedVector;

        explicit Lease(ReusedVector& owner)
            : _owner(owner)
        {
            if (!_owner._taken) {
                _owner._taken = true;
                _items = &_owner._items;
            }
        }

        ReusedVector& _owner;
        std::vector<Item> _own;
        std::vector<Item>* _items = &_own;
    };

    ReusedVector() = default;
    ReusedVector(const ReusedVector&) = delete;
    ReusedVector& operator=(const ReusedVector&) = delete;

    Lease Take() { return Lease(*this); }

private:
    std::vector<Item> _items;
    bool _taken = false;
};

} // namespace engine

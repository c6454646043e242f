#pragma once
// The open list of the path search: the least priority first, the earliest
// inserted among equal priorities. A heap ordered by (priority, insertion)
// gives the same order as a scan of the list, in logarithmic time.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(elements.size()); }

    void Enqueue(T item, double priority)
    {
        elements.push_back({std::move(item), priority, _inserted++});
        std::push_heap(elements.begin(), elements.end(), Later);
    }

    T Dequeue()
    {
        if (elements.empty()) {
            throw std::out_of_range("PriorityQueue is empty");
        }
        std::pop_heap(elements.begin(), elements.end(), Later);
        T item = std::move(elements.back().Item);
        elements.pop_back();
        return item;
    }

    void Clear()
    {
        elements.clear();
        _inserted = 0;
    }

private:
    struct Element {
        T Item;
        double Priority;
        std::uint64_t Order;
    };
    static bool Later(const Element& a, const Element& b)
    {
        return a.Priority != b.Priority ? a.Priority > b.Priority : a.Order > b.Order;
    }

    std::vector<Element> elements;
    std::uint64_t _inserted = 0;
};

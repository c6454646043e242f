#pragma once
// A pool of objects kept for reuse, oldest first, without a size limit. The
// owner clears an object before pushing it. Not for use from several threads.

#include <queue>
#include <utility>

template <typename T>
class SimpleCache {
public:
    SimpleCache() = default;

    // The oldest pooled object, or a new one when the pool is empty.
    T Get()
    {
        if (all.empty()) {
            return T{};
        }
        T object = std::move(all.front());
        all.pop();
        return object;
    }

    void Push(T object) { all.push(std::move(object)); }

private:
    std::queue<T> all;
};

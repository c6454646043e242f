#pragma once
// Adds to a running total, when its scope ends, how much the heap grew during
// the scope (less when the scope freed more than it kept), as the C library
// counts its blocks: an owner keeps so what its building took, for a memory
// report, at the cost of two reads of the library's counts.
//
//   { engine::HeapGrowth growth(_heapKept); Build(); }

#include <cstddef>

namespace engine {

class HeapGrowth {
public:
    explicit HeapGrowth(std::ptrdiff_t& total);
    ~HeapGrowth();
    HeapGrowth(const HeapGrowth&) = delete;
    HeapGrowth& operator=(const HeapGrowth&) = delete;

    // The bytes the C library has handed out and not had back.
    static std::size_t InUse();

private:
    std::ptrdiff_t& _total;
    std::size_t _start;
};

} // namespace engine

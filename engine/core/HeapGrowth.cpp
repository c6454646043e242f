/*
 * Reads the C library's counts at both ends of a scope and adds the difference to the caller's
 * total, which must outlive the object.
 */
#include "engine/core/HeapGrowth.h"

#include <malloc.h>

namespace engine {

HeapGrowth::HeapGrowth(std::ptrdiff_t& total)
    : _total(total)
    , _start(InUse())
{
}

// Cast before subtracting, so a shrunken heap gives a negative number.
HeapGrowth::~HeapGrowth() { _total += static_cast<std::ptrdiff_t>(InUse()) - static_cast<std::ptrdiff_t>(_start); }

std::size_t HeapGrowth::InUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace engine

#pragma once
// Test failures name an item count's item and count rather than its bytes;
// gtest finds this by argument lookup.

#include "Static/Items/ItemCount.h"

#include <ostream>

inline void PrintTo(const ItemCount& count, std::ostream* out)
{
    *out << count.ToString();
}

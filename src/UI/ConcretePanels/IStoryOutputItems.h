#pragma once
// What a story map object gives out, for the bubbles that show it.

#include "Static/Items/ItemCount.h"

#include <vector>

class IStoryOutputItems {
public:
    virtual ~IStoryOutputItems() = default;
    virtual std::vector<ItemCount> OutItems() const = 0;
};

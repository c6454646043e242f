#pragma once
// A kind of element on the 2048 board, supplied by the board's host: its
// number n (the element shows 2 to the power n), its picture, what it pays at
// the end of a game, and whether it is the highest kind, which never merges.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <string>
#include <vector>

class ICell {
public:
    virtual ~ICell() = default;

    virtual std::int32_t Id() const = 0;
    virtual std::string Icon() const = 0;
    virtual std::vector<ItemCount> Reward() const = 0;
    virtual bool IsMax() const = 0;
};

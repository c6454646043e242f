#pragma once
// A cell of the iso grid, or a size or offset in cells.

#include <cstddef>
#include <functional>

struct IsoCell {
    int x = 0;
    int y = 0;

    constexpr IsoCell operator+(IsoCell other) const { return {x + other.x, y + other.y}; }
    constexpr IsoCell operator-(IsoCell other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const IsoCell&) const = default;
};

template <>
struct std::hash<IsoCell> {
    std::size_t operator()(const IsoCell& cell) const noexcept
    {
        return std::hash<long long>{}((static_cast<long long>(cell.x) << 32) ^ static_cast<unsigned>(cell.y));
    }
};

#pragma once
// One cell of the 2048 board's grid and the element standing in it, if any.

#include <cstdint>

class Play2048Element;

class PlayFieldCell {
public:
    PlayFieldCell(std::int32_t row, std::int32_t col) : Row(row), Col(col) {}

    Play2048Element* Element = nullptr;
    std::int32_t Row;
    std::int32_t Col;
};

#pragma once
// What stands on a forest field cell.

class ForestCellType {
public:
    static constexpr int EMPTY = 1;
    static constexpr int ROCK = 2;
    static constexpr int GRASS_1 = 3;
    static constexpr int GRASS_2 = 4;

    ForestCellType() = delete;
};

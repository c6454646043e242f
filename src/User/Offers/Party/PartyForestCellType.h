#pragma once
// What stands on a party forest cell; the party numbers its kinds its own way.

class PartyForestCellType {
public:
    static constexpr int EMPTY = 1;
    static constexpr int GRASS_1 = 2;
    static constexpr int GRASS_2 = 3;
    // Two cells side by side; the left one is the master.
    static constexpr int BALK = 4;
    static constexpr int ROCK = 5;
    // Two by two cells; the top-left one is the master.
    static constexpr int BOULDER = 6;
    // Two cells one above the other; the upper one is the master.
    static constexpr int VERT_BALK = 7;

    PartyForestCellType() = delete;
};

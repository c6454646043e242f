#pragma once
// What a forest field cell hides; 0 is no reward.

class ForestRewardType {
public:
    static constexpr int LOLLIPOP = 1;
    static constexpr int TROLL_1 = 2;
    static constexpr int TROLL_2 = 3;
    static constexpr int TROLL_3 = 4;
    static constexpr int CHEST = 5;
    static constexpr int FARM = 6;

    ForestRewardType() = delete;
};

#pragma once
// What a party forest cell hides; 0 is no reward.

class PartyForestRewardType {
public:
    static constexpr int TROLL_MALE = 2;
    static constexpr int TROLL_FEMALE = 3;
    static constexpr int BLUE_LOLLIPOP = 7;
    static constexpr int PINK_LOLLIPOP = 8;
    static constexpr int TROLL_MALE_TUTOR = 10;
    static constexpr int TROLL_FEMALE_TUTOR = 11;

    PartyForestRewardType() = delete;
};

#pragma once
// The reward box kind's name; its records are plain entities.

#include <string_view>

class EntityRewardBox {
public:
    EntityRewardBox() = delete;

    static constexpr std::string_view TYPE = "rewardbox";
};

#pragma once
// The fish slot's kind name.

#include <string_view>

class EntityFishSlot {
public:
    EntityFishSlot() = delete;

    static constexpr std::string_view TYPE = "FishSlot";
};

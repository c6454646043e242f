#pragma once
// The paid decoration kind's name; its records are plain entities.

#include <string_view>

class EntityPayDecor {
public:
    EntityPayDecor() = delete;

    static constexpr std::string_view TYPE = "paydecor";
};

#pragma once
// The decoration kind's name; its records are plain entities.

#include <string_view>

class EntityDecor {
public:
    EntityDecor() = delete;

    static constexpr std::string_view TYPE = "decor";
};

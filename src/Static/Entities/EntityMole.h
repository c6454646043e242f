#pragma once
// The mole's kind name.

#include <string_view>

class EntityMole {
public:
    EntityMole() = delete;

    static constexpr std::string_view TYPE = "mole";
};

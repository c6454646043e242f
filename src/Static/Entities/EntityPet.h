#pragma once
// The pet kind's name; its records are plain production entities.

#include <string_view>

class EntityPet {
public:
    EntityPet() = delete;

    static constexpr std::string_view TYPE = "pet";
    // The interface of a pet that produces.
    static constexpr std::string_view PANDA_INTERFACE = "panda";
};
